#include "base/files.h"
#include "engine/platform/window.h"
#include "engine/render/image.h"
#include "engine/ui/atlases.h"
#include "engine/ui/draw/painter.h"
#include "engine/ui/grid.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "engine/ui/world_follower.h"
#include "support/core/failures.h"
#include "support/core/paths.h"
#include "support/core/widget_test.h"

namespace halcyra::test {
namespace {

class Layouts : public WidgetTest {
protected:
    // "left top width height"
    std::string PlaceOf(std::string_view name) {
        const Rect rect = Named<Widget>(name)->WorldRect();
        return fmt::format("{} {} {} {}", std::lround(rect.min.x), std::lround(rect.max.y), std::lround(rect.Size().x),
                           std::lround(rect.Size().y));
    }
};

TEST_F(Layouts, RowsShareTheirRoomAndAnchorsFollowTheWindow) {
    Show(R"(<FullScreen>
      <Row size="400 100" padding="10" gap="20">
        <Box name="Fixed" size="100 40"/><Box name="Rest" size="fill"/><Box name="Mark" size="10" anchor="top-right"/>
      </Row>
      <Box name="Corner" size="50" anchor="bottom-right" margin="5"/>
    </FullScreen>)");
    EXPECT_EQ(PlaceOf("Fixed"), "-190 20 100 40");
    EXPECT_EQ(PlaceOf("Rest"), "-70 40 260 80");
    EXPECT_EQ(PlaceOf("Mark"), "180 40 10 10");
    EXPECT_EQ(PlaceOf("Corner"), "585 -305 50 50");

    Window::instance->Resize({2880, 1080});
    Step();
    EXPECT_EQ(PlaceOf("Corner"), "905 -305 50 50");
    EXPECT_EQ(PlaceOf("Fixed"), "-190 20 100 40");
}

// Laying a column out again without its hidden foot lets the box above it grow; what is held at that box's top stays
// there, also while it is hidden, so that it shows in its place.
TEST_F(Layouts, AHiddenChildHeldAtAnEdgeStaysThereWhenItsParentIsLaidOutAgain) {
    Show(R"(<Column name="Column" size="200 300">
      <Box name="Grows" size="fill"><Box name="Note" size="50" anchor="top" offset="0 -10"/></Box>
      <Box name="Foot" size="100 40"/>
    </Column>)");
    const std::string held = PlaceOf("Note");
    Named<Widget>("Note")->SetActive(false);
    Named<Widget>("Foot")->SetActive(false);
    Named<Widget>("Column")->Reflow();
    EXPECT_EQ(PlaceOf("Grows"), "-100 150 200 300");
    Named<Widget>("Note")->SetActive(true);
    EXPECT_EQ(PlaceOf("Note"), held);
}

TEST_F(Layouts, AGridLaysOutOnlyWhenAskedAndSkipsHiddenAndDyingChildren) {
    const auto grid = Show(R"(<Grid size="200" columns="2" gap="10">
      <Repeat count="4"><Box name="${i}" size="50 20"/></Repeat></Grid>)")
                          ->Get<Grid>();
    EXPECT_EQ(PlaceOf("3"), "-40 70 50 20");
    Named<Widget>("0")->SetActive(false);
    Named<Widget>("1")->GetNode().Destroy();
    EXPECT_EQ(PlaceOf("3"), "-40 70 50 20");
    grid->Reposition();
    EXPECT_EQ(PlaceOf("3"), "-40 100 50 20");
}

// A short last line stands in the middle of the full lines when the grid asks for it, and under their start otherwise;
// a single line is the whole block, which the grid's alignment places.
TEST_F(Layouts, AGridMayCentreItsShortLastLineUnderTheFullOnes) {
    // Five columns of 50 with gaps of 10 from the grid's left edge at -150: a full line ends at 140.
    struct Case {
        std::string_view name;
        int count;
        std::string_view option;
        std::string last;
    };
    for (const Case& test :
         {Case{"Two", 7, R"(centreLastLine="true")", "0 20 50 20"}, Case{"TwoAtStart", 7, "", "-90 20 50 20"},
          Case{"One", 6, R"(centreLastLine="true")", "-30 20 50 20"},
          Case{"Full", 5, R"(centreLastLine="true")", "90 50 50 20"}}) {
        Show(Format(R"(<Grid size="300 100" columns="5" cell="50 20" gap="10" {0}>
          <Repeat count="{1}"><Box name="{2}${{i}}" size="50 20"/></Repeat></Grid>)",
                    test.option, test.count, test.name));
        EXPECT_EQ(PlaceOf(Format("{0}{1}", test.name, test.count - 1)), test.last) << test.name;
        EXPECT_EQ(PlaceOf(Format("{0}0", test.name)), "-150 50 50 20") << test.name;
    }
}

TEST_F(Layouts, AFittingGridSharesItsWidthAmongItsColumnsAndTheRowsInsideFollow) {
    const auto grid = Show(R"(<Grid size="430 300" columns="4" gap="10" fit="true" align="top-left">
      <Repeat count="5"><Row name="${i}" size="120 40" gap="10"><Box name="Icon${i}" size="20"/><Box name="Rest${i}" size="fill"/></Row></Repeat>
    </Grid>)")
                          ->Get<Grid>();
    // (430 - 3 x 10) / 4 = 100 for each, the fifth in a new line.
    EXPECT_EQ(PlaceOf("0"), "-215 150 100 40");
    EXPECT_EQ(PlaceOf("3"), "115 150 100 40");
    EXPECT_EQ(PlaceOf("4"), "-215 100 100 40");
    EXPECT_EQ(PlaceOf("Rest4"), "-185 100 70 40");
    // A row added later is fitted when the grid is laid out again.
    Named<Widget>("4")->SetWidth(300);
    grid->Reposition();
    EXPECT_EQ(PlaceOf("4"), "-215 100 100 40");
}

// In a list that scrolls down, the columns leave the bar at the right edge its own room, so that it does not cut the
// last column; a list too short to scroll, or one that snaps, draws no bar and keeps no room for it.
TEST_F(Layouts, AFittingGridInAListKeepsItsLastColumnClearOfTheScrollBar) {
    for (const auto& [count, options, width] : {std::tuple{16, "", 98}, {8, "", 100}, {16, R"(snap="true")", 100}}) {
        SCOPED_TRACE(fmt::format("{} {}", count, options));
        Show(fmt::format(R"(<List size="430 100" columns="4" gap="10" fit="true" align="top-left" {}>
          <Repeat count="{}"><Box name="${{i}}" size="120 40"/></Repeat></List>)",
                         options, count));
        // (430 - 8 for the bar - 3 x 10) / 4 = 98.
        EXPECT_EQ(Named<Widget>("3")->WorldRect().Size().x, width);
        EXPECT_LE(Named<Widget>("3")->WorldRect().max.x, 215 - (width == 98 ? 8 : 0));
        canvas->DestroyChildrenNow();
    }
}

