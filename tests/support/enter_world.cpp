/*
 * Takes a driven client from wherever its start-up stands to a player in the world. EnterWorld
 * sets the order: it reaches the connect page, prepares the sandbox's character and the client's
 * settings there, and only then connects and starts the game. Progress is judged by what the
 * driver sees on the screen and by what the client's managers hold.
 */
#include "support/enter_world.h"

#include "sandbox/features/inventory.h"
#include "sandbox/features/quests.h"

#include "app/halcyra_manager.h"
#include "data/records/account_manager.h"
#include "engine/platform/settings.h"
#include "support/driver.h"
#include "world/object_manager.h"

namespace halcyra::test {
namespace {

// The button alone is not enough: the page counts as reached once the account also has servers to
// connect to.
bool HasServerList(const Driver& game) {
    return game.Sees("Connect/ConnectButton") && !AccountManager::instance->gameserverList.empty();
}

void CreateCharacter(Driver& game) {
    game.Tap("NewCharacter");
    game.Tap("다음");
    game.Tap("캐릭터 생성");
    game.Tap("NameInput");
    game.Type(Format("모험가{0}", AccountManager::instance->userUID));
    game.Tap("ConfirmName");
}

}  // namespace

// Each pass answers one screen and looks again, so the screens may come in any order or not at
// all; a client already on the page returns without a tap.
void ReachConnectPage(Driver& game) {
    const auto isAsked = [&] { return game.Sees("ConsentBox") || game.Sees("SignIn/Guest") || game.Sees("Agree"); };
    while (true) {
        game.WaitUntil([&] { return HasServerList(game) || isAsked(); }, "the next step of the start-up");
        if (HasServerList(game)) return;
        if (game.Sees("ConsentBox")) {
            game.Tap("Download");
        } else if (game.Sees("SignIn/Guest")) {
            game.Tap("SignIn/Guest");
        } else {
            for (const char* step : {"Service", "Privacy", "Agree"}) game.Tap(step);
        }
    }
}

void AddHero(Driver& game, const Hero& hero) {
    sandbox::Sandbox& servers = game.Servers();
    if (servers.roster.Find(hero.name)) return;
    sandbox::Character& character =
        servers.game.CreateCharacter(AccountManager::instance->userUID, hero.name, hero.pcClass);
    character.level = hero.level;
    if (!hero.hasQuests) sandbox::SkipQuests(character);
    // The list proposes the character that was played last.
    character.lastLogin = servers.game.WireNow();
    // Runs after the level is set, because prepare may read it, as ParseHero's does for the skill
    // points.
    if (hero.prepare) hero.prepare(character);
}

void WaitUntilInWorld(Driver& game) {
    game.WaitUntil([] { return HalcyraManager::instance->IsInWorld(); }, "the world");
}

namespace {

// The key and the value under which the reward centre stores the day on which it was hidden.
void HideRewardCentreToday(Driver& game) {
    // The day is the server's, which a stepped clock can carry away from the machine's; 11 June is
    // stored as 611.
    const DateTime today = game.Servers().game.Now();
    Settings::instance->SetInt("oneDayShowTime", today.Month() * 100 + today.Day());
}

}  // namespace

void EnterWorld(Driver& game, const std::optional<Hero>& hero) {
    ReachConnectPage(game);
    // Comes before the tap on the connect button, so that the character exists when the client
    // asks for its list.
    if (hero) AddHero(game, *hero);
    if (!hero || !hero->opensRewardCentre) HideRewardCentreToday(game);
    game.Tap("Connect/ConnectButton");
    game.WaitFor("게임 시작");
    if (ObjectManager::instance->GetAllMyPlayer().empty()) {
        CreateCharacter(game);
    } else {
        game.Tap("게임 시작");
    }
    WaitUntilInWorld(game);
}

void DropStarterCard(sandbox::Character& character) {
    std::erase_if(character.items,
                  [](const sandbox::Item& item) { return item.index == sandbox::kStarterGuardianCard; });
}

// A class not named here gets 501.
int BasicAttackOf(int pcClass) {
    switch (pcClass) {
        case PC_EXILESS: return 101;
        case PC_LANCER: return 201;
        case PC_GUNNER: return 301;
        case PC_EDGEWALKER: return 401;
        default: return 501;
    }
}

}  // namespace halcyra::test
