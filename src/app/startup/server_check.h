// Asks the status service whether this client may play now. The patcher and the reconnect apply the same tests.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/routine.h"

namespace halcyra {

struct inspectInfoResult {
    static constexpr int kInMaintenance = 1;

    int Idx = 0;
    std::string description;
    int status = 0;
    std::string st_date;
    std::string ed_date;
    std::string app_and_version;
    std::string app_ios_version;
    std::string file_and_version;
    std::string file_ios_version;
};

struct ServerInfoResult {
    int Idx = 0;
    int ServerIdx = 0;
    std::string Name;
    int Status = 0;
};

// The maintenance and version record.
struct ServerCheckResult {
    inspectInfoResult inspectInfo;
    std::vector<ServerInfoResult> serverInfo;

    static std::optional<ServerCheckResult> Parse(std::string_view json);
    // The notice and, on a second line, its start and end.
    std::string MaintenanceText() const;
};

enum class ServerVerdict {
    Unreachable,  // a network or HTTP error
    NoRecord,     // an empty answer, which holds nobody back
    Unreadable,
    Maintenance,
    TooOld,
    Open,
};

struct ServerStatus {
    ServerVerdict verdict = ServerVerdict::Unreachable;
    ServerCheckResult record;
    std::string errorText;
};

// Maintenance, TooOld or Open; Unreadable when a version is not four numbers.
ServerVerdict JudgeRecord(const ServerCheckResult& record, std::string_view applicationVersion);

// Await it inline: `ServerStatus status; co_await CheckServer(&status);`. From the office, any record is Open.
Routine CheckServer(ServerStatus* status);

}  // namespace halcyra
