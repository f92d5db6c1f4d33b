/*
 * Keeps the graphic and system options in two integer arrays indexed by their enums, and
 * translates the values into engine settings through small tables. The constructor only fills the
 * arrays from defaults and the stored settings; InitOption then passes the loaded values through
 * the setters, so Graphics, Window and Settings must exist by then. A setter applies a value it
 * knows and hands it to Store, which records it and saves at once. The getters serve the raw
 * values to the option pages and the game.
 */
#include "presentation/options/option_manager.h"

#include <span>

#include "data/tables/item_table.h"
#include "data/util/resolution.h"
#include "engine/platform/platform.h"
#include "engine/platform/settings.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "engine/ui/sprite.h"
#include "presentation/camera/free_lock_game_camera.h"
#include "ui/hud/ui_game.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

using TXGameTable::XML_Item_Effect;

constexpr const char* kGraphicKey = "GraphicOption";
constexpr const char* kSystemKey = "SystemOption";

// By the option's value.
constexpr int kDroppedTextureLevels[] = {2, 1, 0};
// Values 2 and 3 give the same size, so a fourth step exists here without a higher resolution.
constexpr Vec2 kResolutions[] = {{1280, 720}, {1920, 1080}, {2560, 1440}, {2560, 1440}};
constexpr int kUnitCounts[] = {1, 5, 10, 0};
constexpr int kFrameCaps[] = {20, 30, 45, 0};
constexpr float kSleepSeconds[] = {0, 180, 300, 600};
constexpr float kSightRanges[] = {10, 20, 30, 30};

// The grade is added to this index: grade 2 looks for item 15003.
constexpr int kWeakestHpPotion = 15001;
constexpr int kWeakestMpPotion = 15101;
constexpr float kBlindSight = 1;

// The option's enum position is part of the key, as in "GraphicOption4" for the frame option.
// Reordering an enum would hand stored values to other options.
std::string KeyOf(const char* kind, size_t option) {
    return Platform::instance->device->UniqueId() + kind + std::to_string(option);
}

// Both ends are included.
struct Span {
    int least = 0;
    int most = 0;
};

// The values that each option can take, by its index.
constexpr Span kGraphicSpans[] = {{0, 3}, {0, 3}, {0, 3}, {0, 3}, {0, 3}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {1, 2}};
// In the order of SYSTEMOPTIONINFO. The last span is in metres, so 14 or 31 is refused where 15
// and 30 pass.
constexpr Span kSystemSpans[] = {{0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1},  {0, 3},
                                 {0, 2}, {0, 3}, {0, 2}, {0, 3}, {0, 3}, {0, 1}, {15, 30}};

// What is not stored keeps its value, and so does what lies outside its span: a damaged or foreign store must not
// reach the settings, or index their tables.
void Load(const char* kind, std::span<int> options, std::span<const Span> spans) {
    for (size_t i = 0; i < options.size(); ++i) {
        // The current value is the fallback, so the defaults must be in the array before loading.
        const int stored = Settings::instance->GetInt(KeyOf(kind, i), options[i]);
        if (stored >= spans[i].least && stored <= spans[i].most) options[i] = stored;
    }
}

void Save(const char* kind, std::span<const int> options) {
    for (size_t i = 0; i < options.size(); ++i) Settings::instance->SetInt(KeyOf(kind, i), options[i]);
}

// The first potion of that grade, or else the first of any grade.
Shared<ItemData> ChoosePotion(const PlayerData& player, auto XML_Item_Effect::* recovery, int weakestPotion,
                              int grade) {
    // Grades 0 to 2 name a particular potion. With any other value, such as 3, the first potion
    // with the wanted recovery is taken.
    const bool isKnownGrade = grade >= OptionManager::LOW && grade <= OptionManager::HIGH;
    Shared<ItemData> first;
    for (const auto& [uid, item] : player.itemList) {
        if (item->sub_type != "isc_potion" || !item->item_Effect || ((*item->item_Effect).*recovery).empty()) continue;
        if (isKnownGrade && item->index() == weakestPotion + grade) return item;
        if (!first) first = item;
    }
    // Null when the player carries no potion with that recovery.
    return first;
}

}  // namespace

OptionManager::OptionManager() {
    // Comes before Load, which keeps these values where nothing valid is stored. 1 also lies
    // within the camera's span, which excludes 0.
    GraphicOptionArray.fill(1);
    // Load indexes the spans by option, so an option added to an enum needs its span here before
    // this compiles.
    static_assert(std::size(kGraphicSpans) == CAMERA + 1 && std::size(kSystemSpans) == SIGHTOPTION + 1);
    Load(kGraphicKey, GraphicOptionArray, kGraphicSpans);
    Load(kSystemKey, SystemOptionArray, kSystemSpans);
}

int OptionManager::GetGraphicOption(int option) const {
    return InRange(GraphicOptionArray, option) ? GraphicOptionArray[option] : 0;
}

int OptionManager::GetSystemOption(int option) const {
    return InRange(SystemOptionArray, option) ? SystemOptionArray[option] : 0;
}

