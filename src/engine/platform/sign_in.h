// The account providers and the platform's account service. Completions run on the main thread, at once or later.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"

namespace halcyra {

// As it stands, the provider of a platform that has none: every sign-in fails.
class GoogleProvider {
public:
    struct Configuration {
        std::string webClientId;
        bool requestIdToken = false;
        bool requestAuthCode = false;
    };
    struct Result {
        bool isCancelled = false;
        std::vector<std::string> errors;
        std::string idToken;
    };

    virtual ~GoogleProvider() = default;
    virtual void SignIn(const Configuration& configuration, std::function<void(const Result&)> done);
    virtual void SignOut() {}
};

// As it stands, the provider of a platform that has none: it never becomes initialised.
class FacebookProvider {
public:
    virtual ~FacebookProvider() = default;
    virtual bool IsInitialised() const { return false; }
    virtual void Initialise(std::function<void()> done) { done(); }
    virtual void ReportActivation() {}
    virtual void LogIn(const std::vector<std::string>& /*permissions*/, std::function<void()> done) { done(); }
    // Nothing while no user is logged in.
    virtual std::optional<std::string> AccessToken() const { return std::nullopt; }
    virtual void LogOut() {}
};

// As it stands, it knows only this device's guest, whose random id is kept in the settings.
class AccountService {
public:
    struct Credential {
        enum class Provider { Google, Facebook };
        Provider provider;
        std::string token;
    };
    struct Account {
        std::string userId;
        // Both in the device's local time.
        DateTime created;
        DateTime lastSignIn;
    };
    // Is given nothing when the sign-in failed.
    using Done = std::function<void(const std::optional<Account>&)>;

    virtual ~AccountService() = default;
    virtual void SignIn(const Credential& /*credential*/, Done done) { done(std::nullopt); }
    virtual void SignInAsGuest(Done done);
    virtual void SignOut() {}
};

}  // namespace halcyra
