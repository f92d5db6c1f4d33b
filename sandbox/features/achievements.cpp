// Achievements: the client counts, and the server keeps what it was told within the step's goal, completes a step
// that has reached it, pays its reward once, and moves on to the next step when asked. A hunting quest's step is
// the client's choice. Event missions are the exception: their clients never report them, so the server counts the
// kills and the crafts that it sees itself. The missions of a day, a week or a month start afresh at the first sign-in
// of the next one, and so does the claim of the bonus for finishing all of them.
#include "sandbox/features/achievements.h"

#include <optional>
#include <set>
#include <vector>

#include "data/tables/achievement_table.h"
#include "data/tables/game_data_table.h"
#include "net/protocol/etc_protocol.h"
#include "net/protocol/feature_codes.h"
#include "net/protocol/progress_protocols.h"
#include "sandbox/features/inventory.h"

namespace halcyra::sandbox {
namespace {

using TXGameTable::ACHIEVEMENT_TYPE;
using TXGameTable::XML_Achievement;
using TXGameTable::XML_Achievement_Step_info;
using TXGameTable::XML_Achievement_Table;

constexpr int kPeriods = 3;  // daily, weekly, monthly
constexpr uint8_t kFirstMission = AMT_DAILY;
// The bonus for all missions of a period is the item and the count of the period's pair of columns of this constant,
// the same that the quest window shows.
constexpr std::string_view kBonusConstant = "gct_general_2";

struct AchievementEntry {
    int index = 0;
    int step = 1;
    int value = 0;
    int isComplete = 0;
    int isReward = 0;

    static void Describe(Type<AchievementEntry>& type) {
        type.Field("index", &AchievementEntry::index);
        type.Field("step", &AchievementEntry::step);
        type.Field("value", &AchievementEntry::value);
        type.Field("complete", &AchievementEntry::isComplete);
        type.Field("reward", &AchievementEntry::isReward);
    }
};

struct AchievementLog {
    std::vector<AchievementEntry> entries;
    // The day, week and month whose missions the entries hold.
    std::vector<std::string> periods = std::vector<std::string>(kPeriods);

    static void Describe(Type<AchievementLog>& type) {
        type.Field("entries", &AchievementLog::entries);
        type.Field("periods", &AchievementLog::periods);
    }

    AchievementEntry* Find(int index) {
        const auto found = std::ranges::find(entries, index, &AchievementEntry::index);
        return found != entries.end() ? &*found : nullptr;
    }
};

struct Report {
    int index = 0;
    uint8_t mainType = 0;
    int step = 0;
    int value = 0;

    static Report Read(PacketReader& request) {
        Report report;
        report.index = request.ReadInt32();
        report.mainType = request.ReadByte();
        report.step = request.ReadInt32();
        report.value = request.ReadInt32();
        request.Skip(2);  // the flags, which the server keeps itself
        return report;
    }
};

// The names of the day, the week (by its Monday) and the month that a time falls in.
std::vector<std::string> PeriodsOf(DateTime now) {
    const int sinceMonday = (static_cast<int>(now.DayOfWeek()) + 6) % 7;
    return {now.ToString("yyyy-MM-dd"), now.Date().AddDays(-sinceMonday).ToString("yyyy-MM-dd"),
            now.ToString("yyyy-MM")};
}

class Achievements final : public Feature {
public:
    explicit Achievements(GameServer& gameServer) : Feature(gameServer) {
        On(C2G_ACHIEVEMENT, AP_UPDATE_VALUE, &Achievements::UpdateValue);
        On(C2G_ACHIEVEMENT, AP_UPDATE_STEP, &Achievements::UpdateStep);
        On(C2G_ACHIEVEMENT, AP_COMPLETE, &Achievements::Complete);
        On(C2G_ACHIEVEMENT, AP_REWARD, &Achievements::Reward);
        On(C2G_ACHIEVEMENT, AP_REWARD_DAILY_ALL_COMPLETE, &Achievements::ClaimDailyBonus);
        On(C2G_ACHIEVEMENT, AP_REWARD_WEEKLY_ALL_COMPLETE, &Achievements::ClaimWeeklyBonus);
        On(C2G_ACHIEVEMENT, AP_REWARD_MONTHLY_ALL_COMPLETE, &Achievements::ClaimMonthlyBonus);
    }

    // New periods begin before the attributes, which carry the bonus claims, go out.
    void OnLoad(Player& player) override { StartNewPeriods(player.character); }

    // Once for each sign-in.
    void OnStart(Player& player) override {
        if (!listed_.insert(&player).second) return;
        for (const AchievementEntry& entry : LogOf(player).entries) {
            if (RowOf(entry.index)) Tell(player, AP_LOAD, entry);
        }
        player.Send(Packet(G2C_ACHIEVEMENT).Byte(AP_LOAD_COMPLETE));
    }

    void OnLeave(Player& player) override { listed_.erase(&player); }

