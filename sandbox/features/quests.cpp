// Quests: the states of a character's quests, kept between launches; accepting, steps, values, completion and the
// reward. The client counts the progress; the server keeps what it was told and hands out the reward.
#include <set>
#include <vector>

#include "data/tables/quest_table.h"
#include "net/protocol/progress_protocols.h"
#include "sandbox/features/attributes.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/quests.h"

namespace halcyra::sandbox {
namespace {

using TXGameTable::XML_Quest2;
using TXGameTable::XML_Quest2_Table;

// One held quest as it is stored and sent. Accept starts it at step 0, Update moves it on,
// Complete freezes it, and Reward takes it out of the log.
struct QuestState {
    int index = 0;
    // A copy of the table row's quest_type. GiveQuest leaves it 0, and OnStart fills it in from
    // the table.
    int type = 0;
    int step = 0;
    int value = 0;
    bool isComplete = false;
    // Set by Reward just before the entry leaves the running list, so that the last packet carries
    // it.
    bool isReward = false;

    static void Describe(Type<QuestState>& type) {
        type.Field("index", &QuestState::index);
        type.Field("type", &QuestState::type);
        type.Field("step", &QuestState::step);
        type.Field("value", &QuestState::value);
        type.Field("isComplete", &QuestState::isComplete);
        type.Field("isReward", &QuestState::isReward);
    }
};

// Accept keeps at most one running quest of a type. The finished list grows at its end, so its
// order is the order of rewarding, and OnStart relies on that to find the latest.
struct QuestLog {
    std::vector<QuestState> running;
    // Rewarded quests, which are not given again.
    std::vector<int> finished;
    // Stops Accept only; a quest already held can still be updated, completed and rewarded.
    bool isSkipped = false;

    static void Describe(Type<QuestLog>& type) {
        type.Field("running", &QuestLog::running);
        type.Field("finished", &QuestLog::finished);
        type.Field("isSkipped", &QuestLog::isSkipped);
    }
};

class Quests final : public Feature {
public:
    explicit Quests(GameServer& gameServer) : Feature(gameServer) {
        On(C2G_QUEST, QP_ACCEPT, &Quests::Accept);
        On(C2G_QUEST, QP_UPDATE, &Quests::Update);
        On(C2G_QUEST, QP_UPDATE_VALUE, &Quests::UpdateValue);
        On(C2G_QUEST, QP_COMPLETE, &Quests::Complete);
        On(C2G_QUEST, QP_REWARD, &Quests::Reward);
    }

    // Once for each sign-in; the map loads that follow do not list the quests again. A type with no quest held lists
    // its latest rewarded one, for the client asks for the follow-up of a rewarded quest: the game may have closed
    // after the reward and before that request (on the reward box, or in a guide that the reward opened).
    void OnStart(Player& player) override {
        // The insert is both the test and the mark: it fails for a player who is already listed,
        // and the call ends there.
        if (!listed_.insert(&player).second) return;
        QuestLog& log = LogOf(player);
        std::set<int> held;
        for (QuestState& quest : log.running) {
            // The quest is a reference into the log, so the type is corrected in the record too. A
            // quest without a table row keeps the type it had.
            if (const XML_Quest2* row = RowOf(quest.index)) quest.type = static_cast<int>(row->quest_type);
            held.insert(quest.type);
            player.Send(WithState(Packet(G2C_QUEST).Byte(QP_LOAD), quest));
        }
        // Walks from the newest to the oldest. With finished quests 1, 2 and 3, where 1 and 2
        // share a type and 3 has the type of a running quest, only 2 is sent: 3 is blocked by the
        // running one, and 1 by 2.
        for (auto index = log.finished.rbegin(); index != log.finished.rend(); ++index) {
            const XML_Quest2* row = RowOf(*index);
            if (!row || !held.insert(static_cast<int>(row->quest_type)).second) continue;
            // Only the number of a finished quest is kept, so its state is rebuilt. The step is
            // the count of tasks, the same step that Complete demands.
            const QuestState rewarded{.index = row->index,
                                      .type = static_cast<int>(row->quest_type),
                                      .step = static_cast<int>(row->Tasks().size()),
                                      .isComplete = true,
                                      .isReward = true};
            player.Send(WithState(Packet(G2C_QUEST).Byte(QP_LOAD), rewarded));
        }
        player.Send(Packet(G2C_QUEST).Byte(QP_LOAD_COMPLETE));
    }

