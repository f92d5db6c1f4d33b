/*
 * Runs SignInManager against scripted services and watches whether a login is running, which user
 * ID it holds, and which login type Settings remembers. A scripted service has to be installed
 * through Use before the sign-in that needs it.
 */
#include "app/sign_in_manager.h"
#include "data/records/account_manager.h"
#include "engine/platform/platform.h"
#include "engine/platform/settings.h"
#include "support/core/engine_test.h"

namespace halcyra::test {
namespace {

using enum SignInManager::E_LOGIN_TYPE;

// Keeps the callback instead of answering, so the test picks the moment. Until a sign-in has set
// it, answer is empty and calling it would throw.
struct ScriptedGoogle : GoogleProvider {
    void SignIn(const Configuration&, std::function<void(const Result&)> done) override { answer = std::move(done); }
    std::function<void(const Result&)> answer;
};

struct ScriptedFacebook : FacebookProvider {
    bool IsInitialised() const override { return true; }
    std::optional<std::string> AccessToken() const override { return token; }
    std::optional<std::string> token;
};

// Accepts every credential within the call and puts the token into the user ID, which shows that
// the token arrived.
struct TrustingAccounts : AccountService {
    void SignIn(const Credential& credential, Done done) override { done(Account{"owner of " + credential.token}); }
};

class SignInTest : public EngineTest {
protected:
    template <class Scripted, class Service>
    static Scripted& Use(std::unique_ptr<Service>& service) {
        // This destroys the service that was there, so references to it end here; the returned one
        // lasts until the next replacement.
        service = std::make_unique<Scripted>();
        return static_cast<Scripted&>(*service);
    }
    static std::string Remembered() { return Settings::instance->GetString("LOGIN_TYPE"); }

    Platform& platform = *Platform::instance;
    Ref<SignInManager> manager = Node::Create("SignIn")->Add<SignInManager>();
};

TEST_F(SignInTest, AfterALogoutAFailedSignInDoesNotGoOnAsTheEarlierAccount) {
    manager->SignIn(E_ANONYMOUS);
    EXPECT_NE(manager->userID(), "");
    EXPECT_EQ(AccountManager::instance->loginType, ALT_GUEST);
    EXPECT_EQ(Remembered(), "");

    manager->LogOut();
    for (const auto unavailable : {E_GOOGLE, E_FACEBOOK}) {
        manager->SignIn(unavailable);
        EXPECT_FALSE(manager->isRunningLogin);
        EXPECT_EQ(manager->userID(), "");
    }
}

TEST_F(SignInTest, GoogleIsRememberedOnceItHasGivenAToken) {
    auto& google = Use<ScriptedGoogle>(platform.google);
    const auto signIn = [&](const GoogleProvider::Result& result) {
        manager->SignIn(E_GOOGLE);
        // Twenty seconds pass without an answer and the Google login still waits; the ten-second
        // limit below is Facebook's.
        RunFor(20);
        EXPECT_TRUE(manager->isRunningLogin);
        google.answer(result);
        Step();
        EXPECT_FALSE(manager->isRunningLogin);
        return Remembered() + ", " + manager->userID();
    };
    EXPECT_EQ(signIn({.idToken = "t"}), "GOOGLE, ") << "the account service refuses it";
    // The cancelled try also clears the GOOGLE that the one before had stored.
    EXPECT_EQ(signIn({.isCancelled = true}), ", ");
    Use<TrustingAccounts>(platform.accounts);
    EXPECT_EQ(signIn({}), ", ");
    EXPECT_EQ(signIn({.idToken = "t"}), "GOOGLE, owner of t");
}

TEST_F(SignInTest, ACancelledFacebookLoginFailsAfterTenSeconds) {
    auto& facebook = Use<ScriptedFacebook>(platform.facebook);
    Use<TrustingAccounts>(platform.accounts);
    Settings::instance->SetString("LOGIN_TYPE", "FACEBOOK");
    manager->SignIn(E_FACEBOOK);
    RunFor(9.9);
    EXPECT_TRUE(manager->isRunningLogin);
    RunFor(0.2);
    EXPECT_FALSE(manager->isRunningLogin);
    EXPECT_EQ(Remembered(), "");

    // With a token at hand the login ends within the call, so no step is needed.
    facebook.token = "t";
    manager->SignIn(E_FACEBOOK);
    EXPECT_EQ(manager->userID(), "owner of t");
    EXPECT_EQ(Remembered(), "FACEBOOK");
}

}  // namespace
}  // namespace halcyra::test
