#include "engine/platform/client_config.h"

#include "base/describe.h"
#include "base/error.h"
#include "base/files.h"

namespace halcyra {

void ClientConfig::Describe(Type<ClientConfig>& type) {
    type.Field("status-service", &ClientConfig::statusService);
    type.Field("content-server", &ClientConfig::contentServer);
    type.Field("default-content-base", &ClientConfig::defaultContentBase);
    type.Field("default-lobby-address", &ClientConfig::defaultLobbyAddress);
    type.Field("lobby-override", &ClientConfig::lobbyOverride);
    type.Field("public-address-lookup", &ClientConfig::publicAddressLookup);
    type.Field("office-address", &ClientConfig::officeAddress);
    type.Field("store-page", &ClientConfig::storePage);
    type.Field("customer-service", &ClientConfig::customerService);
    type.Field("policy-server", &ClientConfig::policyServer);
    type.Field("google-web-client-id", &ClientConfig::googleWebClientId);
    type.Field("account-id", &ClientConfig::accountId);
    type.Field("account-credential", &ClientConfig::accountCredential);
    type.Field("cache-limit-kilobytes", &ClientConfig::cacheLimitKilobytes);
    type.Field("class-tree-screen", &ClientConfig::classTreeScreen);
}

ClientConfig ClientConfig::Parse(std::string_view text, std::string_view file) {
    ClientConfig config;
    int lineNumber = 0;
    for (const std::string& written : Split(text, '\n')) {
        ++lineNumber;
        const std::string_view line = Trim(written);
        if (line.empty() || line.starts_with('#')) continue;

        // Messages quote no value: it may be the credential.
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos) throw Error::At(file, lineNumber, "expected \"key = value\"");
        const std::string key(Trim(line.substr(0, equals)));
        const FieldInfo* field = TypeOf<ClientConfig>().FindField(key);
        if (!field) throw Error::At(file, lineNumber, "there is no setting \"" + key + "\"");
        if (!field->type->parse(field->In(static_cast<void*>(&config)), Trim(line.substr(equals + 1)))) {
            throw Error::At(file, lineNumber, "the value of \"" + key + "\" has the wrong form");
        }
    }
    return config;
}

ClientConfig ClientConfig::Load(const std::filesystem::path& file) {
    return Parse(ReadTextFile(file), file.string());
}

}  // namespace halcyra
