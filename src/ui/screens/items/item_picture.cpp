/*
 * Draws an item's picture, grade frame, epic rim and small texts onto sprites and strings that the
 * caller owns. The functions keep no state of their own.
 */
#include "ui/screens/items/item_picture.h"

#include "data/util/display_names.h"
#include "data/util/item_kinds.h"
#include "data/util/nodes.h"
#include "data/util/system_text.h"

namespace halcyra {
namespace {

constexpr Vec2 kCardSize(92);
constexpr Vec2 kItemSize(94);
constexpr int kEpicRimDepth = 30;

}  // namespace

void ShowItemPicture(Sprite& picture, Sprite& frame, const ItemData& item) {
    picture.SetAtlas(item.atlas);
    picture.SetSprite(item.itemicon);
    // Set on each call, since the same sprite may show a guardian card after another kind of item.
    picture.SetSize(IsGuardianCard(item) ? kCardSize : kItemSize);
    frame.SetSprite(CommonUtil::GetItemGradeBGName(item.grade, item.iconeffect));
}

void ShowEpicRim(Ref<Sprite>& rim, Sprite& frame, const ItemData& item) {
    if (!IsEpicCard(item)) {
        // The rim is hidden and not destroyed, so that the next epic card in this slot can use it
        // again.
        if (rim) rim->SetActive(false);
        return;
    }
    if (!rim) {
        // The copy becomes a sibling of the frame, and its own depth sets it apart from the frame
        // it was copied from. The caller must keep `rim`, or each call would make another copy.
        rim = Instantiate(frame.GetNode(), frame.GetNode().Parent())->Get<Sprite>();
        CommonUtil::InitTransform(rim->GetNode());
        rim->SetDepth(kEpicRimDepth);
    }
    rim->SetActive(true);
    rim->SetSprite(CommonUtil::GetGuardianEpicitemBGName(item.grade));
}

std::string GradeLetterOf(const ItemData& item) {
    return HasGradeLetter(item) ? CommonUtil::GetItemGradeName(item.grade) : "";
}

std::string EnchantTextOf(const ItemData& item) {
    if (item.itemEnchat_Level == 0) return "";
    return CommonUtil::ConvertValueStringFormat(item.itemEnchat_Level, STRINGFORMATTYPE::PLUS);
}

std::string_view LockSpriteOf(const ItemData& item) {
    return item.IsLocked() ? "icon_lock" : "icon_unlock";
}

}  // namespace halcyra
