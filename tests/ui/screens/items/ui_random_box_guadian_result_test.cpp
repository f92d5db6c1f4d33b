// The guardian box's window of cards.
#include <gmock/gmock.h>

#include <fmt/format.h>
#include <algorithm>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "data/records/item_data.h"
#include "data/tables/guardian_table.h"
#include "engine/render/environment.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/skinned_mesh.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "support/guardian_stage.h"
#include "support/screen_test.h"
#include "ui/screens/items/ui_random_box_guadian_result.h"

namespace halcyra::test {
namespace {

// The guardian box's cards, with no server: the window is filled as the item answers fill it.
class GuardianBoxTest : public ScreenTest {
protected:
    static constexpr int kGuardianBox = 2;
    static constexpr int kGoatCard = 12011;
    static constexpr int kSpiritCard = 12055;
    static constexpr int kNotACard = 13001;
    static constexpr int kDrakeCard = 12085;      // grade 5, with a cinema
    static constexpr int kGolemCard = 12062;      // grade 5
    static constexpr int kHeroDrakeCard = 12086;  // grade 6
    static constexpr int kGuardianBoxGoods = 1104;

    UIRandomBoxGuadianResult& Open(int awaited) {
        menu->randomBoxIndex = kGuardianBox;
        menu->OpenRandomBoxResult();
        auto* window = dynamic_cast<UIRandomBoxGuadianResult*>(UIRandomBoxResult::instance.Get());
        EXPECT_TRUE(window) << "a guardian box opens the stage";
        if (awaited > 1) {
            window->overItemCount = awaited;
            window->StartWait();
        }
        Step();
        return *window;
    }

    void Deliver(UIRandomBoxGuadianResult& window, std::initializer_list<int> items) {
        for (const int item : items) window.AddItem(MakeShared<ItemData>(item));
        window.itemComplte();
        window.StartDirection();
    }