    // The set is keyed by address, so the entry must go when the player leaves; otherwise a later
    // sign-in at the same address would get no list.
    void OnLeave(Player& player) override { listed_.erase(&player); }

private:
    struct Request {
        int type = 0;
        int index = 0;
        int step = 0;
        bool flag = false;
        int value = 0;
    };

    // All five quest requests share this layout, and the fields must be read in this order because
    // each read moves the reader on.
    static Request Read(PacketReader& request) {
        Request read;
        read.type = request.ReadByte();
        read.index = request.ReadInt32();
        read.step = request.ReadInt32();
        read.flag = request.ReadByte() != 0;
        read.value = request.ReadInt32();
        return read;
    }

    static QuestLog& LogOf(Player& player) { return player.character.records.Get<QuestLog>(); }

    // The pointer leads into the running vector, so adding or erasing a quest may invalidate it.
    // Null when the quest is not held.
    static QuestState* Find(Player& player, int index) {
        auto& running = LogOf(player).running;
        const auto found = std::ranges::find(running, index, &QuestState::index);
        return found != running.end() ? &*found : nullptr;
    }

    const XML_Quest2* RowOf(int index) const { return Table<XML_Quest2_Table>().Find(index).Get(); }

    // A quest as the listing and the updates write it.
    static Packet WithState(Packet packet, const QuestState& quest) {
        // The caller writes its own header first, and this appends the state: OnStart puts only
        // the QP_LOAD byte before it, while Tell adds a zero Int32 after QP_UPDATE.
        packet.Byte(quest.type)
            .Int32(quest.index)
            .Int32(quest.step)
            .Byte(quest.isComplete)
            .Int32(quest.value)
            .Byte(quest.isReward);
        return packet;
    }

    static void Tell(Player& player, const QuestState& quest) {
        player.Send(WithState(Packet(G2C_QUEST).Byte(QP_UPDATE).Int32(0), quest));
    }

    // A quest that is held or finished is not given again; a new one takes the place of its type's.
    void Accept(Player& player, PacketReader& request) {
        const Request read = Read(request);
        const XML_Quest2* row = RowOf(read.index);
        QuestLog& log = LogOf(player);
        if (!row || log.isSkipped || Find(player, read.index) ||
            std::ranges::find(log.finished, read.index) != log.finished.end())
            return;
        const int type = static_cast<int>(row->quest_type);
        // Erased before the new quest is added, which keeps one quest to a type. The replaced
        // quest does not enter the finished list, so it can be accepted again.
        std::erase_if(log.running, [type](const QuestState& quest) { return quest.type == type; });
        log.running.push_back({.index = read.index, .type = type});
        Tell(player, log.running.back());
    }

    void Update(Player& player, PacketReader& request) {
        const Request read = Read(request);
        QuestState* quest = Find(player, read.index);
        if (!quest || quest->isComplete) return;
        quest->step = read.step;
        quest->value = read.value;
        Tell(player, *quest);
    }

    // Kept for the next sign-in; the client has already shown it.
    void UpdateValue(Player& player, PacketReader& request) {
        const Request read = Read(request);
        QuestState* quest = Find(player, read.index);
        // A count belongs to one step. If the quest is at step 2, a value sent for step 1 is
        // dropped rather than written over the count of step 2.
        if (!quest || quest->isComplete || read.step != quest->step) return;
        quest->value = read.value;
    }

    void Complete(Player& player, PacketReader& request) {
        const Request read = Read(request);
        QuestState* quest = Find(player, read.index);
        const XML_Quest2* row = RowOf(read.index);
        if (!quest || !row || quest->isComplete) return;
        // A quest with three tasks completes only on a request for step 3; with any other step it
        // stays as it was.
        if (read.step != static_cast<int>(row->Tasks().size())) return;
        quest->step = read.step;
        quest->value = read.value;
        quest->isComplete = true;
        Tell(player, *quest);
    }

