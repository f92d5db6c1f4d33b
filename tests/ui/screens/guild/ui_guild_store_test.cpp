// The guild store's grid of goods: at rest the list ends between two rows of cards, so that no card shows cut by its
// edge, and a list longer than the view still scrolls down to its last card.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/scroll_view.h"
#include "support/screen_test.h"
#include "ui/screens/guild/ui_guild_store.h"
#include "ui/screens/items/ui_store_item.h"

namespace halcyra::test {
namespace {

class GuildStoreTest : public ScreenTest {
protected:
    UIGuildStore& Open() {
        menu->OpenMenu(UI_TYPE::GUILDSTORE);
        Step(2);
        return *UIGuildStore::instance;
    }

    // How much of the card the list's view shows, top to bottom.
    static float Shown(const UIStoreItem& card, const Rect& view) {
        const Rect rect = card.Get<Widget>()->WorldRect();
        return std::max(0.0F, std::min(rect.max.y, view.max.y) - std::max(rect.min.y, view.min.y));
    }
};

TEST_F(GuildStoreTest, TheListShowsWholeRowsOfCardsAndScrollsToTheLast) {
    // The members' sample goods (four rows of four) fill the view; twice as many run on below it; the master's
    // goods are two rows.
    struct Case {
        const char* tab;
        int copies;
        size_t wholeAtRest;
    };
    for (const auto& [tab, copies, wholeAtRest] :
         {Case{"길드원 상품", 1, 16}, Case{"길드원 상품", 2, 16}, Case{"마스터 상품", 1, 5}}) {
        SCOPED_TRACE(testing::Message() << tab << " x" << copies);
        UIGuildStore& store = Open();
        Tap(tab);
        auto& goods = store.curTabNum == UIGuildStore::kMemberTab ? store.guildMemberGoodsinfo : store.MasterGoodsinfo;
        const auto once = goods;
        for (int copy = 1; copy < copies; ++copy) goods.insert(goods.end(), once.begin(), once.end());
        store.SetList();
        Step(2);

        const Ref<ScrollView> list = store.GetNode().GetInTree<ScrollView>();
        ASSERT_TRUE(list);
        const Rect view = list->WorldRect();
        std::vector<Ref<UIStoreItem>> cards = store.GetNode().GetAllInTree<UIStoreItem>();
        std::erase_if(cards, [&](const Ref<UIStoreItem>& card) { return !card->GetNode().IsUnder(list->GetNode()); });
        ASSERT_EQ(cards.size(), goods.size());
        size_t whole = 0;
        for (size_t i = 0; i < cards.size(); ++i) {
            const float shown = Shown(*cards[i], view);
            const float height = cards[i]->Get<Widget>()->WorldRect().Size().y;
            EXPECT_TRUE(shown == 0 || shown == height) << "card " << i << " shows " << shown << " of " << height;
            if (shown == height) ++whole;
        }
        EXPECT_EQ(whole, wholeAtRest);

        for (int turn = 0; turn < 20; ++turn) TurnWheel(view.Center(), -2);
        Wait(1);
        EXPECT_EQ(Shown(*cards.back(), view), cards.back()->Get<Widget>()->WorldRect().Size().y)
            << "the last card shows whole at the list's end";
        menu->Close_Window();
        Step(2);
    }
}

}  // namespace
}  // namespace halcyra::test
