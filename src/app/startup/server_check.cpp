/*
 * Fetches the status service's record and reduces it to one verdict. CheckServer makes the
 * request, ServerCheckResult::Parse turns the body into a record, and JudgeRecord weighs
 * maintenance before versions. LookUpOffice can override that judgement, but only once a record
 * has been read. Missing fields become 0 or empty text during parsing, so their effect shows in
 * the verdict and not as a parse error.
 */
#include "app/startup/server_check.h"

#include "base/date_time.h"
#include "base/log.h"
#include "base/numbers.h"
#include "engine/platform/http.h"
#include "engine/platform/json.h"
#include "engine/platform/platform.h"

namespace halcyra {
namespace {

// The first two of a version's four numbers are not compared.
struct Version {
    int generation = 0;
    int build = 0;
};

std::optional<Version> ParseVersion(std::string_view text) {
    const std::vector<std::string> parts = Split(text, '.');
    if (parts.size() < 4) return std::nullopt;
    const auto generation = ParseNumber<int>(parts[2]);
    const auto build = ParseNumber<int>(parts[3]);
    if (!generation || !build) return std::nullopt;
    return Version{*generation, *build};
}

// A missing or non-integer field reads as 0, so an absent status does not count as maintenance.
int Number(const Json& value) {
    return value.AsInt().value_or(0);
}

// A missing version becomes empty text, which ParseVersion rejects, so JudgeRecord answers
// Unreadable.
std::string Text(const Json& value) {
    return value.AsString().value_or("");
}

inspectInfoResult ReadInspectInfo(const Json& block) {
    return {.Idx = Number(block["Idx"]),
            .description = Text(block["description"]),
            .status = Number(block["status"]),
            .st_date = Text(block["st_date"]),
            .ed_date = Text(block["ed_date"]),
            .app_and_version = Text(block["app_and_version"]),
            .app_ios_version = Text(block["app_ios_version"]),
            .file_and_version = Text(block["file_and_version"]),
            .file_ios_version = Text(block["file_ios_version"])};
}

// A date that cannot be read is no reason to withhold the notice.
std::string ShownDate(const std::string& written) {
    const auto date = DateTime::Parse(written);
    return date ? date->ToString("yyyy/MM/dd HH:mm") : written;
}

// Leaves *isOffice untouched when either address is not configured, so the caller has to set it to
// false first. A failed lookup counts as being outside the office.
Routine LookUpOffice(bool* isOffice) {
    const ClientConfig& config = Platform::instance->config;
    if (config.officeAddress.empty() || config.publicAddressLookup.empty()) co_return;
    const HttpRequest lookUp = HttpRequest::Get(config.publicAddressLookup);
    co_await Until([&] { return lookUp.IsDone(); });
    *isOffice = !lookUp.Failed() && Trim(lookUp.Body()) == config.officeAddress;
}

}  // namespace

// Gives nullopt for text that is not JSON or has no inspectInfo object; CheckServer then looks at
// the body to tell an empty answer from an unreadable one.
std::optional<ServerCheckResult> ServerCheckResult::Parse(std::string_view json) {
    const auto root = Json::Parse(json);
    if (!root || !(*root)["inspectInfo"].IsObject()) return std::nullopt;
    ServerCheckResult record{.inspectInfo = ReadInspectInfo((*root)["inspectInfo"])};
    for (const Json& server : (*root)["serverInfo"].Items()) {
        record.serverInfo.push_back(
            {Number(server["Idx"]), Number(server["ServerIdx"]), Text(server["Name"]), Number(server["Status"])});
    }
    return record;
}

std::string ServerCheckResult::MaintenanceText() const {
    return inspectInfo.description + "\n" + ShownDate(inspectInfo.st_date) + "~" + ShownDate(inspectInfo.ed_date);
}

ServerVerdict JudgeRecord(const ServerCheckResult& record, std::string_view applicationVersion) {
    // Comes first, so that maintenance is announced even when a version in the record cannot be
    // read.
    if (record.inspectInfo.status == inspectInfoResult::kInMaintenance) return ServerVerdict::Maintenance;
    const auto wanted = ParseVersion(record.inspectInfo.app_and_version);
    const auto own = ParseVersion(applicationVersion);
    if (!wanted || !own) return ServerVerdict::Unreadable;
    const bool isTooOld = wanted->generation != own->generation || wanted->build > own->build;
    return isTooOld ? ServerVerdict::TooOld : ServerVerdict::Open;
}

// Writes *status once, just before it ends, so the pointer has to stay valid until then. An Open
// verdict from the office still carries the record, whose file_and_version the patch screen needs.
Routine CheckServer(ServerStatus* status) {
    const Platform& platform = *Platform::instance;
    const HttpRequest request = HttpRequest::Get("http://" + platform.config.statusService + "/shop/servercheck");
    co_await Until([&] { return request.IsDone(); });
    if (request.Failed()) {
        *status = {.verdict = ServerVerdict::Unreachable, .errorText = request.ErrorText()};
        co_return;
    }
    LogDebug("{}", request.Body());
    const auto record = ServerCheckResult::Parse(request.Body());
    if (!record) {
        *status = {.verdict = request.Body().empty() ? ServerVerdict::NoRecord : ServerVerdict::Unreadable};
        co_return;
    }
    bool isOffice = false;
    co_await LookUpOffice(&isOffice);
    *status = {isOffice ? ServerVerdict::Open : JudgeRecord(*record, platform.applicationVersion), *record};
}

}  // namespace halcyra
