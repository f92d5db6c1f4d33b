// The root of the in-game HUD: its buttons, modes, clocks, floating numbers, tap targeting, drop feed and news marks.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "ui/hud/damage_text_type.h"
#include "ui/hud/ui_damage_text_item.h"
#include "ui/shell/touch_effects.h"
#include "ui/shell/ui_type.h"
#include "world/object_data.h"

namespace halcyra {

class Grid;
class ItemData;
class Label;
class PositionTween;
class Sprite;
class Tween;
class UICastleIngame;
class UIDropItem;
class UIGameStick;
class UIRader;
class UIRaidSearchingBtn;
class UISignatureSlot;
namespace TXGameTable {
struct XML_Map;
}

// The colours of a map's name inside a safe zone, and outside.
inline constexpr Color kSafeZoneColor = Color::FromBytes(175, 255, 247);
inline constexpr Color kDangerZoneColor = Color::FromBytes(255, 59, 59);

class UIGame : public TouchEffects<> {
public:
    enum class UISTATE { NONE, SINGLE, CASTLE, RAID, GUILD_RAID, WORLDBOSS };

    // From the first map after a login until the logout.
    static inline Ref<UIGame> instance;

    static void Describe(Type<UIGame>& type);

    // --- The root (ui_game.cpp) ---

    // Plays the title of that map, or of the player's.
    void LoadMapLabel(Row<XML_Map> mapinfo);
    void Endmapinfo();
    void OnRecvMapName(const std::string& name);
    void SetShadowStoreBtn(bool isCheck);
    void OnRaid_MatchStart(int raidIndex);
    void ReleaseDrag();
    void showUIActive(bool check);
    static void CreateGradeUp(int currGrade);
    // Atlases are names. Both answer with the first of `ArrAtlas` when none fits.
    std::string GetAtlas(std::string_view atlasname) const;
    std::string GetAtlasOfSprite(std::string_view spriteName) const;

    Ref<Node> root;  // holds the main menu
    Ref<Node> padUI;
    Ref<Node> ingameUI;
    Ref<UIGameStick> uiStick;
    Ref<UISignatureSlot> sigSkillSlot;
    Ref<UIRaidSearchingBtn> Raid_button;
    Ref<Sprite> mapLoadSpr;
    Ref<Label> mapName;
    Ref<Node> minimapRoot;
    Ref<Sprite> minimapSprite;
    Ref<Node> playerDirection;
    Ref<Sprite> cameraoptionicon;
    Ref<Sprite> pkicon;
    std::vector<std::string> ArrAtlas;

    // Other classes drive these.
    Ref<Node> Black_BG;
    Ref<Node> nuclearMsg;
    Ref<Node> pkwarningEffect;
    Ref<Node> raidMsgRoot;
    Ref<Node> newConnectRewardObj;
    Ref<Node> dungeonInfoUI;
    Ref<Label> dungeonInfoText;
    Ref<Label> GmLabel;
    Ref<Label> AutoMoveDesc;
    Ref<Label> targetNameTagLable;

    bool isPlayRaid = false;
    int itemOverUsingCount = 0;
    // The arena's opponents can be refreshed once a minute, however often its window is opened.
    bool isPvpRefreshClick = false;
    float pvpRefreshDelay = 0;

    // --- Buttons (buttons.cpp) ---

    void ClickWorldMap();
    void ClickMapInfo();
    void ClickOpenMenu();
    void ClickOpenConnectReward();
    void ClickOpenStore();
    void ClickOpenInventory();
    void ClickOpenMail();
    void ClickOpenQuest();
    void ClickOpenChat();
    void ClickOpenPopupItemReceive();
    void ClickOpenFriend();
    void ClickMiniMap();
    void OpenPvp();
    void OpenGuildBuffStore();
    void OpenPlayingBoard();
    void OpenParty();
    void OpenMyStatus();
    void OnClickTimeDungeon();
    void ClickExitCastleBtn();
    void ExitCastle();
    void OutGuildRaid();
    void EnterEvent();
    void OnClickMoveWorldBossNPC();
    void ClickShadowStoreBtn();
    void OnRaid_Cancel();
    void changeCameraOption();
    void ClickForum();
    // Slides the forum's icon and the side panel away, or back.
    void ClickSideArrow();
    void ChangeTransPosIcon();

    // Offers what can be done with another player.
    void OpenPlayerPopup(const ObjectData& player);
    void OnClose_PartyButton();

    Ref<Node> goPopup_Player;
    int m_TouchID = 0;  // the popup's player

    // --- Auto battle and modes (modes.cpp) ---

    void SetAutoBtn(bool check);
    void ClickAutoBtn();
    void ReleaseAutoBtn();

    void TutorialStart();
    void TurorialEnd();
    void SingleDungeonStart();
    void SingleDungeonEnd();
    void OpenCastleUI(int castle_id);
    void CloseCastleUI();
    void OpenWorldBossUI();
    void CloseWorldBossUI();
    void OpenBlindUI();
    void CloseBlindUI();
    // The layout of the open field, which every map's own layout starts from: the parts that a dungeon, a siege or a
    // world boss hides are shown and their panels closed. The mode's clock is left to its owner.
    void RestoreFieldLayout();

