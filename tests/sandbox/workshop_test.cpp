// The sandbox's workshop: what each upgrade checks, costs and changes, the luck that steers it, and the order in
// which the changed records and the answers go out.
#include "sandbox/features/workshop.h"
#include "net/protocol/item_protocol.h"
#include "sandbox/features/inventory.h"
#include "sandbox/sandbox_fixture.h"

namespace halcyra::sandbox {
namespace {

using testing::ElementsAre;

constexpr int kSword = 14;        // grade 2; its next grade is 15
constexpr int kHeroSword = 18;    // grade 6
constexpr int kLegendSword = 17;  // grade 5
constexpr int kScroll = 13001;    // for weapons
constexpr int kProtection = 13052;
constexpr int kFloatStone = 13031;  // 200 experience and 100 gold each
constexpr int kInheritance = 13055;

class SandboxWorkshop : public SandboxTest {
protected:
    Item& Own(int index, int count = 1) {
        Item& item = *game.Get<Inventory>().Give(hero, index, count);
        Take(hero, G2C_ITEM);
        return item;
    }

    // Each as its reference and its count.
    static Packet& Entries(Packet& request, const std::vector<std::pair<const Item*, int>>& entries) {
        for (const auto& [item, count] : entries)
            request.Long(item->uid).Byte(item->inventory).Short(item->slot).Int32(count);
        return request;
    }

    static Packet& Reference(Packet& request, const Item& item) {
        return request.Long(item.uid).Byte(item.inventory).Short(item.slot);
    }

    // The sub-codes of the item answers since the last call.
    std::vector<int> Answers() {
        std::vector<int> codes;
        for (const Bytes& body : Take(hero, G2C_ITEM)) codes.push_back(body.at(0));
        return codes;
    }

    Item* Find(int64_t uid) { return Inventory::Find(hero.character, uid); }
    int Gold() const { return Inventory::Count(hero.character, kGold); }

    // Without the kit of new characters, so that the bag holds only the starting gear and what a test gives.
    static GameServer& WithoutKit(GameServer& server) {
        server.Get<Workshop>().givesKit = false;
        return server;
    }