// Lines of fixed cells that are narrower than their list stand in its middle, as far as the bar leaves room, and a
// short last line starts under the first column. A list that centres its lines keeps them clear of the bar too.
TEST_F(Layouts, TheLinesOfAListStandInItsMiddleClearOfTheBar) {
    // A line is 4 x 97 + 3 x 10 = 418 of 430: 6 on either side, or 4 and 8 where the bar takes its 8.
    for (const auto& [align, count, first, lastLine, last] :
         {std::tuple{"top-left", 5, "-209 50 97 40", "4", "-209 0 97 40"},
          {"top-left", 12, "-211 50 97 40", "8", "-211 -50 97 40"},
          {"top", 12, "-211 50 97 40", "8", "-211 -50 97 40"}}) {
        SCOPED_TRACE(fmt::format("{} {}", align, count));
        Show(fmt::format(R"(<List size="430 100" columns="4" cell="97 40" gap="10" align="{}">
          <Repeat count="{}"><Box name="${{i}}" size="97 40"/></Repeat></List>)",
                         align, count));
        EXPECT_EQ(PlaceOf("0"), first);
        EXPECT_EQ(PlaceOf(lastLine), last);
        canvas->DestroyChildrenNow();
    }
}

// Lines of cards that would run a few pixels past the view's end close up their gaps so that the last line shows whole
// and nothing is left to scroll; a list that runs further keeps its gaps, its bar and its scroll.
TEST_F(Layouts, LinesThatJustOverrunTheirListCloseUpInsteadOfBeingCut) {
    // Four lines of 40 with gaps of 8 are 184 high: 4 too many for a view of 180, so the gaps become 6.
    for (const auto& [count, height, lastLine, last, scrolls] : {std::tuple{16, 180, "12", "-214 -48 101 40", false},
                                                                 {16, 150, "12", "-213 -69 99 40", true},
                                                                 {20, 180, "16", "-213 -102 99 40", true}}) {
        SCOPED_TRACE(fmt::format("{} in {}", count, height));
        Show(fmt::format(R"(<List size="430 {}" columns="4" gap="8" fit="true" align="top-left">
          <Repeat count="{}"><Box name="${{i}}" size="120 40"/></Repeat></List>)",
                         height, count));
        EXPECT_EQ(PlaceOf(lastLine), last);
        const std::string first = PlaceOf("0");
        TurnWheel({0, 0}, -5);
        Wait(1);
        EXPECT_EQ(PlaceOf("0") != first, scrolls);
        canvas->DestroyChildrenNow();
    }
}

