// Attendance: a day of the month calendar and of the week calendar may be claimed once a day, in turn, and the
// time connected today pays its rewards one after the other. Days begin at four in the morning; the calendars begin
// again with their month and week, the connection rewards with their day.
#include "sandbox/features/attendance.h"

#include <cmath>
#include <map>
#include <string>

#include "data/tables/game_data_table.h"
#include "net/protocol/feature_codes.h"
#include "net/protocol/progress_protocols.h"
#include "sandbox/feature.h"
#include "sandbox/features/inventory.h"

namespace halcyra::sandbox {
namespace {

using TXGameTable::XML_GameData_attendance;
using TXGameTable::XML_GameData_Table;

constexpr int kMonthDays = 28;
constexpr int kWeekDays = 7;
constexpr double kDayStartHours = 4;

DateTime DayOf(DateTime now) {
    return now.AddHours(-kDayStartHours).Date();
}

struct Calendar {
    std::string period;     // the month or week it counts in
    std::string lastClaim;  // the day
    int claims = 0;

    static void Describe(Type<Calendar>& type) {
        type.Field("period", &Calendar::period);
        type.Field("lastClaim", &Calendar::lastClaim);
        type.Field("claims", &Calendar::claims);
    }
};

struct AttendanceLog {
    Calendar month;
    Calendar week;
    std::string connectionDay;
    int secondsBefore = 0;  // connected today up to the last count of this stay
    int connectionClaims = 0;

    static void Describe(Type<AttendanceLog>& type) {
        type.Field("month", &AttendanceLog::month);
        type.Field("week", &AttendanceLog::week);
        type.Field("connectionDay", &AttendanceLog::connectionDay);
        type.Field("secondsBefore", &AttendanceLog::secondsBefore);
        type.Field("connectionClaims", &AttendanceLog::connectionClaims);
    }
};

class Attendance final : public Feature {
public:
    explicit Attendance(GameServer& gameServer) : Feature(gameServer) {
        On(C2G_ATTENDANCE, ATTP_REWARD, &Attendance::Claim);
    }

    void OnStart(Player& player) override {
        if (arrivals_.contains(&player)) return;
        arrivals_[&player] = server.Seconds();
        AttendanceLog& log = LogOf(player);
        Begin(log);
        TellCalendar(player, ATTP_LOAD, ATTENDANCE_TYPE_MONTH, log.month, kMonthDays);
        TellCalendar(player, ATTP_LOAD, ATTENDANCE_TYPE_WEEK, log.week, kWeekDays);
        TellConnection(player, ATTP_LOAD);
    }

    void OnLeave(Player& player) override {
        const auto arrival = arrivals_.find(&player);
        if (arrival == arrivals_.end()) return;
        Count(player, arrival->second);
        arrivals_.erase(arrival);
    }

    // The time of a stay goes into the log as it passes, so that a save keeps it even when the stay never ends
    // (the sandbox stopped while the player is on).
    void OnTick() override {
        for (auto& [player, since] : arrivals_) Count(*player, since);
    }

private:
    static AttendanceLog& LogOf(Player& player) { return player.character.records.Get<AttendanceLog>(); }

    DateTime Today() const { return DayOf(server.Now()); }

    // Adds the whole seconds since `since` to the day's time and moves `since` on by them. A day that began during
    // the stay starts its own count first, so the time spent in it is not thrown away by the next claim.
    void Count(Player& player, double& since) const {
        const double seconds = std::floor(server.Seconds() - since);
        if (seconds <= 0) return;
        AttendanceLog& log = LogOf(player);
        Begin(log);
        log.secondsBefore += static_cast<int>(seconds);
        since += seconds;
    }

    // Starts the calendars and the connection time that a new month, week or day ends.
    void Begin(AttendanceLog& log) const {
        const DateTime today = Today();
        const int sinceMonday = (static_cast<int>(today.DayOfWeek()) + 6) % 7;
        const std::string month = today.ToString("yyyy-MM");
        const std::string week = today.AddDays(-sinceMonday).ToString("yyyy-MM-dd");
        if (log.month.period != month) log.month = {.period = month};
        if (log.week.period != week) log.week = {.period = week};
        if (const std::string day = today.ToString("yyyy-MM-dd"); log.connectionDay != day) {
            log.connectionDay = day;
            log.secondsBefore = 0;
            log.connectionClaims = 0;
        }
    }