    void OnDeath(Actor& victim, Actor* killer) override {
        Npc* const monster = victim.AsNpc();
        Player* const player = killer ? killer->AsPlayer() : nullptr;
        if (!monster || !monster->IsMonster() || !player) return;
        CountEvent(*player, ACHIEVEMENT_TYPE::NPC_KILL, monster->row.index, 1);
        // The detail of a kill of any monster is its rank, from 1.
        CountEvent(*player, ACHIEVEMENT_TYPE::NPC_ALL_KILL, monster->row.boss + 1, 1);
    }

    // `amount` more on every event mission that counts `kind`; a step that names no detail takes any.
    void CountEvent(Player& player, ACHIEVEMENT_TYPE kind, int needIndex, int amount) {
        for (const XML_Achievement& row : Table<XML_Achievement_Table>().achievement) {
            if (row.hunt != XML_Achievement::kEvent || row.achievement_type != static_cast<int>(kind)) continue;
            AchievementLog& log = LogOf(player);
            AchievementEntry* entry = log.Find(row.index);
            const XML_Achievement_Step_info* step = StepOf(row, entry ? entry->step : 1);
            if (!step || (entry && entry->isComplete) || (step->need_index != 0 && step->need_index != needIndex))
                continue;
            const bool isNew = !entry;
            if (isNew) entry = &log.entries.emplace_back(AchievementEntry{.index = row.index});
            entry->value = std::min(entry->value + amount, step->complete_count);
            entry->isComplete = entry->value >= step->complete_count ? 1 : 0;
            Tell(player, isNew ? AP_INSERT : AP_UPDATE_VALUE, *entry);
        }
    }

private:
    static AchievementLog& LogOf(Player& player) { return player.character.records.Get<AchievementLog>(); }

    const XML_Achievement* RowOf(int index) const {
        const auto& rows = Table<XML_Achievement_Table>().achievement;
        const auto found = std::ranges::find(rows, index, &XML_Achievement::index);
        return found != rows.end() ? &*found : nullptr;
    }

    static const XML_Achievement_Step_info* StepOf(const XML_Achievement& row, int step) {
        const auto& steps = row.Steps();
        const auto found = std::ranges::find(steps, step, &XML_Achievement_Step_info::step);
        return found != steps.end() ? &*found : nullptr;
    }

    static bool IsMission(const XML_Achievement& row) { return row.maintype >= kFirstMission; }

    void StartNewPeriods(Character& character) const {
        AchievementLog& log = character.records.Get<AchievementLog>();
        const std::vector<std::string> now = PeriodsOf(server.Now());
        log.periods.resize(kPeriods);
        for (size_t period = 0; period < kPeriods; ++period) {
            if (log.periods[period] == now[period]) continue;
            // The first sign-in begins the periods.
            const bool isFirst = log.periods[period].empty();
            log.periods[period] = now[period];
            if (isFirst) continue;
            character.standing.allClearRewardTaken[period] = 0;
            std::erase_if(log.entries, [&](const AchievementEntry& entry) {
                const XML_Achievement* row = RowOf(entry.index);
                return row && row->maintype == kFirstMission + period;
            });
        }
    }

    void Tell(Player& player, ACHIEVEMENT_PROTOCOL code, const AchievementEntry& entry) const {
        const XML_Achievement* row = RowOf(entry.index);
        player.Send(Packet(G2C_ACHIEVEMENT)
                        .Byte(code)
                        .Int32(entry.index)
                        .Byte(row ? row->maintype : 0)
                        .Int32(entry.step)
                        .Int32(entry.value)
                        .Byte(entry.isComplete)
                        .Byte(entry.isReward));
    }

    // The count, within the goal of the step. A report for another step than the kept one is stale.
    void UpdateValue(Player& player, PacketReader& request) {
        const Report report = Report::Read(request);
        const XML_Achievement* row = RowOf(report.index);
        if (!row || row->hunt == XML_Achievement::kEvent) return;
        AchievementLog& log = LogOf(player);
        AchievementEntry* entry = log.Find(report.index);
        const bool isNew = !entry;
        if (isNew) {
            log.entries.push_back({.index = report.index, .step = std::max(report.step, 1)});
            entry = &log.entries.back();
        }
        const XML_Achievement_Step_info* step = StepOf(*row, entry->step);
        if (!step || entry->isComplete || report.step != entry->step) return;
        entry->value = std::max(entry->value, std::min(report.value, step->complete_count));
        Tell(player, isNew ? AP_INSERT : AP_UPDATE_VALUE, *entry);
    }

    // The next step once this one is paid, or, for a hunting quest, the step the client drew.
    void UpdateStep(Player& player, PacketReader& request) {
        const Report report = Report::Read(request);
        const XML_Achievement* row = RowOf(report.index);
        if (!row || !StepOf(*row, report.step)) return;
        AchievementLog& log = LogOf(player);
        AchievementEntry* entry = log.Find(report.index);
        const bool isHunt = row->hunt == XML_Achievement::kHuntingQuest;
        if (isHunt && (!entry || !entry->isComplete)) {
            if (!entry) {
                log.entries.push_back({.index = report.index});
                entry = &log.entries.back();
            }
            *entry = {.index = report.index, .step = report.step, .value = std::max(entry->value, 1)};
        } else if (entry && entry->isReward && report.step == entry->step + 1) {
            *entry = {.index = report.index, .step = report.step};
        } else {
            return;
        }
        Tell(player, AP_UPDATE_STEP, *entry);
    }