TEST_F(Layouts, AScrollViewStopsAtItsEndsAndADragIsNoTap) {
    const auto view = Show(R"(<List size="200 100" gap="0">
      <Repeat count="10"><Tap name="${i}" size="200 40"/></Repeat></List>)")
                          ->Get<ScrollView>();
    bool wasTapped = false;
    Named<Widget>("1")->onClick.Add(view, [&] { wasTapped = true; });
    Drag({0, -10}, {0, 20});
    EXPECT_FALSE(wasTapped);
    EXPECT_GT(view->ScrolledShare(), 0.05f);

    TurnWheel({0, 0}, -50);
    Wait(1);
    EXPECT_EQ(PlaceOf("9"), "-100 -10 200 40");
    view->ResetPosition();
    EXPECT_EQ(PlaceOf("0"), "-100 50 200 40");
}

TEST_F(Layouts, ASnappingViewComesToRestOnARow) {
    const auto view = Show(R"(<List size="200 100" gap="0" snap="true">
      <Repeat count="10"><Tap name="${i}" size="200 40"/></Repeat></List>)")
                          ->Get<ScrollView>();
    int rests = 0;
    view->onRest.Add(view, [&] { ++rests; });
    view->CenterOn(canvas->FindInTree("9"));
    Wait(1);
    EXPECT_EQ(PlaceOf("9"), "-100 20 200 40");
    Drag({0, 30}, {0, -25});
    Wait(1);
    EXPECT_EQ(rests, 2);
    EXPECT_NEAR(std::remainder(canvas->FindInTree("9")->Position().y, 40), 0, 0.01);
    EXPECT_LT(view->ScrolledShare(), 1);
}

TEST_F(Layouts, ATweenWaitsPlaysAndReturnsWhileTheGameIsPaused) {
    const Ref<Node> node = Show(R"(<Box><PositionTween from="0 0" to="60 0" duration="1" delay="0.5"/></Box>)");
    const auto tween = node->Get<Tween>();
    int ends = 0;
    tween->onFinished.Add(tween, [&] { ++ends; });
    Time::SetScale(0);
    Wait(1);
    EXPECT_NEAR(node->LocalPosition().x, 30, 0.1);
    Wait(1);
    EXPECT_EQ(node->LocalPosition().x, 60);
    tween->PlayReverse();
    Wait(1.1);
    EXPECT_EQ(node->LocalPosition().x, 0);
    EXPECT_EQ(ends, 2);
}

TEST_F(Layouts, ASpriteTakesItsNaturalSizeStretchesBetweenItsEdgesFillsAndFlips) {
    // The painted quadrilaterals' corners, in window pixels.
    const auto paint = [&](std::string_view xml) {
        const Ref<Node> node = Show(xml);
        std::vector<Painter::Vertex> corners;
        const Painter painter = Interface::instance->PaintAll();
        for (const Painter::Batch& batch : painter.Batches())
            corners.insert(corners.end(), batch.vertices.begin(), batch.vertices.end());
        node->DestroyNow();
        return corners;
    };
    const auto width = [](const std::vector<Painter::Vertex>& corners) {
        if (corners.empty()) return 0.0f;
        const auto [least, most] =
            std::ranges::minmax(corners, {}, [](const auto& corner) { return corner.position.x; });
        return most.position.x - least.position.x;
    };
    for (const char* nothing : {R"(sprite="")", R"(sprite=" ")", R"(sprite="white" fill="right" amount="0")"}) {
        EXPECT_TRUE(paint(fmt::format(R"(<Sprite {} size="50"/>)", nothing)).empty()) << nothing;
    }

    const Ref<Sprite> natural = Show(R"(<Sprite sprite="frame"/>)")->Get<Sprite>();
    EXPECT_EQ(natural->Size(), Atlases::instance->Find("frame")->size);
    natural->GetNode().DestroyNow();
    EXPECT_EQ(paint(R"(<Sprite sprite="frame" size="300 200"/>)").size(), 9U * 4) << "nine slices";

    const float whole = width(paint(R"(<Sprite sprite="white" size="100"/>)"));
    EXPECT_FLOAT_EQ(width(paint(R"(<Sprite sprite="white" size="100" fill="right" amount="0.25"/>)")), whole / 4);
    const auto plain = paint(R"(<Sprite sprite="frame"/>)");
    const auto flipped = paint(R"(<Sprite sprite="frame" flipX="true"/>)");
    ASSERT_EQ(plain.size(), flipped.size());
    EXPECT_EQ(plain.front().position, flipped.front().position);
    EXPECT_NE(plain.front().uv.x, flipped.front().uv.x);
}

