// Signs the player in with a Google, Facebook or guest account, which yields the id for the lobby login.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/sign_in.h"
#include "engine/scene/component.h"

namespace halcyra {

class SignInManager : public Component {
public:
    enum class E_LOGIN_TYPE { E_GOOGLE = 1, E_FACEBOOK = 2, E_ANONYMOUS = 3 };

    // The setting that remembers a provider sign-in: "GOOGLE" or "FACEBOOK".
    static constexpr std::string_view kLoginTypeKey = "LOGIN_TYPE";

    static inline Ref<SignInManager> instance;

    // Wait while `isRunningLogin` is set, and then read `userID`: it is empty when the sign-in failed.
    void SignIn(E_LOGIN_TYPE loginType);
    std::string userID() const { return isPlatformLogin ? userID_ : ""; }
    // Signs out of the providers, and forgets the account and its kind.
    void LogOut();
    // Signs out of the platform's account service alone.
    void SignOut();

    // Places at which the game could report to analytics. None reports anything.
    static void FirstCreateChar() {}
    static void AnalyticsEventBuyItem() {}
    static void AnalyticsEventDungeonStart(std::string_view /*dungeonName*/) {}
    static void AnalyticsEventDungeonClear(std::string_view /*dungeonName*/, int /*clearType*/) {}

    bool isRunningLogin = false;
    bool isPlatformLogin = false;
    std::string authErrorMessage;

private:
    void OnCreate() override;

    Routine RunSignIn(E_LOGIN_TYPE loginType);
    // Each leaves a credential when it succeeds.
    Routine SignInWithGoogle();
    Routine SignInWithFacebook();
    void SignInToPlatform();

    void OnAuthenticationFinished(const GoogleProvider::Result& result);
    void InitFacebookCallback();
    void AuthCallback();
    void OnAccountFinished(const std::optional<AccountService::Account>& account);

    std::string userID_;
    // It and the two tokens are secrets: they go to the account service and nowhere else.
    std::optional<AccountService::Credential> credential_;
    std::string faceBookToken_;
    std::string googleIDToken_;

    std::optional<GoogleProvider::Configuration> configuration_;
    bool googleLoginComplete_ = false;
    bool googleLoginCancel_ = false;
    bool isFaceBookInit_ = false;
    bool isFaceBookAuth_ = false;
    bool isFaceBookLogin_ = false;
};

}  // namespace halcyra
