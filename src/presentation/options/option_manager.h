// The graphics and system options: kept for the device, applied to the engine, and read by the game.
#pragma once

#include <array>

#include "engine/scene/global.h"

namespace halcyra {

// Every setter stores its value, whatever it is, and applies only the values that it knows.
class OptionManager {
public:
    enum OPTIONINFO : int { LOW, MIDDLE, HIGH, MAX, OFF = 0, ON = 1, AUTO = 1, FREE = 2 };

    enum GRAPHICOPTIONINFO : int {
        BASEOPTION,
        TEXTUREOPTON,
        RESOLUTIONOPTION,
        UNITOPTION,
        FRAMEOPTION,
        SHADOWOPTION,
        EFFECTOPTION,
        SKILLEFFECTOPTION,
        HITEFFECTOPTION,
        CAMERA,
    };

    enum SYSTEMOPTIONINFO : int {
        PARTYINVITEOPTION,  // these three refuse when they are on
        GUILDINVITEOPTION,
        WHISPEROPTION,
        AUTOREVIVALOPTION,
        IMMEDIATELYREVIVALOPTION,
        MYSKILLRANGEVIEWOPTION,
        TARGETSKILLRANGEVIEWOPTION,
        HPPOTIONOPTION,  // drinks at 30, 50, 70 or 90 per cent
        HPPOTIONGRADEOPTION,
        MPPOTIONOPTION,
        MPPOTIONGRADEOPTION,
        SLEEPMODEOPTION,
        SIGHTRANGEOPTION,
        PARTYACEEPTOPTION,
        SIGHTOPTION,  // in metres
    };

    static constexpr Global<OptionManager> instance{};

    // Loads the options, and applies none.
    OptionManager();

    // Both give 0 for an unknown option.
    int GetGraphicOption(int option) const;
    int GetSystemOption(int option) const;

    // Applies them all.
    void InitOption();
    void SaveOption() const;
    void SaveSystemOption() const;

    void SetBaseOption(int input) { Store(BASEOPTION, input); }
    void SetTextureOption(int input);
    void SetResolutionOption(int input);
    void SetUnitOption(int input);
    void SetFrameOption(int input);
    void SetShadowOption(int input);
    void SetEffectOption(int input) { Store(EFFECTOPTION, input); }
    void SetSkillEffectOption(int input) { Store(SKILLEFFECTOPTION, input); }
    void SetHitEffectOption(int input) { Store(HITEFFECTOPTION, input); }
    void SetCameraOption(int input);

    void SetPartyInviteOption(int input) { Store(PARTYINVITEOPTION, input); }
    void SetPartyAcceptOption(int input) { Store(PARTYACEEPTOPTION, input); }
    void SetGuildInviteOption(int input) { Store(GUILDINVITEOPTION, input); }
    void SetWhisperOption(int input) { Store(WHISPEROPTION, input); }
    void SetAutoRevivalOption(int input) { Store(AUTOREVIVALOPTION, input); }
    void SetImmediatelyRevivalOption(int input) { Store(IMMEDIATELYREVIVALOPTION, input); }
    void SetMySkillRangeViewOption(int input) { Store(MYSKILLRANGEVIEWOPTION, input); }
    void SetTargetSkillRangeViewOption(int input) { Store(TARGETSKILLRANGEVIEWOPTION, input); }
    void SetHpPotionOption(int input) { Store(HPPOTIONOPTION, input); }
    void SetMpPotionOption(int input) { Store(MPPOTIONOPTION, input); }
    // These two also offer the quick slot a potion of that grade.
    void SetHpPotionGradeOption(int input);
    void SetMpPotionGradeOption(int input);
    void SetSleepModeOption(int input);
    // In three steps; it is not saved.
    void SetSightRangeOption(int input);
    void SetSightRange(int metres);

    // The radius within which targets are sought; 1 while the player is blinded.
    float sightRange() const;

    // How many other players are drawn; 0 for all.
    int UnitCount = 5;
    // The idle seconds before the sleep mode; 0 for never.
    float sleepTimeout = 0;

private:
    void Store(GRAPHICOPTIONINFO option, int value);
    void Store(SYSTEMOPTIONINFO option, int value);

    std::array<int, CAMERA + 1> GraphicOptionArray{};
    std::array<int, SIGHTOPTION + 1> SystemOptionArray{0, 0, 0, 0, 0, 1, 1, 2, 1, 2, 1, 0, 1, 1, 20};
    float sightRange_ = 20;
};

}  // namespace halcyra