TEST_F(Layouts, AFollowerStaysOverItsTargetAndLeavesTheWindowWhenItCannotBeSeen) {
    Spawn(R"(<Camera main="true" position="0 0 -10" flatHeight="8"/>)");
    const Ref<Node> target = Node::Create("Target");
    const auto follower = Show(R"(<Box size="10"><WorldFollower worldOffset="0 1 0"/></Box>)")->Get<WorldFollower>();
    follower->target = target;
    const auto place = [&](Vec3 at) {
        target->SetPosition(at);
        Step();
        return Vec2(follower->GetNode().Position());
    };
    EXPECT_EQ(place(kZero), Vec2(0, 90)) << "a unit is an eighth of the window's height";
    EXPECT_EQ(place({2, -1, 5}), Vec2(180, 0)) << "right is right, and depth does not matter";
    EXPECT_GT(place({0, 0, -20}).x, 2000) << "behind the camera";
    place(kZero);
    target->DestroyNow();
    Step();
    EXPECT_GT(follower->GetNode().Position().x, 2000);
}

TEST_F(Layouts, ThemeFaultsNameTheLineThatUsedIt) {
    EXPECT_THAT(ErrorOf([&] { Show("<Box>\n<Label style='loud'/></Box>"); }), testing::HasSubstr("test.xml:2"));
    EXPECT_THAT(ErrorOf([&] { Show("<Box>\n\n<Popup titel='x'/></Box>"); }), testing::HasSubstr("test.xml:3"));
}

TEST_F(Layouts, ThePictureIsClippedAndKeepsItsOrderInFewBatches) {
    Show(R"(<Box>
      <Grid columns="10" position="0 200"><Repeat count="30"><Button style="small" text="${i}"/></Repeat></Grid>
      <Sprite sprite="white" color="FF0000" size="200"/>
      <Panel clip="true" size="100"><Sprite sprite="white" color="00FF00" size="300 40"/></Panel>
      <Label text="■" fontSize="40" color="0000FF" position="0 0"/>
      <Sprite sprite="white" size="6" position="0 0"/>
    </Box>)");
    EXPECT_LE(Interface::instance->PaintAll().Batches().size(), 5U);

    const TempDir folder;
    Shot(folder / "shot.png");
    const Image picture = DecodeImage(ReadTextFile(folder / "shot.png"), "shot.png");
    const auto rightOfCenter = [&](int x) { return picture.At(640 + x, 360); };
    EXPECT_EQ(rightOfCenter(0), Pixel(255));
    EXPECT_EQ(rightOfCenter(8), Pixel(0, 0, 255, 255));
    EXPECT_EQ(rightOfCenter(45), Pixel(0, 255, 0, 255));
    EXPECT_EQ(rightOfCenter(55), Pixel(255, 0, 0, 255));
    EXPECT_EQ(rightOfCenter(105), Pixel(0, 0, 0, 255));
}

// A heavier outline draws a wider dark band round the same letter.
TEST_F(Layouts, AnOutlinesWeightWidensItsBand) {
    const auto bandWidth = [&](float weight) {
        const Ref<Node> shown = Show(fmt::format(R"(<Box>
          <Sprite sprite="white" size="300"/>
          <Label text="■" fontSize="40" color="0000FF" effect="outline" effectWeight="{}" position="0 0"/>
        </Box>)",
                                                 weight));
        const TempDir folder;
        Shot(folder / "shot.png");
        const Image picture = DecodeImage(ReadTextFile(folder / "shot.png"), "shot.png");
        int dark = 0;
        for (int x = 640; x < 760; ++x) {
            const Pixel pixel = picture.At(x, 360);
            if (pixel.r < 128 && pixel.g < 128 && pixel.b < 128) ++dark;
        }
        shown->DestroyNow();
        return dark;
    };
    const int usual = bandWidth(1);
    EXPECT_GE(usual, 1);
    EXPECT_GE(bandWidth(3), usual + 3);
}

