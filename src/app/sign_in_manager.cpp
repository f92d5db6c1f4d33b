/*
 * Signs in in two stages: Google or Facebook yields a credential, and the account service turns
 * it, or a guest request, into an account id. RunSignIn drives both stages as a routine and waits
 * on flags that the providers' callbacks set. `isRunningLogin` stays set until the account service
 * has answered or the provider stage has failed, and callers read the result after that.
 */
#include "app/sign_in_manager.h"

#include "data/records/account_manager.h"
#include "engine/platform/platform.h"
#include "engine/platform/settings.h"

namespace halcyra {
namespace {

using Provider = AccountService::Credential::Provider;

// Applies to each wait separately. Initialising and logging in can thus take about 20 seconds
// together.
constexpr float kFacebookSeconds = 10;

// A service may answer after the manager is gone.
template <class... Arguments>
auto Completion(Ref<SignInManager> manager, void (SignInManager::*method)(Arguments...)) {
    return [manager, method](Arguments... arguments) {
        if (manager) (*manager.*method)(arguments...);
    };
}

// The flag is held by reference and read again until the wait ends, so it must outlive the wait,
// as a member does. A wait begun at second 100 ends when the flag is set or once second 110 has
// passed. The caller tests the flag afterwards to tell the two apart.
Wait FacebookAnswer(const bool& hasAnswered) {
    const double deadline = Time::Now() + kFacebookSeconds;
    return Until([&hasAnswered, deadline] { return hasAnswered || Time::Now() > deadline; });
}

// The server-select screen repeats a stored sign-in when it starts, so removing the key makes it
// offer the choice instead.
void ForgetLoginType() {
    Settings::instance->Remove(SignInManager::kLoginTypeKey);
}

void ReportAuthError(std::string message) {
    Platform::instance->analytics->Send("Auth Error", {{"Message", std::move(message)}});
}

}  // namespace

HALCYRA_COMPONENT(SignInManager);

void SignInManager::OnCreate() {
    instance = this;
    GetNode().KeepAcrossScenes();
}

void SignInManager::SignIn(E_LOGIN_TYPE loginType) {
    RestartRoutine("SignIn", RunSignIn(loginType));
}

void SignInManager::LogOut() {
    // The exchange clears the flag while testing its old value, so a second call does not log out
    // of Facebook again.
    if (std::exchange(isFaceBookLogin_, false)) Platform::instance->facebook->LogOut();
    // Filled only by SignInWithGoogle, so Google is left alone when it has not been used.
    if (configuration_) Platform::instance->google->SignOut();
    ForgetLoginType();
    // Otherwise a later sign-in that fails would go on as this account.
    isPlatformLogin = false;
    userID_.clear();
}

void SignInManager::SignOut() {
    // The account id stays readable through userID(); LogOut is what clears it.
    if (isPlatformLogin) Platform::instance->accounts->SignOut();
}

Routine SignInManager::RunSignIn(E_LOGIN_TYPE loginType) {
    Platform::instance->analytics->Send("Try_Login");
    authErrorMessage.clear();
    isRunningLogin = true;
    // A credential left from an earlier sign-in would turn a guest sign-in into that account, and
    // would let a failed provider login go on as if it had succeeded.
    credential_.reset();

    if (loginType == E_LOGIN_TYPE::E_GOOGLE) {
        AccountManager::instance->loginType = ALT_GOOGLE;
        co_await SignInWithGoogle();
    } else if (loginType == E_LOGIN_TYPE::E_FACEBOOK) {
        AccountManager::instance->loginType = ALT_FACEBOOK;
        co_await SignInWithFacebook();
    } else {
        if (loginType == E_LOGIN_TYPE::E_ANONYMOUS) AccountManager::instance->loginType = ALT_GUEST;
        co_return SignInToPlatform();
    }
    // From here OnAccountFinished clears `isRunningLogin`. Without a credential it is never
    // called, so the flag is cleared below.
    if (credential_) co_return SignInToPlatform();
    isRunningLogin = false;
}

Routine SignInManager::SignInWithGoogle() {
    configuration_ = {Platform::instance->config.googleWebClientId, /*requestIdToken=*/true, /*requestAuthCode=*/true};
    googleIDToken_.clear();
    // The flags are reset before the request, so that an answer arriving during the call is not
    // wiped out.
    googleLoginCancel_ = false;
    googleLoginComplete_ = false;
    Platform::instance->google->SignIn(*configuration_, Completion(this, &SignInManager::OnAuthenticationFinished));
    co_await Until([this] { return googleLoginComplete_; });

    if (googleLoginCancel_) co_return ForgetLoginType();
    if (googleIDToken_.empty()) {
        ReportAuthError("onestore GoogleID=NULL");
        co_return ForgetLoginType();
    }
    credential_ = {Provider::Google, googleIDToken_};
    Settings::instance->SetString(kLoginTypeKey, "GOOGLE");
}

Routine SignInManager::SignInWithFacebook() {
    FacebookProvider& facebook = *Platform::instance->facebook;
    // Despite its name, this flag says that the initialisation has answered, whether well or
    // badly. isFaceBookInit_ holds the outcome.
    isFaceBookAuth_ = false;
    if (facebook.IsInitialised()) {
        // Calling the callback directly sets the same flags, so the wait below works for both
        // branches.
        InitFacebookCallback();
    } else {
        facebook.Initialise(Completion(this, &SignInManager::InitFacebookCallback));
    }
    co_await FacebookAnswer(isFaceBookAuth_);
    if (!isFaceBookAuth_) co_return ForgetLoginType();
    if (!isFaceBookInit_) co_return;

    isFaceBookLogin_ = false;
    facebook.LogIn({"public_profile", "email"}, Completion(this, &SignInManager::AuthCallback));
    co_await FacebookAnswer(isFaceBookLogin_);
    if (!isFaceBookLogin_) co_return ForgetLoginType();
    if (faceBookToken_.empty()) {
        facebook.LogOut();
        isFaceBookLogin_ = false;
        co_return ForgetLoginType();
    }
    credential_ = {Provider::Facebook, faceBookToken_};
    Settings::instance->SetString(kLoginTypeKey, "FACEBOOK");
}

void SignInManager::SignInToPlatform() {
    const auto done = Completion(this, &SignInManager::OnAccountFinished);
    // The absence of a credential is what selects the guest account.
    if (credential_) {
        Platform::instance->accounts->SignIn(*credential_, done);
    } else {
        Platform::instance->accounts->SignInAsGuest(done);
    }
}

void SignInManager::OnAuthenticationFinished(const GoogleProvider::Result& result) {
    if (!result.errors.empty()) ReportAuthError(result.errors.front());
    // An error counts as a cancelled login, so the token is not taken and SignInWithGoogle forgets
    // the login type.
    googleLoginCancel_ = result.isCancelled || !result.errors.empty();
    if (!googleLoginCancel_) googleIDToken_ = result.idToken;
    // Set last, because it releases SignInWithGoogle, which then reads the cancel flag and the
    // token.
    googleLoginComplete_ = true;
}

void SignInManager::InitFacebookCallback() {
    isFaceBookInit_ = Platform::instance->facebook->IsInitialised();
    if (isFaceBookInit_) Platform::instance->facebook->ReportActivation();
    isFaceBookAuth_ = true;
}

void SignInManager::AuthCallback() {
    const auto token = Platform::instance->facebook->AccessToken();
    // Without a token the flag stays unset, and SignInWithFacebook gives up at its deadline.
    if (!token) return;
    faceBookToken_ = *token;
    isFaceBookLogin_ = true;
}

void SignInManager::OnAccountFinished(const std::optional<AccountService::Account>& account) {
    if (account) {
        isPlatformLogin = true;
        userID_ = account->userId;
        AccountManager::instance->LastSignInTime = account->lastSignIn;
        AccountManager::instance->CreationTime = account->created;
    }
    // Cleared for success and failure alike, and only after the account's fields are filled, since
    // the waiting screen reads userID() next.
    isRunningLogin = false;
}

}  // namespace halcyra