    UISTATE curUIState = UISTATE::NONE;
    int curcastle_id = 0;
    Ref<Node> autoBtnObj;
    Ref<Node> autoOn;
    Ref<Node> guildRaidBtnRoot;
    Ref<UICastleIngame> ingameCastleUI;
    Ref<Node> worldBossUI;
    Ref<Node> worldBossUI2;
    Ref<Node> blindTexture;
    std::vector<Ref<Node>> arrTutorialHideUI;
    std::vector<Ref<Node>> arrSingleHideUI;
    std::vector<Ref<Node>> castleHideUI;
    std::vector<Ref<Node>> worldBossHideUI;
    std::vector<Ref<Node>> worldBossHideUI2;
    std::vector<Ref<Node>> BlinduiObjs;

    // --- Floating numbers (damage_numbers.cpp) ---

    // Shows those numbers of a hit that concern the player.
    void ShowDamage(const ObjectData::DamageInfo& hit);
    // For an object without an anchor this only makes the anchor.
    void AddText(int oid, int value, DAMAGETEXTTYPE type, bool isPlayer, std::string_view attacktype = {});
    void AddTextRoot(const ObjectData& data);
    void RemoveTextRoot(int oid);
    void ClearText();
    void AddExpLabel(int value);

    // --- Loot and levels (feeds.cpp) ---

    void AddDropItem(const Shared<ItemData>& data);
    void ShowLevelUP(int level);
    // Between a new level and the opening of its show.
    bool LevelUpShowIsDue() const;

    // --- News marks (new_marks.cpp) ---

    // Marks every top-menu button whose name contains `btnName`.
    void OnRecvNewInfo(const std::string& btnName, bool check, bool effect);
    // Notes whether a screen of the main menu has news.
    void UIMenuNewInfo(UI_TYPE type, bool check, bool effect);
    void SkillCheck(bool isEffect);
    void AchieveCheck();
    void GuardianCollectionNewLoad();
    void GuardianCollectionNewCheck();
    void OpenCollectionResult();

    Ref<Node> TopMenu;
    OrderedMap<UI_TYPE, bool> UiMenuNewList;
    // Guardian collections: the complete ones, those that the book has yet to show, and those still owed a popup.
    std::vector<int> orginIndexList;
    std::vector<int> newCollectionList;
    std::vector<int> CollectionResultList;

private:
    struct TextObj {
        Ref<UIDamageTextItem> obj;
        float lifeTime = 0;
    };

    static void DescribeButtons(Type<UIGame>& type);
    static void DescribeModes(Type<UIGame>& type);

    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void Update() override;
    void LateUpdate() override;

    void ShowPlayerState();
    void PlaceMapTitle();
    void KeepMapTitleOffTheLevelShow();
    void PlaceCalls();
    void LayMapButtons();

    // clocks.cpp
    void RunShadowStoreClock(DateTime now);
    void RunEventClock();
    void RunWorldBossClock(DateTime now);
    void RunPvpRefreshLock();

    // tap_targeting.cpp
    void _CheckTargetInfo();

    void FillTextRing();
    void AgeTexts();
    void KeepNumbersClear();
    void Retire(UIDamageTextItem& item);

    void FillDropFeed();
    void RunDropFeed();
    void startLevleupUI();

    Ref<Node> shadowStoreBtn;
    Ref<Label> shadowStore_timeLabel;
    Ref<Label> eventLabel;
    Ref<Node> worldBossIcon;
    Ref<Label> worldBossTimeLabel;
    Ref<Sprite> sideArrow_;
    Vec3 mapTitleHome_{0};
    // The map's title stood aside for a level-up show, and comes back once the show has ended.
    bool mapTitleWaits_ = false;
    Vec3 callsHome_{0};
    // The minimap's buttons: a column beside the radar, a line under the map's name where the radar is off.
    Ref<Grid> mapButtons_;
    Ref<UIRader> radar_;
    Vec3 mapButtonsHome_{0};
    std::optional<bool> mapButtonsBeside_;
    Ref<Sprite> worldBossMarkIcon_;
    Ref<Label> worldBossMarkLabel_;
    Ref<Label> worldBossMarkTime_;
    // Whether the plate has been laid out with the count; none before the first time.
    std::optional<bool> worldBossMarkTimeShown_;
    std::vector<Ref<PositionTween>> sideSlides_;
    bool isSideAway_ = false;

    Ref<Node> objectInfoUI;
    Ref<Node> DamageTextRoot;
    Ref<DamageTextRootClass> anchorOriginal_;
    std::vector<TextObj> damageTextList_;
    size_t textnum = 0;
    std::map<int, Ref<DamageTextRootClass>> textRootList;
    Ref<Grid> ExpLabelGrid;
    std::vector<Ref<Label>> ExpTexts;
    size_t curExpLabelindex = 0;

    Ref<Node> DropItemSlot;
    std::deque<Shared<ItemData>> dropList;
    std::vector<Ref<UIDropItem>> dropitemPool;
    size_t dropcount = 0;
    float currCooltime = 0;
};

}  // namespace halcyra
