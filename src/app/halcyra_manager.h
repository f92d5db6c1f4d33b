// The game flow: from sign-in through the character list to the loading of each map. It lives across all scenes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/boxes/ui_forced_warnning.h"
#include "app/game_data_info.h"
#include "base/date_time.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "world/cut_scene.h"

namespace halcyra {

class OrbitRig;
class PlayerData;
struct MapPlan;

class HalcyraManager : public Component {
public:
    enum E_MAINLOGIC_STATE : int {
        E_STATE_NONE,
        E_STATE_LOGO,
        E_STATE_SERVERSELECT,
        E_STATE_CHARSELECT,
        E_STATE_MAINGAME,
        E_STATE_SINGLEMODE,
        E_STATE_TUTORIALMODE,
    };

    // The most gold that a player can hold.
    static constexpr uint64_t MAXMONEY = 2'000'000'000;

    // Empty in a scene that runs by itself.
    static inline Ref<HalcyraManager> instance;
    static void Describe(Type<HalcyraManager>& type);

    // --- States (states.cpp) ---

    E_MAINLOGIC_STATE currentState() const { return currentState_; }
    // Stops the old state's routine and starts the new one's. The present state again does nothing.
    void SetCurrentState(E_MAINLOGIC_STATE state);
    bool isTeleport() const { return isTeleport_; }
    // True loads the player's map afresh.
    void SetTeleport(bool isTeleport);

    // These ask to enter at `currentDundeonLevel`.
    void StartGolddeon() const;
    void StartExpdeon() const;
    void StartDaydeon() const;
    static void CloseSingleMode();

    GameDataInfo gameData;
    int currentDundeonLevel = 0;  // from 0, easy, to 4, hell
    int shadowClassType = 0;      // of the opponent in the shadow dungeon
    bool isEventServer = true;
    bool isTestConfig = false;  // lets administrators past a siege's time checks
    bool isThirdCameraMode = false;

    // --- The server's clock ---

    DateTime GetServerDateTime() const { return Time::LocalNow().AddSeconds(TimeGap); }
    // 0 is Sunday.
    int serverDay() const { return static_cast<int>(GetServerDateTime().DayOfWeek()); }
    // The present moment in the week that siege schedules are written in: Sunday is the first of the month.
    DateTime GetServerCastleDateTime() const;

    double TimeGap = 0;   // seconds that the server is ahead of the device
    DateTime systemTime;  // as of the login, and advanced by game time since

    // --- Signing in and the character list (login.cpp) ---

    void SendLobbyConnect();
    static void callback_LoginLobby();
    void SendGameLogin();
    // Takes the name and the look from the account record. A character that is made enters the world at once.
    void SendNewChar();
    static void SendDeleteChar(int pID);
    static void SendGameEnter();
    void callback_EnterGame();
    // From the world back to the character list.
    void SendReStart();
    void LogOut();
    static void DebugMsg(std::string_view msg);

    // Of the character that last went back to the list.
    std::string restartCharName;
    uint64_t restartCombatPoint = 0;
    // A new character is on its first way in. The opening cut scene clears the one, and its first quest the other.
    bool isFirstConnectGame = false;
    bool isFirstConnect = false;

    // --- Map loading (map_loading.cpp, map_stage.cpp, arrival.cpp) ---

    // Holds the game's packets back, and leaves them held.
    Routine LoadSceneAsync(std::string path, bool add);
    // The map is ready, so that a dungeon's waves may begin. The loading page may still be up.
    bool checkStart() const { return checkStart_; }
    // Nothing of a load is left: neither the loading page nor a cut scene.
    bool IsInWorld() const { return currentState_ >= E_STATE_MAINGAME && !curCoroutine_; }
    // Plays the laboratory map without a server, for developers.
    Routine RunSingleGame();
    void InitUIResources();
    // A revival in town that needs no map loaded, because the town shares the scene, ends on arrival all the same.
    static void FinishTownRevivalInPlace(PlayerData& player, ObjectData& object);

    Shared<SceneLoad> loadingProgress;
    Ref<Node> uiObject;    // the HUD's root
    Ref<Node> goMainMenu;  // the window manager's
    int currMapID = 0;
    bool isCombatArea = false;  // anywhere but in a town
    bool isStartPacketRecv = false;
    bool isReLoading = false;     // the character has come back on another map
    bool firstConnect = true;     // the next load sends the start packet
    bool firstLoadingRes = true;  // and makes the two roots