    bool AllOpen(const UIRandomBoxGuadianResult& window) {
        return std::ranges::all_of(window.Cards(), [](const auto& card) { return card->isOpenCardEnd; });
    }
};

TEST_F(GuardianBoxTest, CardsAreDealtOnlyWhenTheLastAwaitedOneIsInHighestGradeFirst) {
    UIRandomBoxGuadianResult& window = Open(2);
    Deliver(window, {kGoatCard});
    Step();
    EXPECT_TRUE(window.Cards().empty()) << "one card is still awaited";
    Deliver(window, {kSpiritCard});
    Step();
    ASSERT_EQ(window.Cards().size(), 2U);
    EXPECT_EQ(window.Cards()[0]->guardianIndex(), 55) << "the grade-2 spirit comes before the grade-1 goat";
    EXPECT_EQ(window.Cards()[1]->guardianIndex(), 11);
}

Rect CardFace(const UIRandomBoxGuadianResult& window, const UIGuardianResultItem& card);

// Cards too few to fill a row stand in the middle of the stage with their icons in a row under them; a full row keeps
// to the left of the icons, and a short row under full ones stands about their middle, as its icons do under theirs.
TEST_F(GuardianBoxTest, ARowOfFewerCardsThanItHoldsStandsCentred) {
    float stageMiddle = 0;
    std::vector<float> iconXs;
    float lowestFace = 0;
    float highestIcon = 0;
    const auto places = [&](size_t count, bool onStage = false) {
        UIRandomBoxGuadianResult& window = Open(static_cast<int>(count));
        for (size_t k = 0; k < count; ++k) window.AddItem(MakeShared<ItemData>(kGoatCard));
        window.itemComplte();
        window.StartDirection();
        Step(2);
        stageMiddle = window.GetNode().GetInTree<ModelView>()->WorldRect().Center().x;
        std::vector<float> xs;
        iconXs.clear();
        lowestFace = std::numeric_limits<float>::max();
        highestIcon = std::numeric_limits<float>::lowest();
        for (const auto& card : window.Cards()) {
            xs.push_back(onStage ? card->GetNode().Position().x : CardPlace(window, *card).x);
            const Rect icon = card->guardianCard->GetNode().Get<Widget>()->WorldRect();
            iconXs.push_back(icon.Center().x);
            lowestFace = std::min(lowestFace, CardFace(window, *card).min.y);
            highestIcon = std::max(highestIcon, icon.max.y);
        }
        window.CloseWindow();
        Step(2);
        return xs;
    };
    const auto middleOf = [](const std::vector<float>& xs, size_t from, size_t to) {
        const auto [low, high] = std::minmax_element(xs.begin() + from, xs.begin() + to);
        return (*low + *high) / 2;
    };
    const std::vector<float> row = places(3);
    ASSERT_EQ(row.size(), 3U);
    EXPECT_LT(row[2], stageMiddle + 10) << "a full row leaves the right to the icons";
    for (const size_t count : {1U, 2U}) {
        const std::vector<float> xs = places(count);
        ASSERT_EQ(xs.size(), count);
        EXPECT_NEAR(middleOf(xs, 0, count), stageMiddle, 1) << count;
        EXPECT_NEAR(middleOf(iconXs, 0, count), stageMiddle, 1) << "the icons stand under the cards, " << count;
        EXPECT_LT(highestIcon, lowestFace) << "the icons keep clear below the cards, " << count;
    }
    // Under full rows, measured on the stage, as the camera sees the rows at their own depths.
    struct Case {
        size_t count;
        size_t lastRow;
    };
    for (const Case test : {Case{4, 3}, Case{5, 3}, Case{8, 6}}) {
        const std::vector<float> xs = places(test.count, true);
        ASSERT_EQ(xs.size(), test.count);
        EXPECT_NEAR(middleOf(xs, test.lastRow, test.count), middleOf(xs, 0, 3), 1) << test.count;
        EXPECT_NEAR(middleOf(iconXs, test.lastRow, test.count), middleOf(iconXs, 0, 3), 1)
            << "its icons, " << test.count;
        if (test.count - test.lastRow == 2) EXPECT_NEAR(xs[test.lastRow + 1] - xs[test.lastRow], xs[1] - xs[0], 1);
    }
}

// Where a card's face lies on the stage, in layout units: the face is a card's width wide and one and a half high.
Rect CardFace(const UIRandomBoxGuadianResult& window, const UIGuardianResultItem& card) {
    const Ref<ModelView> view = window.GetNode().GetInTree<ModelView>();
    Rect face{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec3 corner : {Vec3(-0.5f, 0, 0), Vec3(0.5f, 0, 0), Vec3(-0.5f, 1.5f, 0), Vec3(0.5f, 1.5f, 0)}) {
        const Vec3 pixel = view->camera->WorldToScreen(card.GetNode().ToWorld(corner));
        const Vec2 place = view->WorldRect().At(Vec2(pixel) / Vec2(view->camera->PixelSize()));
        face = face.Union({place, place});
    }
    return face;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// The largest results, the store's 10+1 and 20+3: every card is dealt and lies on the stage, clear of the others and
// of the icons, level with its icon's row, and every icon lies in the icons' column, clear of the others. The icons'
// names, drawn smaller with them, still read: at least 11 units high, whole, in the icons' column, and clear of every
// icon and other name.
TEST_F(GuardianBoxTest, EveryCardOfTheLargestResultsLiesOnTheStageApart) {
    for (const size_t count : {11U, 23U}) {
        SCOPED_TRACE(count);
        UIRandomBoxGuadianResult& window = Open(static_cast<int>(count));
        for (size_t k = 0; k < count; ++k) window.AddItem(MakeShared<ItemData>(k % 2 ? kGoatCard : kSpiritCard));
        window.StartDirection();
        ASSERT_EQ(window.Cards().size(), count);
        WaitFor("모두 열기");
        Tap("모두 열기");
        WaitUntil([&] { return AllOpen(window); }, "the open cards");
        Step(2);
        const Rect stage = window.GetNode().GetInTree<ModelView>()->WorldRect();
        const Rect column = window.Cards()[0]->guardianCard->GetNode().Parent()->Parent()->Get<Widget>()->WorldRect();
        std::vector<Rect> faces;
        std::vector<Rect> icons;
        std::vector<Rect> names;
        for (const Ref<UIGuardianResultItem>& card : window.Cards()) {
            faces.push_back(CardFace(window, *card));
            icons.push_back(card->guardianCard->GetNode().Get<Widget>()->WorldRect());
            EXPECT_TRUE(card->guardianCard->Shown());
            Label& name = *card->guardianCard->nameLabel;
            ASSERT_TRUE(name.GetNode().Active());
            // A name may stand edge to edge with its icon.
            names.push_back({name.WorldRect().min + Vec2(0.01f), name.WorldRect().max - Vec2(0.01f)});
            const float shownScale = names.back().Size().y / name.Height();
            EXPECT_GE(name.TextSize().y / static_cast<float>(name.LineCount()) * shownScale, 11) << name.Text();
            EXPECT_EQ(name.ShownText().find("…"), std::string::npos) << name.ShownText();
        }
        for (size_t k = 0; k < count; ++k) {
            SCOPED_TRACE(fmt::format("card {}: {:.0f} {:.0f} to {:.0f} {:.0f}", k, faces[k].min.x, faces[k].min.y,
                                     faces[k].max.x, faces[k].max.y));
            EXPECT_TRUE(stage.Contains(faces[k].min) && stage.Contains(faces[k].max));
            EXPECT_TRUE(column.Contains(icons[k].min) && column.Contains(icons[k].max));
            EXPECT_NEAR(CardPlace(window, *window.Cards()[k]).y, icons[k].Center().y, 4);
            EXPECT_TRUE(column.Contains(names[k].min) && column.Contains(names[k].max)) << "its name";
            for (size_t other = 0; other < count; ++other) {
                EXPECT_FALSE(Overlap(faces[k], icons[other])) << "icon " << other;
                EXPECT_FALSE(Overlap(names[k], icons[other])) << "its name and icon " << other;
                if (other == k) continue;
                EXPECT_FALSE(Overlap(names[k], names[other])) << "its name and name " << other;
                EXPECT_FALSE(Overlap(faces[k], faces[other])) << "card " << other;
                EXPECT_FALSE(Overlap(icons[k], icons[other])) << "icon " << other;
            }
        }
        window.CloseWindow();
        Step(2);
    }
}

// The particles of the stage's glows that are not drawn whole inside the stage's picture, each as the circle that its
// sprite fills; the guardians' own looks aside.
// The glows of the stage that run past its picture's edges; `largest` keeps the widest glow drawn, as a share of the
// picture's height.
std::vector<std::string> GlowsCutOff(const UIRandomBoxGuadianResult& window, float& largest) {
    const Ref<ModelView> view = window.GetNode().GetInTree<ModelView>();
    const Camera& camera = *view->camera;
    const Vec2 picture = camera.PixelSize();
    const auto isLook = [&](const Node& node) {
        for (const Ref<UIGuardianResultItem>& card : window.Cards()) {
            for (const Node* above = &node; above; above = above->Parent().Get()) {
                if (above == card->modelPos.Get()) return true;
            }
        }
        return false;
    };
    std::vector<std::string> cut;
    for (const Ref<ParticleEmitter>& glow : view->GetNode().GetAllInTree<ParticleEmitter>()) {
        if (isLook(glow->GetNode())) continue;
        for (const ParticleQuad& quad : glow->Quads(camera.GetNode().Rotation())) {
            const Vec3 middle = (quad.corners[0] + quad.corners[2]) / 2.0f;
            const float radius =
                std::max(Length(quad.corners[3] - quad.corners[0]), Length(quad.corners[1] - quad.corners[0])) / 2;
            if (quad.color.a <= 0 || radius <= 0) continue;
            const Vec3 pixel = camera.WorldToScreen(middle);
            const float seen = radius * picture.y / camera.HeightAt(pixel.z);
            largest = std::max(largest, 2 * seen / picture.y);
            const Vec2 low = Vec2(pixel) - seen;
            const Vec2 high = Vec2(pixel) + seen;
            if (low.x < -0.5f || low.y < -0.5f || high.x > picture.x + 0.5f || high.y > picture.y + 0.5f) {
                cut.push_back(fmt::format("{} from {:.0f} {:.0f} to {:.0f} {:.0f}", glow->GetNode().Path(), low.x,
                                          low.y, high.x, high.y));
            }
        }
    }
    return cut;
}

// Every glow of the stage, as the cards are dealt, opened where they lie or in close-up, and after, is drawn whole
// inside the stage's picture, for a lone card, a full stage whose top row holds the highest grades, and the largest
// results: none runs past an edge, to be cut off there.
TEST_F(GuardianBoxTest, EveryGlowOfTheStageIsDrawnInsideItsPicture) {
    for (const size_t count : {1U, 9U, 11U, 23U}) {
        SCOPED_TRACE(count);
        UIRandomBoxGuadianResult& window = Open(static_cast<int>(count));
        const std::vector<int> highest{kHeroDrakeCard, kDrakeCard, kGolemCard};
        for (size_t k = 0; k < count; ++k) {
            window.AddItem(MakeShared<ItemData>(k < highest.size() ? highest[k] : k % 2 ? kGoatCard : kSpiritCard));
        }
        window.StartDirection();
        std::vector<std::string> cut;
        float largest = 0;
        const auto play = [&](const std::function<bool()>& until, std::string_view awaited) {
            WaitUntil(
                [&] {
                    if (cut.size() < 5) std::ranges::copy(GlowsCutOff(window, largest), std::back_inserter(cut));
                    return until();
                },
                awaited);
        };
        play([&] { return std::ranges::all_of(window.Cards(), [](const auto& card) { return card->isClickReady; }); },
             "the dealt cards");
        Tap("모두 열기");
        for (const Ref<UIGuardianResultItem>& card : window.Cards()) {
            play([&] { return card->isOpenCardEnd || (card->Grade() >= 4 && !window.IsCloseUp()); }, "the card");
            if (card->isOpenCardEnd) continue;
            TapAt(CardPlace(window, *card));
            play([&] { return card->isSelectCard; }, "the close-up");
            TapAt(CardPlace(window, *card));
            play([&] { return CanReach("돌아가기"); }, "the opened card");
            Tap("돌아가기");
            play([&] { return !window.IsCloseUp(); }, "the stage");
        }
        play([&] { return AllOpen(window); }, "the open cards");
        // Three seconds of the open cards' glows.
        int frames = 0;
        play([&] { return ++frames > 180; }, "the glows of the open cards");
        EXPECT_THAT(cut, testing::IsEmpty());
        EXPECT_GT(largest, 0.5f) << "the glows are fitted, not put out: a close-up's burst spans most of the picture";
        window.CloseWindow();
        Step(2);
    }
}

TEST_F(GuardianBoxTest, ATimeOutAndACardWithoutAGuardianStillEndWithTheCloseButton) {
    UIRandomBoxGuadianResult& window = Open(3);
    Deliver(window, {kGoatCard, kNotACard});
    Wait(UIRandomBoxResult::kWaitSeconds + 1);
    EXPECT_TRUE(Sees("접속이 원활하지 않습니다."));
    ASSERT_EQ(window.Cards().size(), 2U) << "what did come is dealt";
    WaitFor("모두 열기");
    Back();
    Step();
    EXPECT_TRUE(UIRandomBoxResult::instance) << "the back key waits for the cards";

    Tap("모두 열기");
    WaitUntil([&] { return AllOpen(window); }, "the open cards");
    EXPECT_TRUE(window.Cards()[0]->loadGuardian) << "the goat stands where its card was";
    EXPECT_FALSE(window.Cards()[1]->loadGuardian);
    WaitFor("닫기");
    Tap("닫기");
    Step(2);
    EXPECT_FALSE(UIRandomBoxResult::instance);
}

TEST_F(GuardianBoxTest, ARefusedReBuyKeepsTheCardsAndTheWayOut) {
    // A copy on purpose: the stage changes the atmosphere, and this is what it must come back to.
    const Atmosphere before = *Environment::instance;  // NOLINT(performance-unnecessary-copy-initialization)
    UIRandomBoxGuadianResult& window = Open(1);
    EXPECT_EQ(Environment::instance->ambientColor, kBlack) << "the stage is lit by its own light";
    window.isStoreRandom = true;
    menu->StoreRandomItemIndex = kGuardianBoxGoods;
    Deliver(window, {kGoatCard});
    WaitFor("모두 열기");
    Tap("모두 열기");
    WaitFor("한 번 더");
    Tap("Rebuy");
    Step(2);
    EXPECT_TRUE(Sees("레드 다이아가 부족합니다."));
    EXPECT_EQ(window.Cards().size(), 1U);
    EXPECT_TRUE(window.Cards()[0]->loadGuardian);
    Tap("닫기");
    Step(2);
    EXPECT_FALSE(UIRandomBoxResult::instance);
    EXPECT_EQ(Environment::instance->ambientColor, before.ambientColor) << "the world's light comes back";
}

TEST_F(GuardianBoxTest, ACardIsBroughtCloseAndOpenedByTapsAndASecondCardWaits) {
    UIRandomBoxGuadianResult& window = Open(2);
    Deliver(window, {kGoatCard, kSpiritCard});
    WaitUntil([&] { return std::ranges::all_of(window.Cards(), [](const auto& card) { return card->isClickReady; }); },
              "the dealt cards");
    const Ref<UIGuardianResultItem> spirit = window.Cards()[0];
    const Ref<UIGuardianResultItem> goat = window.Cards()[1];
    const Vec2 goatPlace = CardPlace(window, *goat);
    EXPECT_FALSE(spirit->guardianCard->Shown() || goat->guardianCard->Shown())
        << "an icon joins the grid as its card is opened, so no card lies face down twice";
    TapAt(CardPlace(window, *spirit));
    WaitUntil([&] { return spirit->isSelectCard; }, "the close-up");
    TapAt(goatPlace);
    Step(2);
    EXPECT_FALSE(goat->isSelectCard) << "one close-up at a time";
    EXPECT_FALSE(Sees("모두 열기"));

    TapAt(CardPlace(window, *spirit));
    WaitFor("돌아가기");
    EXPECT_TRUE(spirit->isOpenCardEnd);
    EXPECT_THAT(Texts(), testing::Contains("정령 피오")) << "the opened guardian is named over its model";
    EXPECT_FALSE(Sees("닫기")) << "the goat is still face down";
    Tap("돌아가기");
    WaitFor("모두 열기");
    EXPECT_FALSE(window.IsCloseUp());
    EXPECT_THAT(Texts(), testing::Not(testing::Contains("정령 피오"))) << "the name goes with the close-up";
    EXPECT_TRUE(Sees("정령 피오 카드")) << "the spirit's icon has turned";
    EXPECT_FALSE(goat->guardianCard->Shown()) << "the goat's icon waits for its card";
}

// A tap on the very middle of a card opens it, for the second card brought close as for the first.
TEST_F(GuardianBoxTest, TwoHighCardsAreEachOpenedByATapOnTheirMiddle) {
    UIRandomBoxGuadianResult& window = Open(2);
    Deliver(window, {12032, 12061});
    WaitUntil([&] { return std::ranges::all_of(window.Cards(), [](const auto& card) { return card->isClickReady; }); },
              "the dealt cards");
    for (const Ref<UIGuardianResultItem>& card : window.Cards()) {
        OpenInCloseUp(*this, window, *card);
        EXPECT_TRUE(card->isOpenCardEnd);
    }
    EXPECT_TRUE(AllOpen(window));
}

TEST_F(GuardianBoxTest, ATopCardOpenedCloseUpPlaysItsCinemaThenItsGuardianFadesIn) {
    UIRandomBoxGuadianResult& window = Open(1);
    Deliver(window, {kDrakeCard});
    const Ref<UIGuardianResultItem> drake = window.Cards().front();
    WaitUntil([&] { return drake->isClickReady; }, "the dealt card");
    TapAt(CardPlace(window, *drake));
    WaitUntil([&] { return drake->isSelectCard; }, "the close-up");
    TapAt(CardPlace(window, *drake));
    Step(3);
    EXPECT_TRUE(drake->specialEffet->Active()) << "a top grade opens with its special effect";
    WaitFor("비룡 이그니스");
    EXPECT_FALSE(drake->loadGuardian) << "the guardian comes after its cinema";
    WaitUntil([&] { return static_cast<bool>(drake->loadGuardian); }, "the drake");
    EXPECT_FALSE(Scenes::IsLoaded("Guardian_Drake_Cinema")) << "the cinema's scene is gone";
    EXPECT_FALSE(drake->isOpenCardEnd) << "the guardian fades in";
    WaitFor("돌아가기");
    EXPECT_THAT(Texts(), testing::Contains("비룡 이그니스").Times(1))
        << "the cinema's title is gone; the close-up names the drake";
    Tap("돌아가기");
    WaitFor("닫기");
}

// Where an opened card's model is drawn on the stage, in layout units.
Rect DrawnModel(const UIRandomBoxGuadianResult& window, const UIGuardianResultItem& card) {
    const Ref<ModelView> view = window.GetNode().GetInTree<ModelView>();
    Rect drawn{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Ref<SkinnedMesh>& skin : card.modelPos->GetAllInTree<SkinnedMesh>()) {
        const Node& node = skin->GetNode();
        const std::shared_ptr<Mesh> pose = skin->Bake();
        for (const uint32_t index : pose->Indices()) {
            const Vec3 pixel =
                view->camera->WorldToScreen(node.Position() + node.Rotation() * pose->Vertices()[index].position);
            const Vec2 place = view->WorldRect().At(Vec2(pixel) / Vec2(view->camera->PixelSize()));
            drawn = drawn.Union({place, place});
        }
    }
    return drawn;
}

// Every guardian of the table, those that hover and those that stand, is drawn through its idle motion about its
// card's middle (to within a tenth of a card's height), whatever row it stands in and whether it was opened where it
// lies or in close-up; and on a full stage the cards' middles are level with their icons' rows, so the rows of
// guardians are as even as the icons'.
TEST_F(GuardianBoxTest, EachGuardianIsDrawnAboutItsCardsMiddleLevelWithItsIconsRow) {
    std::vector<int> cards;
    for (const TXGameTable::XML_Guardian& row : GetTable<TXGameTable::XML_Guardian_Table>()->guardian) {
        cards.push_back(row.item_index);
    }
    constexpr size_t kPlaces = 9;
    for (size_t first = 0; first < cards.size(); first += kPlaces) {
        const size_t count = std::min(kPlaces, cards.size() - first);
        UIRandomBoxGuadianResult& window = Open(static_cast<int>(count));
        for (size_t k = first; k < first + count; ++k) window.AddItem(MakeShared<ItemData>(cards[k]));
        window.StartDirection();
        WaitUntil(
            [&] { return std::ranges::all_of(window.Cards(), [](const auto& card) { return card->isClickReady; }); },
            "the dealt cards");
        std::vector<Vec2> middles;
        for (const Ref<UIGuardianResultItem>& card : window.Cards()) {
            middles.push_back(CardPlace(window, *card));
            if (card->Grade() < 4) card->isOpenCard = true;
        }
        for (const Ref<UIGuardianResultItem>& card : window.Cards()) {
            if (card->Grade() < 4) continue;
            OpenInCloseUp(*this, window, *card);
        }
        WaitUntil([&] { return AllOpen(window); }, "the open cards");
        std::vector<Rect> drawn(window.Cards().size(), Rect{Vec2(std::numeric_limits<float>::max()),
                                                            Vec2(std::numeric_limits<float>::lowest())});
        // The longest idle loop is under two seconds.
        for (int sample = 0; sample < 20; ++sample) {
            Step(6);
            for (size_t k = 0; k < drawn.size(); ++k) drawn[k] = drawn[k].Union(DrawnModel(window, *window.Cards()[k]));
        }
        for (size_t k = 0; k < drawn.size(); ++k) {
            const UIGuardianResultItem& card = *window.Cards()[k];
            const float iconRow = card.guardianCard->GetNode().Get<Widget>()->WorldRect().Center().y;
            SCOPED_TRACE(
                fmt::format("{} at place {}: card middle {:.0f} {:.0f}, icon row {:.0f}, drawn x {:.0f} to {:.0f}, "
                            "y {:.0f} to {:.0f}",
                            card.guardianIndex(), k, middles[k].x, middles[k].y, iconRow, drawn[k].min.x,
                            drawn[k].max.x, drawn[k].min.y, drawn[k].max.y));
            ASSERT_FALSE(drawn[k].Empty());
            // Some idle motions sway the body a little to one side.
            EXPECT_NEAR(drawn[k].Center().x, middles[k].x, 10);
            EXPECT_NEAR(drawn[k].Center().y, middles[k].y, 10);
            if (count == kPlaces) EXPECT_NEAR(middles[k].y, iconRow, 4);
        }
        window.CloseWindow();
        Step(2);
    }
}

}  // namespace
}  // namespace halcyra::test