    bool ClaimedToday(const Calendar& calendar) const { return calendar.lastClaim == Today().ToString("yyyy-MM-dd"); }

    // Today's position, and 1 when it is claimed.
    void TellCalendar(Player& player, ATTENDANCE_PROTOCOL code, ATTENDANCE_TYPE type, const Calendar& calendar,
                      int days) const {
        const bool claimed = ClaimedToday(calendar);
        const int position = (claimed ? calendar.claims - 1 : calendar.claims) % days;
        player.Send(Packet(G2C_ATTENDANCE).Byte(code).Int32(type).Int32(position).Int32(claimed ? 1 : 0));
    }

    int SecondsToday(Player& player) {
        return static_cast<int>(LogOf(player).secondsBefore + server.Seconds() - arrivals_[&player]);
    }

    void TellConnection(Player& player, ATTENDANCE_PROTOCOL code) {
        player.Send(Packet(G2C_ATTENDANCE)
                        .Byte(code)
                        .Int32(ATTENDANCE_TYPE_KEEP_CONNECT)
                        .Int32(SecondsToday(player))
                        .Int32(LogOf(player).connectionClaims));
    }

    template <class Row>
    void Pay(Player& player, const std::vector<Row>& rows, int number) {
        const auto row = std::ranges::find(rows, number, &XML_GameData_attendance::index);
        if (row == rows.end()) return;
        for (size_t slot = 0; slot < row->reward_item_index.size(); ++slot) {
            if (row->reward_item_index[slot] > 0)
                Get<Inventory>().Give(player, row->reward_item_index[slot], row->reward_item_num[slot]);
        }
    }

    template <class Row>
    void ClaimDay(Player& player, ATTENDANCE_TYPE type, Calendar& calendar, int days, const std::vector<Row>& rows,
                  int position) {
        if (ClaimedToday(calendar) || position != calendar.claims % days) return;
        Pay(player, rows, position + 1);
        ++calendar.claims;
        calendar.lastClaim = Today().ToString("yyyy-MM-dd");
        TellCalendar(player, ATTP_REWARD, type, calendar, days);
    }

    void Claim(Player& player, PacketReader& request) {
        const int type = request.ReadInt32();
        const int count = request.ReadInt32();
        const int reward = request.ReadInt32();
        Begin(LogOf(player));
        AttendanceLog& log = LogOf(player);
        const XML_GameData_Table& data = Table<XML_GameData_Table>();
        if (type == ATTENDANCE_TYPE_MONTH && reward == 1) {
            ClaimDay(player, ATTENDANCE_TYPE_MONTH, log.month, kMonthDays, data.MonthAttendance(), count);
        } else if (type == ATTENDANCE_TYPE_WEEK && reward == 1) {
            ClaimDay(player, ATTENDANCE_TYPE_WEEK, log.week, kWeekDays, data.WeekAttendance(), count);
        } else if (type == ATTENDANCE_TYPE_KEEP_CONNECT && reward == log.connectionClaims + 1) {
            // The rewards come in turn, each once its time has been spent connected.
            const auto& rows = data.ConnectionRewards();
            const auto row = std::ranges::find(rows, reward, &XML_GameData_attendance::index);
            if (row == rows.end() || SecondsToday(player) < row->time * 60) return;
            Pay(player, rows, reward);
            ++log.connectionClaims;
            TellConnection(player, ATTP_REWARD);
        }
    }

    std::map<Player*, double> arrivals_;  // when each stay was last counted
};

const Registration<Attendance> kAttendance;

}  // namespace

void GiveConnectionTime(const GameServer& server, Character& character, int seconds) {
    AttendanceLog& log = character.records.Get<AttendanceLog>();
    log.connectionDay = DayOf(server.Now()).ToString("yyyy-MM-dd");
    log.secondsBefore = seconds;
}

int MonthDaysClaimed(Character& character) {
    return character.records.Get<AttendanceLog>().month.claims;
}

int WeekDaysClaimed(Character& character) {
    return character.records.Get<AttendanceLog>().week.claims;
}

int ConnectionRewardsClaimed(Character& character) {
    return character.records.Get<AttendanceLog>().connectionClaims;
}

}  // namespace halcyra::sandbox