    // --- Keeping the connection (connection.cpp) ---

    void StartClientPingCheck();
    void StopClientPingCheck() { ClientPingCheckRoutine_.Stop(); }
    // Answers the server's ping.
    static void SetServerPingCount(uint8_t count);
    void StartReconnect();
    // From the character list back to the server list.
    void StartReServerSelet();
    void OpenForcedWarnning(UIForcedWarnning::FORCED_TYPE type);

    uint8_t clientPingCount = 0;  // since the last answer

    // --- Each frame's duties, and the sleep mode (duties.cpp) ---

    bool IsSleepMode() const { return isSleepMode_; }
    void StartSleepMode();
    void StopSleepMode();

    int curWorldBossState = 0;  // 1 to 3 on a world boss's map, 10 to 13 in a time dungeon

    // --- What the device keeps for each character (stored_settings.cpp) ---

    static void SaveUsedSkill();
    static void LoadUsedSkill();
    static void SaveUsedGuardian();
    static void LoadUsedGuardian();
    static void SaveCounterAttack();
    static void LoadCounterAttack();
    static void SaveShowTargetUI();
    static void LoadShowTargetUI();
    static void LoadUsedPotion();
    // Whether the first-visit guide "pk" or "inven" has been seen: 1 or 0.
    static void SaveGuide(std::string_view name);
    static int LoadGuide(std::string_view name);

private:
    enum class Fade { Out, In };

    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void OnQuit() override;

    Routine RunServerSelect();
    void ReloadMap();

    static void callback_ConnectLobby();
    static void SendLobbyLogin();
    void callback_ConnectGame();
    Routine AwaitCharacterList();
    Routine AwaitEntry();
    void callback_G2C_CharacterList();
    void callback_G2C_NewCharacter();
    void callback_G2C_ReCharacterList();
    static Routine LoadCharSelect();
    static void ClearPlayState();
    void LeaveWorld();

    Routine RunMainGame();
    Routine FadeScreen(Fade direction);
    Routine RaiseLoadingPage();
    MapPlan ChooseMap();
    Routine LoadFromBundle(std::string bundleName, std::string scene, bool add);
    Routine LoadMapScenes(MapPlan map);
    Routine AddCutScenes(MapPlan map);
    Routine ExchangeStart();
    Routine AwaitStartAnswer();
    Routine LiftLoadingPage();
    Routine WatchCutScenes(MapPlan map);

    static Routine BuildOwnBody();
    Routine MakeCamera(MapPlan map);
    void AimCamera() const;
    static Routine MakeLight(MapPlan map);
    Routine MakeInterface();

    void AnnounceMap(const MapPlan& map);
    static void WakeInterface(const MapPlan& map);
    void ConfirmTeleport(const MapPlan& map);
    static void MarkMenus();
    void HandOverControls(const MapPlan& map);
    void StandClearOfTownsfolk() const;
    void ShowWorldBossPanel();
    void StartTimeDungeonClock() const;

    Routine ClientPingCheck();
    void OnConnectionLost();
    Routine ServerCheck();
    Routine ReConnectRoutine();
    Routine SignInToLobby();
    Routine RequestAndWait(uint8_t request, uint8_t answer);
    Routine AwaitStep();
    void callback_ReconnectWait() { isReConnectWait_ = true; }
    Routine ResumeOnSameMap();
    void FinishReconnect();
    Routine ReServerSelect();

    bool MustLeaveMap() const;
    void CountIdleTime();

    E_MAINLOGIC_STATE currentState_ = E_STATE_NONE;
    RoutineHandle curCoroutine_;
    bool isTeleport_ = false;
    // Whether this map's load placed the player and turned the camera by a teleport row.
    bool isArrivalByRow_ = false;
    bool checkStart_ = false;
    Ref<OrbitRig> mapCamera_;
    // Loaded with the map and watched once the loading page has gone.
    CutScene openingScene_;
    CutScene entranceScene_;

    RoutineHandle ClientPingCheckRoutine_;
    RoutineHandle currReconnectRoutine_;
    // Waits for the answer to the login, to the character's entry or to the start of a map.
    RoutineHandle answerWaitRoutine_;
    bool isReConnectWait_ = false;

    bool isSleepMode_ = false;
    float sleepTime_ = 0;
    int saveframeRate_ = 0;
    double unspentSeconds_ = 0;
};

}  // namespace halcyra
