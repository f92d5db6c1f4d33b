// The base of the workshop's ten tabs: the item-type tabs, one grid that lists the candidates for the main item or,
// once one is chosen, its materials, in pooled rows; the slots that show copies of the chosen rows; the in-flight flag
// and the particle lead-in before a result direction. Each tab adds its own filters, checks and result.
#pragma once

#include <vector>

#include "engine/scene/routine.h"
#include "ui/screens/blacksmith/ui_black_smith_item.h"
#include "ui/screens/common/row_list.h"
#include "ui/screens/common/tab_switcher.h"

namespace halcyra {

class Grid;
class ItemData;
class Label;
class ParticleEmitter;
class Sprite;

class UIBlackSmithTab : public Component {
public:
    static void Describe(Type<UIBlackSmithTab>& type);

    // Shows the tab with nothing chosen.
    virtual void Open();
    virtual void OnClose();
    // Once, when the workshop is made.
    virtual void UIInit() {}
    // A tap on one of its rows, or on a copy in one of its slots. The workshop has refused it while a direction plays.
    virtual void ClickRow(const Ref<UIBlackSmith_Item>& row) = 0;

    // The item-type tab of a hand-over; the candidates are listed again while no main item is chosen.
    void ClickTabToInsideInven(int num);
    // Taps the item's row, as the player would; an item that the list lacks gets one more row for it first.
    virtual void InsideItem(const Shared<ItemData>& data);
    // The type tab buttons, whose names are their numbers.
    virtual void ClickTab(const std::string& name);

    // The materials again after the bag changed; the candidates while no main item is chosen.
    void SetUIRawsitemList();
    void SetUISourceitemList();

    // The answer's lead-in: the left particles, then the right ones, then the open direction plays.
    void StartDelayPlay();
    // The server refused the request in flight, so no answer comes: the tab takes requests again. False, with no
    // change, once the answer has come and its direction is on its way.
    virtual bool GiveUpRequest();

    // The first material row, in the grid's order, whose item has that table index; none while no main item is
    // chosen, or when no such material is listed.
    Ref<UIBlackSmith_Item> MaterialRow(int itemIndex) const;
    // The rows that the grid shows, in its order: the candidates while no main item is chosen, else the materials.
    std::vector<Ref<UIBlackSmith_Item>> ListedRows() const;
    bool IsMainItemChosen() const { return HasMainItem(); }

    // A stack of the bag changed its count or left the bag. While the materials are listed, a listed stack that left
    // goes from the list, and the tab's counters are written again from what the bag now holds, so that they agree
    // with the list's cells from the moment a request spends its materials.
    void OnStockChanged(int64_t itemUID, bool isGone);

    // Opens the workshop's sort popup on the list that is shown.
    virtual void ClickSort();
    // The sort popup's broadcast: the shown tab lays its list out again in that order.
    void SetUIRefreshList(const ItemList& list_after_sort);

    // Its number among the workshop's tabs, 0 to 9.
    int tabNumber = 0;
    int tabStatusNum = 0;
    // False from a request until its result.
    bool isRecv = true;
    // What the grid lists.
    ItemList itemdata_list;

protected:
    virtual bool HasMainItem() const = 0;
    virtual bool IsCandidate(const ItemData& item) const = 0;
    virtual bool IsMaterial(const ItemData& item) const = 0;
    // Whether a list is put in the items' order of worth; otherwise it keeps the bag's order.
    virtual bool IsSorted(bool /*isMaterial*/) const { return true; }
    // After the type tab changed; the candidates are then listed again.
    virtual void OnTypeTab() {}
    // Whether the item of a material row is picked already, so that a new layout marks it again.
    virtual bool IsPicked(const ItemData& /*item*/) const { return false; }
    // After every layout of the grid, whichever list it shows.
    virtual void OnListLaid() {}
    // After a stack of the bag changed while the materials are listed: the tab's counters of its picks.
    virtual void OnMaterialsChanged() {}

    // The main stats of an item at one level and enchant, then at the next ones: with `breaksDown` also as the base
    // value and the bonus. Lines beyond the item's stats are emptied, and their next values hidden.
    struct StatLabels {
        const std::vector<Ref<Label>>& titles;
        const std::vector<Ref<Label>>& values;
        const std::vector<Ref<Label>>& nexts;
    };
    static void ShowStats(const ItemData& item, std::pair<int, int> levelAndEnchant,
                          std::pair<int, int> nextLevelAndEnchant, bool breaksDown, const StatLabels& labels);
    // The held count against the need, red below it and green from it.
    static std::string Counter(std::string_view text, int held, int need);
    // Whether the item is still in the local player's bag: one may leave it while its request is out.
    static bool IsHeld(const ItemData& item);
    // What the bag holds now of the picked stacks (copies taken as they were picked); a stack that left counts none.
    static int HeldCount(const ItemList& picked);

    void SetResourceTab(bool showsMaterials);
    // A copy of the row in a slot, in place of what stood there.
    Ref<UIBlackSmith_Item> PutInSlot(const Ref<Node>& slot, const Shared<ItemData>& item);
    static void ClearSlot(const Ref<Node>& slot);
    RowList<UIBlackSmith_Item>& ShownRows() { return HasMainItem() ? uiitemlist_raw : uiitemlist_source; }
    void ClearRows(RowList<UIBlackSmith_Item>& rows);
    // Lays the grid's rows out again, optionally back at the start of the list, and the shelf's places under them.
    void RepositionList(bool rewind);

    Tabs goTabButton;
    Ref<Node> tabBar;
    Ref<Node> goTabResource;
    Ref<Grid> itemListGrid;
    // The shelf's empty places under the rows, and the note that tells of a lone material stack.
    Ref<Node> places;
    Ref<Node> materialNote;
    Ref<Sprite> materialNoteIcon;
    Ref<Sprite> materialNoteFrame;
    Ref<Label> materialNoteName;
    Ref<Label> materialNoteCount;
    Ref<Label> materialNoteDesc;
    Ref<ParticleEmitter> leftIconParticle;
    Ref<ParticleEmitter> rightIconParticle;
    RowList<UIBlackSmith_Item> uiitemlist_source{UI_TYPE::BLACKSMITH_ITEM, itemListGrid};
    RowList<UIBlackSmith_Item> uiitemlist_raw{UI_TYPE::BLACKSMITH_ITEM, itemListGrid};
    RoutineHandle currRoutine;

    void HideParticles();
    // A request that did not fit its frame was never sent: the workshop takes taps again, with the choice kept, and
    // the direction page prepared for it stays hidden.
    void LetGoUnsent();

private:
    void ShowList(RowList<UIBlackSmith_Item>& shown, RowList<UIBlackSmith_Item>& hidden, bool isMaterial);
    void Lay(RowList<UIBlackSmith_Item>& rows);
    // A lone stack of a counted material stands on one row of the shelf, with its name, count and use under it.
    void ShowMaterialNote();
    void PitchTheList();
    void LayPlaces();
    Routine DelayPlay();
    void FitListToItsColumn();

    bool listFitted_ = false;
};

}  // namespace halcyra
