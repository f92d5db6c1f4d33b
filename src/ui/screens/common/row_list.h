// The rows of a grid, made from one template and reused as the list changes.
//
//     Ref<Grid> mailGrid;  // a described field
//     RowList<UIMail_Item> mailRows{UI_TYPE::MAIL_ITEM, mailGrid};
//
//     mailRows.Show(player->MailList, &UIMail_Item::SetData);
//     mailGrid->RepositionAndRewind();
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/grid.h"
#include "ui/shell/ui_object_pool.h"

namespace halcyra {

// Rows that are not needed wait, hidden, behind the others, so drawing a row must set everything that it shows.
// Every row that is shown stands at its place in the grid unmoved, unturned and unscaled, and carries the name that it
// was given, or else its template's. The grid is laid out only when its owner asks.
template <class RowType>
class RowList {
public:
    // `grid` is a field of the same component, and need not be bound yet.
    RowList(UI_TYPE rowTemplate, const Ref<Grid>& grid) : template_(rowTemplate), grid_(grid) {}
    RowList(const RowList&) = delete;
    RowList& operator=(const RowList&) = delete;

    // One row for each entry. `draw` is a method of the row, or takes the row and the entry.
    template <class Entries, class Draw>
    void Show(const Entries& entries, Draw draw) {
        Show(entries, draw, [](const auto&) { return std::string(); });
    }

    // The same, with each row named by `nameOf(entry)`, for screens that find their rows by name.
    template <class Entries, class Draw, class NameOf>
    void Show(const Entries& entries, Draw draw, NameOf nameOf) {
        size_t used = 0;
        for (const auto& entry : entries) {
            const std::string name(std::invoke(nameOf, entry));
            if (used < rows_.size()) {
                Place(*rows_[used], name);
            } else if (!Add(name)) {
                break;
            }
            std::invoke(draw, *rows_[used++], entry);
        }
        KeepFirst(used);
    }

    // One more row at the end, for the caller to draw, named `name` or else as its template names it. Empty when the
    // template is missing.
    Ref<RowType> Add(std::string_view name = {}) {
        Ref<RowType> row;
        if (spare_.empty()) {
            row = UIObjectPool::instance->Open<RowType>(template_, grid_->GetNode());
            if (row && templateName_.empty()) templateName_ = row->GetNode().Name();
        } else {
            row = spare_.back();
            spare_.pop_back();
            row->GetNode().SetSiblingIndex(static_cast<int>(rows_.size()));
            row->SetActive(true);
        }
        if (!row) return row;
        Place(*row, name);
        rows_.push_back(row);
        return row;
    }

    // Moves a shown row to the top of the list, as the first child of the grid.
    void MoveToFront(const Ref<RowType>& row) {
        const auto found = std::ranges::find(rows_, row);
        if (found == rows_.end()) return;
        std::rotate(rows_.begin(), found, found + 1);
        row->GetNode().SetSiblingIndex(0);
    }

    void Remove(Ref<RowType> row) {
        if (std::erase(rows_, row) == 0) return;
        row->GetNode().SetSiblingIndex(static_cast<int>(rows_.size()));
        Park(row);
    }

    void Clear() { KeepFirst(0); }

    // The first row whose field, or getter, has that value; empty when there is none.
    template <class Key, class Value>
    Ref<RowType> Find(Key key, const Value& value) const {
        const auto found =
            std::ranges::find_if(rows_, [&](const auto& row) { return std::invoke(key, *row) == value; });
        return found == rows_.end() ? nullptr : *found;
    }

    // Empty outside the list.
    Ref<RowType> operator[](size_t index) const { return index < rows_.size() ? rows_[index] : nullptr; }
    size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }
    // A copy, for walking while rows come or go.
    std::vector<Ref<RowType>> Rows() const { return rows_; }

private:
    void KeepFirst(size_t count) {
        while (rows_.size() > count) {
            const Ref<RowType> last = rows_.back();
            rows_.pop_back();
            Park(last);
        }
    }

    void Park(const Ref<RowType>& row) {
        spare_.push_back(row);
        row->SetActive(false);
    }

    // A row that was shown before may have been renamed, or moved by its tweens or its screen.
    void Place(RowType& row, std::string_view name) const {
        Node& node = row.GetNode();
        const std::string_view wanted = name.empty() ? std::string_view(templateName_) : name;
        if (node.Name() != wanted) node.SetName(std::string(wanted));
        node.SetLocalTransform(kZero, kNoRotation, kOne);
    }

    UI_TYPE template_;
    const Ref<Grid>& grid_;
    std::vector<Ref<RowType>> rows_;
    std::vector<Ref<RowType>> spare_;
    std::string templateName_;
};

}  // namespace halcyra