// The options that are left out are only ever read.
void OptionManager::InitOption() {
    // Each setter also saves again what was just loaded, which leaves the accepted values as they
    // are.
    SetTextureOption(GraphicOptionArray[TEXTUREOPTON]);
    SetResolutionOption(GraphicOptionArray[RESOLUTIONOPTION]);
    SetUnitOption(GraphicOptionArray[UNITOPTION]);
    SetFrameOption(GraphicOptionArray[FRAMEOPTION]);
    SetShadowOption(GraphicOptionArray[SHADOWOPTION]);
    SetCameraOption(GraphicOptionArray[CAMERA]);
    SetHpPotionGradeOption(SystemOptionArray[HPPOTIONGRADEOPTION]);
    SetMpPotionGradeOption(SystemOptionArray[MPPOTIONGRADEOPTION]);
    SetSleepModeOption(SystemOptionArray[SLEEPMODEOPTION]);
    SetSightRange(SystemOptionArray[SIGHTOPTION]);
}

void OptionManager::SaveOption() const {
    Save(kGraphicKey, GraphicOptionArray);
    SaveSystemOption();
}

void OptionManager::SaveSystemOption() const {
    Save(kSystemKey, SystemOptionArray);
}

void OptionManager::SetTextureOption(int input) {
    // An unknown value falls back to the MIDDLE entry here, whereas the other tables leave the
    // engine as it was. Value 3 passes the load check and so drops one level.
    Graphics::instance->droppedTextureLevels =
        kDroppedTextureLevels[InRange(kDroppedTextureLevels, input) ? input : MIDDLE];
    Store(TEXTUREOPTON, input);
}

void OptionManager::SetResolutionOption(int input) {
    if (InRange(kResolutions, input)) CommonUtil::SetResolution(kResolutions[input].x, kResolutions[input].y);
    // The logo page reads this one.
    Settings::instance->SetInt("Resolution", input);
    Store(RESOLUTIONOPTION, input);
}

void OptionManager::SetUnitOption(int input) {
    if (InRange(kUnitCounts, input)) UnitCount = kUnitCounts[input];
    Store(UNITOPTION, input);
}

void OptionManager::SetFrameOption(int input) {
    if (InRange(kFrameCaps, input)) Window::instance->SetFrameCap(kFrameCaps[input]);
    Store(FRAMEOPTION, input);
}

void OptionManager::SetShadowOption(int input) {
    if (input == ON || input == OFF) Graphics::instance->shadows = input == ON;
    Store(SHADOWOPTION, input);
}

void OptionManager::SetCameraOption(int input) {
    // Stored before the checks, so the choice is kept even while there is no camera or HUD to show
    // it.
    Store(CAMERA, input);
    if (input != AUTO && input != FREE) return;
    if (FreeLockGameCamera::instance) FreeLockGameCamera::instance->ApplyCameraOption(input);
    if (UIGame::instance && UIGame::instance->cameraoptionicon) {
        UIGame::instance->cameraoptionicon->SetSprite(input == AUTO ? "camera_auto" : "camera_free");
    }
}

void OptionManager::SetHpPotionGradeOption(int input) {
    // Without a local player only the grade is recorded; calling this again once there is one
    // picks the item.
    Store(HPPOTIONGRADEOPTION, input);
    if (const Shared<PlayerData> player = LocalPlayer()) {
        player->SetHpPotionItem(ChoosePotion(*player, &XML_Item_Effect::iut_potion_hp_pt, kWeakestHpPotion, input));
    }
}

void OptionManager::SetMpPotionGradeOption(int input) {
    Store(MPPOTIONGRADEOPTION, input);
    if (const Shared<PlayerData> player = LocalPlayer()) {
        player->SetMpPotionItem(ChoosePotion(*player, &XML_Item_Effect::iut_potion_mp_pt, kWeakestMpPotion, input));
    }
}

void OptionManager::SetSleepModeOption(int input) {
    if (InRange(kSleepSeconds, input)) sleepTimeout = kSleepSeconds[input];
    Store(SLEEPMODEOPTION, input);
}

void OptionManager::SetSightRangeOption(int input) {
    // Written straight to the array, without Store. The value reaches the settings only when a
    // later save writes the whole array.
    SystemOptionArray[SIGHTRANGEOPTION] = input;
    sightRange_ = kSightRanges[InRange(kSightRanges, input) ? input : LOW];
}

// Shares sightRange_ with SetSightRangeOption, so whichever ran last decides the radius.
void OptionManager::SetSightRange(int metres) {
    SystemOptionArray[SIGHTOPTION] = metres;
    sightRange_ = static_cast<float>(metres);
    SaveOption();
}

float OptionManager::sightRange() const {
    const Shared<ObjectData> object = LocalObject();
    // Blindness overrides the result without touching sightRange_, so the chosen radius returns
    // when the buff ends.
    return object && object->HasBuffState(BSF_BLIND) ? kBlindSight : sightRange_;
}

// The enum type of the option selects the overload, and with it the array. This one saves both
// arrays, the other only the system options.
void OptionManager::Store(GRAPHICOPTIONINFO option, int value) {
    GraphicOptionArray[option] = value;
    SaveOption();
}

void OptionManager::Store(SYSTEMOPTIONINFO option, int value) {
    SystemOptionArray[option] = value;
    SaveSystemOption();
}

}  // namespace halcyra
