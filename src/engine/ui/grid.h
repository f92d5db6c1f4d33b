// Puts its children in lines and columns, when the template is built and whenever it is asked to.
#pragma once

#include <optional>

#include "engine/ui/widget.h"

namespace halcyra {

class ScrollView;

// The block of children lies in the grid's rectangle by `align`, and may be larger than it.
class Grid : public Widget {
public:
    static void Describe(Type<Grid>& type);

    // Hidden children and those being destroyed take no cell.
    void Reposition();
    // Repositions, and takes a scroll view around the grid back to its start.
    void RepositionAndRewind();
    // 0 puts all in one line.
    void SetColumns(int columns) { columns_ = columns; }
    // Along an axis of length 0 each child takes its own size.
    Vec2 Cell() const { return cell_; }
    void SetCell(Vec2 cell) { cell_ = cell; }
    // With columns, children are widened or narrowed so that the columns share the grid's width.
    void SetFit(bool fit) { fit_ = fit; }
    // The room between lines: the grid's gap, or less in a list whose lines it would otherwise push a few pixels past
    // the view's end, or the room that was set.
    float LineGap() const;
    // Lines that room apart whatever the gap, so that a backing can stand under the lines of another grid; empty
    // gives the grid its own room back.
    void SetLineGap(std::optional<float> gap) { lineGap_ = gap; }

    Rect ContentRect() const override { return LocalRect().Union(block_); }

protected:
    std::optional<Vec2> NaturalSize(float width) override;
    void OnLaidOut() override { Reposition(); }
    bool PlacesChildren() const override { return true; }

private:
    struct Seat {
        Ref<Node> node;
        Rect cell;
    };

    Ref<ScrollView> ParentView() const;
    // The width of a full line of equal cells, or 0 when the children do not stand in several columns.
    float LineWidth(const std::vector<Seat>& seats) const;
    // `gutter` is the room kept for the bar of the list around the grid.
    void FitChildren(float gutter);
    // From a top left corner at the origin, with `lineGap` between lines.
    std::vector<Seat> Seats(float lineGap) const;
    static Rect BlockOf(const std::vector<Seat>& seats);

    Vec2 cell_{0};
    int columns_ = 0;
    int rows_ = 0;  // Above 0, the children fill that many rows, column by column.
    bool sorted_ = false;
    bool fit_ = false;
    // A short last line of several stands in the middle of the full lines above it, not under their start.
    bool centreLastLine_ = false;
    std::optional<float> lineGap_;
    Rect block_;
};

}  // namespace halcyra
