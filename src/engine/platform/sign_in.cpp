/*
 * Fails each Google sign-in at once, and signs a guest in with an id and a creation date kept in
 * the settings.
 */
#include "engine/platform/sign_in.h"

#include "engine/platform/kept_id.h"
#include "engine/platform/settings.h"
#include "engine/scene/game_time.h"

namespace halcyra {

void GoogleProvider::SignIn(const Configuration& /*configuration*/, std::function<void(const Result&)> done) {
    done({.errors = {"Google sign-in is unavailable on this platform"}});
}

void AccountService::SignInAsGuest(Done done) {
    constexpr std::string_view kCreatedKey = "platform.guest.created";
    const DateTime now = Time::LocalNow();
    // Without a readable date the guest counts as created now; writing it back lets later sign-ins
    // find that date.
    const DateTime created = DateTime::Parse(Settings::instance->GetString(kCreatedKey)).value_or(now);
    Settings::instance->SetIdentity(kCreatedKey, created.ToString());
    done(Account{KeptRandomId("platform.guest"), created, now});
}

}  // namespace halcyra