    void Complete(Player& player, PacketReader& request) {
        const Report report = Report::Read(request);
        const XML_Achievement* row = RowOf(report.index);
        AchievementEntry* entry = LogOf(player).Find(report.index);
        const XML_Achievement_Step_info* step = row && entry ? StepOf(*row, entry->step) : nullptr;
        if (!step || entry->isComplete || entry->value < step->complete_count) return;
        entry->isComplete = 1;
        Tell(player, AP_COMPLETE, *entry);
    }

    void Reward(Player& player, PacketReader& request) {
        const Report report = Report::Read(request);
        const XML_Achievement* row = RowOf(report.index);
        AchievementEntry* entry = LogOf(player).Find(report.index);
        const XML_Achievement_Step_info* step = row && entry ? StepOf(*row, entry->step) : nullptr;
        if (!step || !entry->isComplete || entry->isReward) return;
        entry->isReward = 1;
        for (size_t slot = 0; slot < step->reward_item_index.size(); ++slot) {
            if (step->reward_item_index[slot] > 0)
                Get<Inventory>().Give(player, step->reward_item_index[slot], step->reward_item_num[slot]);
        }
        Tell(player, AP_REWARD, *entry);
        if (!IsMission(*row)) RaiseGrade(player, step->complete_exp);
    }

    // The grade rises each time the experience of the next one is full, as the achievement screen shows it.
    void RaiseGrade(Player& player, int exp) const {
        Standing& standing = player.character.standing;
        standing.achievementExp += exp;
        for (const auto& grade : Table<XML_GameData_Table>().AchievementLevels()) {
            if (grade.level != standing.achievementLevel + 1 || grade.exp <= 0 || standing.achievementExp < grade.exp)
                continue;
            standing.achievementExp -= grade.exp;
            ++standing.achievementLevel;
        }
        player.Send(Packet(G2C_ETC)
                        .Byte(ETCP_ACHIEVEMENT_LEVEL_EXP)
                        .Int32(standing.achievementLevel)
                        .Int32(standing.achievementExp));
    }

    // Paid once a period, when every mission of it is complete.
    // The counts that the client sends are its own view; the server counts for itself.
    void ClaimBonus(Player& player, size_t period) {
        int& claimed = player.character.standing.allClearRewardTaken[period];
        if (claimed != 0 || CompletedMissions(LogOf(player), period) < MissionCount(period)) return;
        claimed = 1;
        const int column = 1 + 2 * static_cast<int>(period);
        Get<Inventory>().Give(player, server.Constant(kBonusConstant, column),
                              server.Constant(kBonusConstant, column + 1));
        player.Send(Packet(G2C_ACHIEVEMENT).Byte(AP_UPDATE_REWARD_DAILY_ALL_RECEIVE + period).Byte(1));
    }

    void ClaimDailyBonus(Player& player, PacketReader&) { ClaimBonus(player, 0); }
    void ClaimWeeklyBonus(Player& player, PacketReader&) { ClaimBonus(player, 1); }
    void ClaimMonthlyBonus(Player& player, PacketReader&) { ClaimBonus(player, 2); }

    int MissionCount(size_t period) const {
        const auto& rows = Table<XML_Achievement_Table>().achievement;
        return static_cast<int>(std::ranges::count_if(rows, [&](const XML_Achievement& row) {
            return row.maintype == kFirstMission + period && row.hunt != XML_Achievement::kHuntingQuest;
        }));
    }

    int CompletedMissions(AchievementLog& log, size_t period) const {
        return static_cast<int>(std::ranges::count_if(log.entries, [&](const AchievementEntry& entry) {
            const XML_Achievement* row = RowOf(entry.index);
            return row && row->maintype == kFirstMission + period && row->hunt != XML_Achievement::kHuntingQuest &&
                   entry.isComplete != 0;
        }));
    }

    std::set<const Player*> listed_;
};

const Registration<Achievements> kAchievements;

}  // namespace

void CountEventMissions(GameServer& server, Player& player, TXGameTable::ACHIEVEMENT_TYPE kind, int needIndex,
                        int amount) {
    server.Get<Achievements>().CountEvent(player, kind, needIndex, amount);
}

std::optional<AchievementState> AchievementOf(Character& character, int index) {
    const AchievementEntry* entry = character.records.Get<AchievementLog>().Find(index);
    if (!entry) return std::nullopt;
    return AchievementState{entry->index, entry->step, entry->value, entry->isComplete != 0, entry->isReward != 0};
}

void GiveAchievement(Character& character, const AchievementState& state) {
    AchievementLog& log = character.records.Get<AchievementLog>();
    AchievementEntry* entry = log.Find(state.index);
    if (!entry) {
        log.entries.push_back({.index = state.index});
        entry = &log.entries.back();
    }
    *entry = {state.index, state.step, state.value, state.isComplete, state.isReward};
}

}  // namespace halcyra::sandbox