    void Reward(Player& player, PacketReader& request) {
        const Request read = Read(request);
        QuestState* quest = Find(player, read.index);
        const XML_Quest2* row = RowOf(read.index);
        // A repeated request ends here, since the first one moved the quest out of the running
        // list and Find gives null.
        if (!quest || !row || !quest->isComplete || quest->isReward) return;
        // A quest whose row has no reward still passes through the steps below and is finished.
        if (const auto reward = row->Reward()) GiveReward(player, *reward);
        quest->isReward = true;
        // Copied because the erase below destroys the entry that the pointer leads to, while the
        // number and the final state are still needed.
        const QuestState done = *quest;
        QuestLog& log = LogOf(player);
        std::erase_if(log.running, [&done](const QuestState& held) { return held.index == done.index; });
        log.finished.push_back(done.index);
        Tell(player, done);
    }

    void GiveReward(Player& player, const TXGameTable::XML_Quest2_Reward_Info& reward) {
        Inventory& inventory = Get<Inventory>();
        if (reward.money > 0) inventory.Give(player, kGold, reward.money);
        // The two columns are read in parallel, and an empty slot is passed over without ending
        // the loop: items 7, 0, 9 give both 7 and 9.
        for (size_t slot = 0; slot < reward.item_index.size(); ++slot) {
            if (reward.item_index[slot] != 0) inventory.Give(player, reward.item_index[slot], reward.item_num[slot]);
        }
        if (reward.exp > 0) Get<Attributes>().GiveExp(player, reward.exp);
    }

    std::set<const Player*> listed_;
};

const Registration<Quests> kQuests;

}  // namespace

void SkipQuests(Character& character) {
    character.records.Get<QuestLog>().isSkipped = true;
}

void GiveQuest(Character& character, int index, int step) {
    // Appends without looking for a quest of the same number or type, and sends nothing; the
    // client learns of it from the listing in OnStart.
    character.records.Get<QuestLog>().running.push_back({.index = index, .step = step});
}

int HeldQuestStep(Character& character, int index) {
    const auto& running = character.records.Get<QuestLog>().running;
    const auto held = std::ranges::find(running, index, &QuestState::index);
    // A quest just accepted gives 0, so only -1 means that it is not held. A rewarded quest gives
    // -1 as well.
    return held != running.end() ? held->step : -1;
}

int HeldQuestValue(Character& character, int index) {
    const auto& running = character.records.Get<QuestLog>().running;
    const auto held = std::ranges::find(running, index, &QuestState::index);
    return held != running.end() ? held->value : -1;
}

// Starts at the first main quest in table order and follows next_quest. With quests of levels 1,
// 5, 10 and 20, a character of level 12 has finished the first two and holds the third. The level
// of the first quest is not checked, so it is held even by a character below it.
void PlaceOnMainQuest(Character& character, const XML_Quest2_Table& quests) {
    const auto main = std::ranges::find(quests.quest, TXGameTable::E_QUEST_TYPE::qt_main, &XML_Quest2::quest_type);
    if (main == quests.quest.end()) return;
    QuestLog& log = character.records.Get<QuestLog>();
    std::set<int> passed;
    const XML_Quest2* at = &*main;
    while (true) {
        passed.insert(at->index);
        const XML_Quest2* next = quests.Find(at->next_quest).Get();
        // The passed set ends the walk if the chain leads back to a quest already visited, which
        // would otherwise loop forever.
        if (!next || next->lv > character.level || passed.contains(next->index)) break;
        // Added only once the next quest is known to be within reach, so the quest that ends up
        // held is never also finished.
        log.finished.push_back(at->index);
        at = next;
    }
    log.running.push_back({.index = at->index, .type = static_cast<int>(at->quest_type), .step = 1});
}
}  // namespace halcyra::sandbox
