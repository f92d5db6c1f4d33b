// System guides: a guide is accepted when the client asks for it, completed and rewarded on its word, and listed at
// each sign-in. A guide's reward goes straight into the bag, as its reward box tells the player; a level-up event's
// comes by mail, one mail for each item, as its notice says. What a full bag cannot take is mailed too.
#include "sandbox/features/system_guides.h"

#include <set>
#include <vector>

#include "data/tables/game_data_table.h"
#include "net/protocol/progress_protocols.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/mail.h"

namespace halcyra::sandbox {
namespace {

// The only thing Reward fills in on the blank Character that it hands to the mail as sender.
constexpr std::string_view kSender = "운영자";

// One guide in a character's log. A new entry is under way, so Accept sets the index alone;
// Complete and Reward then take the state from 0 to 1 to 2, one step for each request.
struct GuideEntry {
    int index = 0;
    int state = kGuideUnderWay;

    static void Describe(Type<GuideEntry>& type) {
        type.Field("index", &GuideEntry::index);
        type.Field("state", &GuideEntry::state);
    }
};

struct GuideLog {
    std::vector<GuideEntry> guides;

    static void Describe(Type<GuideLog>& type) { type.Field("guides", &GuideLog::guides); }

    // The pointer reaches into the vector, so adding or erasing a guide may leave it dangling: use
    // it before the log changes.
    GuideEntry* Find(int index) {
        const auto found = std::ranges::find(guides, index, &GuideEntry::index);
        return found != guides.end() ? &*found : nullptr;
    }
};

class SystemGuides final : public Feature {
public:
    explicit SystemGuides(GameServer& gameServer) : Feature(gameServer) {
        On(C2G_SYSTEM_GUIDE, SGP_ACCEPT, &SystemGuides::Accept);
        On(C2G_SYSTEM_GUIDE, SGP_COMPLETE, &SystemGuides::Complete);
        On(C2G_SYSTEM_GUIDE, SGP_REWARD, &SystemGuides::Reward);
    }

    // Once for each sign-in, as the quests are.
    void OnStart(Player& player) override {
        // `second` is false for a player already in the set, so another start before OnLeave sends
        // nothing.
        if (!listed_.insert(&player).second) return;
        for (const GuideEntry& guide : LogOf(player).guides) Tell(player, SGP_LOAD, guide);
        // Sent for an empty log too, so the client learns that the list is over.
        player.Send(Packet(G2C_SYSTEM_GUIDE).Byte(SGP_LOAD_COMPLETE));
    }

    // The set holds addresses: one left behind would silence the list for a later player object at
    // the same address.
    void OnLeave(Player& player) override { listed_.erase(&player); }

private:
    static GuideLog& LogOf(Player& player) { return player.character.records.Get<GuideLog>(); }

    // Callers set the new state first, since the packet carries whatever the entry holds now.
    static void Tell(Player& player, SYSTEM_GUIDE_PROTOCOL code, const GuideEntry& guide) {
        player.Send(Packet(G2C_SYSTEM_GUIDE).Byte(code).Int32(guide.index).Int32(guide.state));
    }

    const XML_GameData_System_Guide_Data* RowOf(int index) const {
        const auto& rows = Table<XML_GameData_Table>().SystemGuides();
        const auto found = std::ranges::find(rows, index, &XML_GameData_System_Guide_Data::index);
        return found != rows.end() ? &*found : nullptr;
    }

    // Only a guide of the table, and only once.
    void Accept(Player& player, PacketReader& request) {
        const int index = request.ReadInt32();
        GuideLog& log = LogOf(player);
        if (!RowOf(index) || log.Find(index)) return;
        log.guides.push_back({.index = index});
        Tell(player, SGP_INSERT, log.guides.back());
    }

    void Complete(Player& player, PacketReader& request) {
        GuideEntry* guide = LogOf(player).Find(request.ReadInt32());
        // A guide that is past this step stays there: a repeated request cannot turn a rewarded
        // guide back into a completed one.
        if (!guide || guide->state != kGuideUnderWay) return;
        guide->state = kGuideCompleted;
        Tell(player, SGP_COMPLETE, *guide);
    }

    void Reward(Player& player, PacketReader& request) {
        GuideEntry* guide = LogOf(player).Find(request.ReadInt32());
        // The row is looked up again because GiveGuide puts an index into the log without asking
        // the table.
        const XML_GameData_System_Guide_Data* row = guide ? RowOf(guide->index) : nullptr;
        if (!row || guide->state != kGuideCompleted) return;
        // Set before anything is given, so that a second request stops at the check above and the
        // reward is paid once.
        guide->state = kGuideRewarded;
        Character sender;
        sender.name = kSender;
        const bool isEvent = row->event_code == RZ_Network::EVENT_OPEN;
        for (size_t i = 0; i < row->reward_item_index.size(); ++i) {
            const int item = row->reward_item_index[i];
            // A 0 is an empty place among the rewards, not their end; later places still count.
            if (item == 0) continue;
            // For an event the left side is true and Give is not even tried. Otherwise each item
            // is settled by itself: of three, two may land in the bag and the third in the mail.
            if (isEvent || !Get<Inventory>().Give(player, item, row->reward_item_num[i]))
                Get<Mail>().Post(player.character, sender, row->name, item, row->reward_item_num[i]);
        }
        Tell(player, SGP_REWARD, *guide);
    }

    std::set<const Player*> listed_;
};

const Registration<SystemGuides> kSystemGuides;

}  // namespace

// Changes the record alone and sends no packet. An entry that exists is overwritten, not doubled,
// since Find sees just the first of an index.
void GiveGuide(Character& character, int index, int state) {
    GuideLog& log = character.records.Get<GuideLog>();
    if (GuideEntry* guide = log.Find(index)) {
        guide->state = state;
    } else {
        log.guides.push_back({.index = index, .state = state});
    }
}

// Afterwards Accept takes the index again, as it refuses only guides that are in the log.
void ForgetGuide(Character& character, int index) {
    std::erase_if(character.records.Get<GuideLog>().guides,
                  [index](const GuideEntry& guide) { return guide.index == index; });
}

int GuideState(Character& character, int index) {
    const GuideEntry* guide = character.records.Get<GuideLog>().Find(index);
    return guide ? guide->state : -1;
}

}  // namespace halcyra::sandbox