    Player& hero = WithoutKit(game).AddScriptedPlayer("Hero", PC_LANCER);
};

TEST_F(SandboxWorkshop, AnEnchantFailsDownwardsUnlessProtected) {
    // The seventh level needs two scrolls, three stones and 4,000 gold, and succeeds 82 times in 100.
    Item& sword = Own(kSword);
    sword.enchant = 6;
    const int64_t uid = sword.uid;
    const int scrollsBefore = Inventory::Count(hero.character, kScroll);
    const Item& scrolls = Own(kScroll, 6);
    const Item& stones = Own(kProtection, 3);
    const auto enchant = [&](bool isProtected) {
        Packet request(C2G_ITEM);
        Reference(request.Byte(IP_ENCHANT).Byte(0), *Find(uid)).Byte(isProtected ? 1 : 0);
        if (isProtected) Entries(request, {{&stones, 3}});
        game.Handle(hero, Entries(request.Byte(1), {{&scrolls, 2}}));
    };

    game.luck = Luck::Never;
    const int gold = Gold();
    enchant(true);
    EXPECT_EQ(Find(uid)->enchant, 6);
    // The gold, the scrolls and the stones are used up before the answer tells the level.
    EXPECT_THAT(Answers(), ElementsAre(IP_MINUSNUM, IP_MINUSNUM, IP_DELETE, IP_ENCHANT));
    EXPECT_EQ(Gold(), gold - 4000);
    enchant(false);
    EXPECT_EQ(Find(uid)->enchant, 5);
    game.luck = Luck::Always;
    enchant(false);
    EXPECT_EQ(Find(uid)->enchant, 6);
    EXPECT_EQ(Inventory::Count(hero.character, kScroll), scrollsBefore);

    // At the grade's highest level the enchant is refused as at its cap.
    Own(kScroll, 2);
    enchant(false);
    ASSERT_EQ(Find(uid)->enchant, 7);
    Take(hero, G2C_ITEM);
    enchant(false);
    EXPECT_THAT(Take(hero, G2C_MESSAGE), ElementsAre(test::Hex("224e0000")));  // 20002
    EXPECT_EQ(Find(uid)->enchant, 7);
}

TEST_F(SandboxWorkshop, ALevelUpWorksOutTheLevelFromTheTable) {
    Item& sword = Own(kSword);  // 200 experience a level
    const Item& stones = Own(kFloatStone, 10);
    const Item& material = Own(kSword);  // 100 experience and 200 gold
    const int gold = Gold();
    Packet request(C2G_ITEM);
    // The level and the experience that the client worked out are its own business.
    Reference(request.Byte(IP_LEVEL_UP).Byte(0), sword).Byte(99).Int32(0).Byte(2);
    game.Handle(hero, Entries(request, {{&stones, 3}, {&material, 1}}));
    EXPECT_EQ(sword.level, 4);
    EXPECT_EQ(sword.exp, 100);
    EXPECT_EQ(Gold(), gold - 3 * 100 - 200);
    EXPECT_THAT(Answers(), ElementsAre(IP_MINUSNUM, IP_MINUSNUM, IP_DELETE, IP_LEVEL_UP));
    EXPECT_EQ(Inventory::Count(hero.character, kFloatStone), 7);

    // A stack named twice for more than it holds is refused whole, with the warning that says why.
    Packet twice(C2G_ITEM);
    Reference(twice.Byte(IP_LEVEL_UP).Byte(0), sword).Byte(5).Int32(0).Byte(2);
    game.Handle(hero, Entries(twice, {{&stones, 5}, {&stones, 5}}));
    EXPECT_THAT(Answers(), ElementsAre());
    EXPECT_THAT(Take(hero, G2C_MESSAGE), ElementsAre(test::Hex("72170000")));  // 6002
    EXPECT_EQ(Inventory::Count(hero.character, kFloatStone), 7);

    // A test may have every upgrade refused, as for a full bag.
    game.Get<Workshop>().refusal = Workshop::kBagFullText;
    Packet refused(C2G_ITEM);
    Reference(refused.Byte(IP_LEVEL_UP).Byte(0), sword).Byte(5).Int32(0).Byte(1);
    game.Handle(hero, Entries(refused, {{&stones, 1}}));
    EXPECT_THAT(Take(hero, G2C_MESSAGE), ElementsAre(test::Hex("89130000")));  // 5001
    EXPECT_EQ(Inventory::Count(hero.character, kFloatStone), 7);
}

TEST_F(SandboxWorkshop, AComposeRaisesTheGradeOrLosesOnlyTheMaterial) {
    const auto compose = [&](Item& main) {
        Item& material = Own(kSword);
        main.level = material.level = 30;
        Packet request(C2G_ITEM);
        game.Handle(hero, Reference(Reference(request.Byte(IP_COMPOUND_2), main), material));
    };
    Item& sword = Own(kSword);
    const int64_t uid = sword.uid;
    game.luck = Luck::Never;
    compose(sword);
    EXPECT_EQ(Find(uid)->index, kSword);
    EXPECT_THAT(Answers(), ElementsAre(IP_MINUSNUM, IP_DELETE, IP_COMPOUND_2));

    game.luck = Luck::Always;
    compose(*Find(uid));
    EXPECT_EQ(Find(uid)->index, kSword + 1);
    EXPECT_NE(Find(uid)->optionCodes[1], 0);
    // The new record goes out before the answer, which carries none.
    EXPECT_THAT(Answers(), ElementsAre(IP_MINUSNUM, IP_DELETE, IP_UPDATE_INFO, IP_COMPOUND_2));
}

TEST_F(SandboxWorkshop, DecompositionAndInheritancePayAndHandOver) {
    const Item& legend = Own(kLegendSword);
    const Item& hero6 = Own(kHeroSword);
    const int gold = Gold();
    Packet decompose(C2G_ITEM);
    game.Handle(hero, Entries(decompose.Byte(IP_DECOMPOSITION_ITEM).Byte(1).Byte(2), {{&legend, 1}, {&hero6, 1}}));
    EXPECT_EQ(Gold(), gold - 2000 - 5000);
    EXPECT_EQ(Inventory::Count(hero.character, 10222), 5);
    EXPECT_EQ(Inventory::Count(hero.character, 10227), 6);
    const std::vector<Bytes> answers = Take(hero, G2C_ITEM);
    EXPECT_EQ(answers.back(), test::Hex("36 00 05000000 06000000"));
    // A level between the ends has its own row.
    Item& levelled = Own(kLegendSword);
    levelled.level = 15;
    Packet again(C2G_ITEM);
    game.Handle(hero, Entries(again.Byte(IP_DECOMPOSITION_ITEM).Byte(1).Byte(1), {{&levelled, 1}}));
    EXPECT_EQ(Inventory::Count(hero.character, 10222), 5 + 7);

    Item& main = Own(kSword);
    Item& material = Own(kSword);
    material.level = 10;
    material.enchant = 2;
    const Item& scrolls = Own(kInheritance, 3);
    const int64_t uid = main.uid;
    Packet inherit(C2G_ITEM);
    Reference(Reference(inherit.Byte(IP_INHERITANCE), main), material).Byte(1);
    game.Handle(hero, Entries(inherit, {{&scrolls, 1}}));
    EXPECT_EQ(Find(uid)->level, 10);
    EXPECT_EQ(Find(uid)->enchant, 2);
    EXPECT_THAT(Answers(), ElementsAre(IP_MINUSNUM, IP_MINUSNUM, IP_DELETE, IP_UPDATE_INFO, IP_INHERITANCE));
}

class SandboxWorkshopKit : public SandboxTest {};

TEST_F(SandboxWorkshopKit, ANewCharacterGetsTwoWeaponsOfEachGradeAndTheMaterials) {
    const Character& character = game.AddScriptedPlayer("Smith", PC_LANCER).character;
    for (int grade = 1; grade <= 6; ++grade) {
        std::vector<const Item*> weapons;
        for (const Item& item : character.items) {
            const XML_Item& row = game.Get<Inventory>().RowOf(item.index);
            if (row.main_type == "ic_Weapon" && row.grade == grade && item.inventory == IT_BASE)
                weapons.push_back(&item);
        }
        ASSERT_GE(weapons.size(), 2u) << grade;
        EXPECT_TRUE(std::ranges::any_of(weapons, [](const Item* item) { return (item->bits & IB_VESTED) != 0; }));
        EXPECT_TRUE(std::ranges::any_of(weapons, [](const Item* item) { return item->skillLevel == 3; }));
    }
    // Grade-up stones of the three families and signature skill-up stones too.
    for (const int index : {kProtection, kFloatStone, kInheritance, 13011, 13021, 13032, 13041, 13042, 13043, 13053}) {
        EXPECT_GT(Inventory::Count(character, index), 0) << index;
    }
    // Equipment carries one option line fewer than its grade, as a dropped item would.
    for (const Item& item : character.items) {
        const XML_Item& row = game.Get<Inventory>().RowOf(item.index);
        if (row.main_type != "ic_Weapon" && row.main_type != "ic_Armor") continue;
        const auto lines = std::ranges::count_if(item.optionCodes, [](int code) { return code != 0; });
        EXPECT_EQ(lines, std::min(row.grade - 1, Item::kOptionCount)) << item.index;
    }
    // A weapon to promote, and two of the highest grade to transcend normally and upper, each at its level cap.
    const auto atCap = [&](int index, int transcends, int level) {
        return std::ranges::any_of(character.items, [&](const Item& item) {
            return item.index == index && item.transcendCount == transcends && item.level == level;
        });
    };
    EXPECT_TRUE(atCap(38, 0, 30));
    EXPECT_TRUE(atCap(42, 0, 30));
    EXPECT_TRUE(atCap(42, 4, 50));
    // Two stacks of one kind of scroll, so that one enchant can take from both.
    EXPECT_EQ(std::ranges::count(character.items, 13011, &Item::index), 2);
}

}  // namespace
}  // namespace halcyra::sandbox