// A heavier outline narrows no gap between words: the blank widens by what the band adds on both sides, so that
// the clear ground between the two words' bands is that of the usual outline. Labels with the usual outline are laid
// out as those without one.
TEST_F(Layouts, AHeavierOutlineKeepsTheGapBetweenWords) {
    const auto gapBetweenWords = [&](std::string_view effect) {
        const Ref<Node> shown = Show(fmt::format(R"(<Box>
          <Sprite sprite="white" size="300"/>
          <Label name="Words" text="■ ■" fontSize="40" color="0000FF" {} position="0 0"/>
        </Box>)",
                                                 effect));
        const TempDir folder;
        Shot(folder / "shot.png");
        const Image picture = DecodeImage(ReadTextFile(folder / "shot.png"), "shot.png");
        const auto isGround = [&](int x) { return picture.At(x, 360).r > 200; };
        int x = 540;
        while (x < 740 && isGround(x)) ++x;
        while (x < 740 && !isGround(x)) ++x;
        int gap = 0;
        for (; x < 740 && isGround(x); ++x) ++gap;
        const float width = Named<Label>("Words")->TextSize().x;
        shown->DestroyNow();
        return std::pair(gap, width);
    };
    const auto [plainGap, plainWidth] = gapBetweenWords("");
    const auto [usualGap, usualWidth] = gapBetweenWords(R"(effect="outline")");
    const auto [heavyGap, heavyWidth] = gapBetweenWords(R"(effect="outline" effectWeight="2")");
    EXPECT_EQ(usualWidth, plainWidth);
    EXPECT_LT(usualGap, plainGap);
    EXPECT_GE(usualGap, 4);
    EXPECT_NEAR(heavyGap, usualGap, 1);
    EXPECT_GT(heavyWidth, usualWidth);
}

// The syllables of a bold name fill their whole advance and touch or nearly so; the clear ground between two words
// must still read as a blank, down to the small names under icons and the labels of buttons.
TEST_F(Layouts, TheBlankBetweenBoldWordsReadsAsOne) {
    for (const int size : {15, 20}) {
        const Ref<Node> shown = Show(fmt::format(R"(<Box>
          <Sprite sprite="white" size="300"/>
          <Label text="한번 한번" font="bold" fontSize="{}" color="0000FF" position="0 0"/>
        </Box>)",
                                                 size));
        const TempDir folder;
        Shot(folder / "shot.png");
        const Image picture = DecodeImage(ReadTextFile(folder / "shot.png"), "shot.png");
        const auto isGround = [&](int x) {
            for (int y = 330; y < 390; ++y) {
                if (picture.At(x, y).r < 200) return false;
            }
            return true;
        };
        // The widths of the clear columns between the runs of ink, from left to right.
        std::vector<int> gaps;
        int x = 500;
        while (x < 780 && isGround(x)) ++x;
        while (x < 780) {
            while (x < 780 && !isGround(x)) ++x;
            int gap = 0;
            for (; x < 780 && isGround(x); ++x) ++gap;
            if (x < 780) gaps.push_back(gap);
        }
        shown->DestroyNow();
        ASSERT_FALSE(gaps.empty()) << size;
        EXPECT_GE(*std::ranges::max_element(gaps), std::lround(0.38f * size)) << size;
    }
}

TEST_F(Layouts, RowsOfLayeredWidgetsTakeAsManyBatchesAsARowHoweverManyRowsThereAre) {
    // Each row lays a frame, a text over it and a mark over the text; the panel clips the last rows.
    const auto batchesFor = [&](int rows) {
        const Ref<Node> node = Show(Format(R"(<Box>
          <Panel clip="true" size="400 150"><Grid columns="4" cell="100 50"><Repeat count="{0}">
            <Box size="90 40"><Sprite sprite="frame" size="90 40"/><Label text="${{i}}"/><Sprite sprite="white" size="8"/></Box>
          </Repeat></Grid></Panel>
          <Sprite sprite="frame" size="40" position="300 300"/>
        </Box>)",
                                           rows));
        const size_t batches = Interface::instance->PaintAll().Batches().size();
        node->DestroyNow();
        return batches;
    };
    EXPECT_EQ(batchesFor(40), batchesFor(4));
    EXPECT_LE(batchesFor(40), 3U);
}

TEST_F(Layouts, AFlattenedSubtreeCostsThePaintListNoMoreThanAHiddenOne) {
    const auto itemsWith = [&](std::string_view attribute) {
        const Ref<Node> node =
            Show(Format(R"(<Box><Box {0}><Repeat count="50"><Sprite sprite="white" size="10"/></Repeat>
          </Box><Sprite sprite="white" size="10"/></Box>)",
                        attribute));
        const size_t items = Interface::instance->PaintList().size();
        node->DestroyNow();
        return items;
    };
    EXPECT_EQ(itemsWith(R"(scale="0")"), itemsWith(R"(active="false")"));
    EXPECT_LT(itemsWith(R"(scale="0")"), itemsWith(R"(scale="1")"));
}

}  // namespace
}  // namespace halcyra::test
