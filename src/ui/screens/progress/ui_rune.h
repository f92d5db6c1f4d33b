// The rune screen: the runes of four types, a tab for each, and the raise of the chosen rune by one level for gold
// and rune stones with the chance of its row, with a check before and the result after.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/checked.h"
#include "data/records/item_data.h"
#include "data/tables/game_data_table.h"
#include "ui/screens/progress/ui_rune_icon.h"
#include "ui/shell/ui_tab_base.h"

namespace halcyra {

class Label;
class Sprite;

class UIRune_TypeInfoPage;

class UIRune : public Component {
public:
    static inline Ref<UIRune> instance;
    static void Describe(Type<UIRune>& type);

    static constexpr int kTypeCount = 4;
    // The third type opens with the main quest's progress.
    static constexpr int kThirdType = 3;
    static constexpr int kThirdTypeQuest = 319;
    // An item reference and its count take 15 bytes; so many fit in a request's frame behind the rune's numbers.
    static constexpr size_t kMaxMaterialStacks = 67;

    void setRuneInfo(int runeIndex);
    void ClickTab(Ref<UITabBase> tab);
    void OpenEnchant_Check();
    void RequestLevelupRune();
    void CloseEnchantCheck();
    void OpenEnchantResult(int runeIndex, int runeLevel, int check);
    void closeResult();
    void RefreshTabLabels();
    void RefreshTypeNeedCount();
    void RefreshRuneicon();
    void OffEffect();
    void openinfoPage();
    // The glows of a type's summed level: one name more for each ten levels from ten on, and the line of that tier.
    static void RefreshRuneUIEffect(int level, const std::vector<Ref<Node>>& names,
                                    const std::vector<Ref<Node>>& lines);

    // The counted stacks of the bag, in its order, that make up `need`: never a worn or locked one, never more than a
    // request holds. None when they fall short.
    static std::optional<ItemList> MaterialStacks(const PlayerData& player, int itemIndex, int need);

    Ref<UIRune_TypeInfoPage> infopage;
    std::vector<Ref<Node>> gaia_level_nameEffects;
    std::vector<Ref<Node>> gaia_level_lineEffects;
    std::vector<Ref<Node>> ura_level_nameEffects;
    std::vector<Ref<Node>> ura_level_lineEffects;
    std::vector<Ref<Node>> exil_level_nameEffects;
    std::vector<Ref<Node>> exil_level_lineEffects;
    std::vector<Ref<Node>> ani_level_nameEffects;
    std::vector<Ref<Node>> ani_level_lineEffects;
    std::vector<Ref<UITabBase>> tabs;
    std::vector<Ref<Label>> tabsLabels;
    int curTabNum = 1;
    // Placed in the template, each with its rune and type.
    std::vector<Ref<UIRuneIcon>> iconList;
    // The whole tree's lines, which stay hidden; an icon lights its own.
    std::vector<Ref<Node>> LineObjs;
    Ref<Node> infoPage;
    Ref<Sprite> info_runeicon;
    Ref<Label> info_nameLabel;
    Ref<Label> info_levelLabel;
    Ref<Label> info_descLabel;
    Ref<Label> front_infoLabel;
    // The panels of the level held and of the next one, and the arrow between them; a level that is not there has no
    // panel, nor the arrow.
    Ref<Node> frontInfoPanel;
    Ref<Node> nextInfoPanel;
    Ref<Node> levelArrow;
    // The panels' text size of the template; a lone panel's is larger by the scale, and shows its crest, the rune's
    // picture faint behind the text.
    static constexpr float kLonePanelTextScale = 1.25f;
    float panelFontSize = 0;
    std::vector<Ref<Sprite>> infoCrests;
    Ref<Label> next_infoLabel;
    Ref<Label> need_infoLabel;
    Ref<Sprite> need_icon;
    Ref<Label> levelup_cost_label;
    Ref<Node> levelupBtn;
    Row<TXGameTable::XML_GameData_rune_info> cur_runeinfo;
    Row<TXGameTable::XML_GameData_rune_info> cur_Next_runeinfo;
    Ref<Sprite> curTypeNeedItemIcon;
    Ref<Label> curTypeNeedCountLabel;
    int myMaterialCount = 0;
    int needMateiralCount = 0;
    Ref<Node> enchantCheck_Popup;
    Ref<Sprite> enchantCheck_icon;
    Ref<Label> enchantCheck_frontLevel;
    Ref<Label> enchantCheck_nextLevel;
    Ref<Label> enchantCheck_prob;
    Ref<Node> enchantResult_Popup;
    Ref<Sprite> enchantResult_icon;
    Ref<Label> enchantResult_title;
    Ref<Label> enchantResult_frontLevel;
    Ref<Label> enchantResult_nextLevel;
    Ref<Label> enchantResult_name;
    Ref<Label> enchantResult_frontDesc;
    Ref<Label> enchantResult_nextDesc;
    Ref<Label> enchantResult_failDesc;
    Ref<Node> enchantResult_successObj;
    Ref<Node> enchantResult_failObj;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void ShowType(int runeType);
    Ref<UIRuneIcon> IconOf(int runeIndex) const;
    // The name and line glows of a type.
    std::pair<const std::vector<Ref<Node>>*, const std::vector<Ref<Node>>*> TypeEffects(int runeType) const;
};

}  // namespace halcyra
