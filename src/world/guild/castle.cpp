/*
 * Keeps the siege's records in `GuildManager` and posts its timed reminders. The `Add` methods
 * store what they are given, by castle and then by object or guild, and bring open siege screens
 * up to date; the lookups read the same lists. `PostSiegeReminder` gets a text from `DueReminder`,
 * which compares the castle's weekly timetable with the server's clock, and takes the leading
 * guild's name from the sorted scores.
 */
#include <algorithm>

#include "app/halcyra_manager.h"
#include "data/records/record_list.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/util/system_text.h"
#include "engine/scene/node.h"
#include "net/network_send.h"
#include "ui/hud/panels/ui_ingame_msg.h"
#include "ui/screens/guild/ui_castle.h"
#include "ui/screens/guild/ui_castle_ingame.h"
#include "world/guild/castle_week.h"
#include "world/guild/guild_manager.h"

namespace halcyra {
namespace {

constexpr float kCastleInfoSeconds = 10;
constexpr float kTaxInfoSeconds = 20;
constexpr float kChangeSecondsOnSiegeMap = 5;
constexpr float kChangeSecondsElsewhere = 3;

constexpr int kBiddingOpensText = 40019;
constexpr int kBiddingClosesText = 40020;
constexpr int kTenMinutesLeftText = 40021;
constexpr int kFiveMinutesLeftText = 40038;

bool IsSiegeHudShown() {
    return UICastleIngame::instance && UICastleIngame::instance->GetNode().ActiveSelf();
}

// Whether a time of the week has just come within `minutes`, which holds for ten seconds.
bool JustCameWithin(int minutes, int weekday, int hour, int minute) {
    // With five minutes, the result is true from 299 seconds left down to 290. The caller has to
    // ask within those ten seconds, or the moment is missed.
    const int secondsLeft =
        WeekPosition(weekday, hour, minute) - WeekPosition(HalcyraManager::instance->GetServerDateTime());
    return secondsLeft < minutes * 60 && secondsLeft >= minutes * 60 - 10;
}

}  // namespace

void GuildManager::AddCastleData(const Shared<CastleData>& castle) {
    if (!castle) return;
    CastleDataList.Set(castle->ID, castle);
    // Whichever castle was added last becomes the current one, and the war state and the reminders
    // are read from it.
    curCastleData = castle;
    curTradeGuildTax = castle->taxRate;
    if (UICastle::instance) UICastle::instance->Refresh(0);
    if (IsSiegeHudShown()) UICastleIngame::instance->SetEndTime();
}

Shared<CastleData> GuildManager::GetCastleData(int castleID) const {
    // A miss sends a request and returns without waiting for the answer, so callers must be ready
    // for an empty result and ask again later.
    if (!CastleDataList.Contains(castleID)) Network_Send::instance->C2G_Request_Castle_Info(kCastleID);
    return CastleDataList.Get(castleID);
}

void GuildManager::RequestCastleInfo() {
    // A call during the cooltime is dropped, not put off.
    if (castleInfoCooltime_ > 0) return;
    castleInfoCooltime_ = kCastleInfoSeconds;
    Network_Send::instance->C2G_Request_Castle_Info(kCastleID);
}

void GuildManager::RequestCastleTaxInfo() {
    if (taxInfoCooltime_ > 0) return;
    taxInfoCooltime_ = kTaxInfoSeconds;
    Network_Send::instance->C2G_Request_Castle_Cur_Tax(kCastleID);
}

void GuildManager::AddCastle_ObjData(const Shared<Castle_ObjectData>& object) {
    // A newer record of the same object takes the place of the old one, so an index occurs once in
    // a castle's list.
    if (object) ReplaceOrAppend(Castle_ObjDataList[object->castle_ID], &Castle_ObjectData::obj_index, object);
}

Shared<Castle_ObjectData> GuildManager::GetCastle_cObjDataByType(int objectIndex) const {
    // Goes through the objects of all castles, and the first with that index wins.
    for (const auto& [castleID, objects] : Castle_ObjDataList) {
        if (const auto object = FindRecord(objects, &Castle_ObjectData::obj_index, objectIndex)) return object;
    }
    return {};
}

bool GuildManager::Check_Castle_DoorDestory(CASTLE_OBJECT_TYPE type) const {
    const auto isBroken = [type](const auto& object) { return object->obj_type == type && object->destoryed == 1; };
    return std::ranges::any_of(Castle_ObjDataList,
                               [&](const auto& castle) { return std::ranges::any_of(castle.second, isBroken); });
}

void GuildManager::Add_Castle_WarData(int castleID, const Shared<Castle_War_ScoreData>& score) {
    ReplaceOrAppend(Castle_WarDataList[castleID], &Castle_War_ScoreData::GID, score);
    // A replaced score stays at its old place in the list, so the order has to be made anew after
    // each change.
    sortScoreData(castleID);
    if (IsSiegeHudShown()) UICastleIngame::instance->Addinfo(score);
}

void GuildManager::sortScoreData(int castleID) {
    if (WarScores* scores = Castle_WarDataList.Find(castleID)) {
        // Highest score first. The sort is stable, so guilds with equal scores keep their order
        // and the lead does not flip between them from one call to the next.
        std::ranges::stable_sort(*scores, std::greater(), [](const auto& entry) { return entry->Score; });
    }
}

Shared<Castle_War_ScoreData> GuildManager::Get_CastleWarData(int castleID, int gid) const {
    return FindRecord(Get_CastleWarDataList(castleID), &Castle_War_ScoreData::GID, gid);
}

Shared<Castle_War_ScoreData> GuildManager::Get_CastleWarRankScore(int castleID) {
    sortScoreData(castleID);
    const WarScores scores = Get_CastleWarDataList(castleID);
    return scores.empty() ? nullptr : scores.front();
}

bool GuildManager::isWarReady() const {
    return isPlayingCastle && curCastleData && curCastleData->state == CASTLE_STATE_WAR_READY;
}

void GuildManager::SetChangeDefence(bool hasChanged) {
    isChangeDefence_ = hasChanged;
    // The count starts anew on every call, whether the flag is set or cleared.
    changeCount_ = isPlayingCastle ? kChangeSecondsOnSiegeMap : kChangeSecondsElsewhere;
}

// Gives the text that is due at this moment, or 0. The castle's state picks which time of the week
// counts: the opening of the bidding in peace, its close during the bidding, the end of the war
// during the war.
int GuildManager::DueReminder() const {
    const auto castle =
        FindRow(GetTable<XML_GameData_Table>()->Castles(), &XML_GameData_castle_info::castle_id, kCastleID);
    if (!castle || !curCastleData) return 0;

    const auto warEndsIn = [&](int minutes) {
        return JustCameWithin(minutes, castle->war_to_wday, castle->war_to_hour, castle->war_to_min);
    };
    switch (curCastleData->state) {
        case CASTLE_STATE_PEACE:
            return JustCameWithin(5, castle->bid_from_wday, castle->bid_from_hour, castle->bid_from_min)
                       ? kBiddingOpensText
                       : 0;
        case CASTLE_STATE_BID:
            return JustCameWithin(5, castle->bid_to_wday, castle->bid_to_hour, castle->bid_to_min) ? kBiddingClosesText
                                                                                                   : 0;
        case CASTLE_STATE_WAR:
            if (warEndsIn(10)) return kTenMinutesLeftText;
            // The five-minute text follows only a posted ten-minute one. A player who arrives with
            // eight minutes left has missed the first and so gets neither.
            return postedReminders_.contains(kTenMinutesLeftText) && warEndsIn(5) ? kFiveMinutesLeftText : 0;
        default: return 0;
    }
}

void GuildManager::PostSiegeReminder() {
    const int text = UIIngameMsg::instance ? DueReminder() : 0;
    // A text stays due for ten seconds, and the set of posted ones keeps it from being shown again
    // on each call in that time.
    if (text == 0 || postedReminders_.contains(text)) return;

    // The reminders of the war name the leading guild.
    const bool isWar = curCastleData->state == CASTLE_STATE_WAR;
    const auto leader = isWar ? Get_CastleWarRankScore(kCastleID) : nullptr;
    // Without a score there is no guild to name. The text is not marked as posted, so it can still
    // go out if a score arrives while it is due.
    if (isWar && !leader) return;
    UIIngameMsg::instance->AddSystemMsg(CommonUtil::GetSystemStr(text, leader ? leader->GName : ""), true);
    postedReminders_.insert(text);
}

}  // namespace halcyra
