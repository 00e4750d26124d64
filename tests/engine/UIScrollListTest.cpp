/*
 * Drives a ScrollList over rows of chosen lengths and checks which cells exist, where they sit and
 * how far the list scrolls. A test builds the list with MakeList, sets the sizes and calls
 * ReloadData; the list then asks the data source for the count, the lengths and cells for the rows
 * in view. Visible reads the rows back from the active cells, while Expected works them out from
 * the sizes alone, so the two can be compared at any position. Sizes changed later need another
 * ReloadData before the cells are checked again.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "UITestScene.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UI.h"

using namespace engine;
using namespace uitest;

namespace {

class RowCell : public ScrollCell {
public:
    // The row the data source last filled this cell with, -1 until then. Comparing it with
    // dataIndex catches a reused cell that still shows its old row.
    int shown = -1;
    int refreshes = 0;
    void RefreshCellView() override { ++refreshes; }
};

// Rows of given lengths; cells are made in code.
class Rows : public ScrollListDataSource {
public:
    std::vector<float> sizes;
    int cellRequests = 0;
    int GetNumberOfCells(ScrollList&) override { return static_cast<int>(sizes.size()); }
    float GetCellViewSize(ScrollList&, int i) override { return sizes[i]; }
    ScrollCell* GetCellView(ScrollList& list, int i, int) override {
        ++cellRequests;
        auto* cell = static_cast<RowCell*>(list.GetCellView("row", [](Transform* parent) {
            auto* go = GameObject::Create("Row", parent);
            go->AddComponent<RectTransform>();
            go->AddComponent<RowCell>();
            return go;
        }));
        // Set on every request and not in the lambda, which runs only for a new cell: one made for
        // row 0 can come back later as row 5.
        cell->shown = i;
        return cell;
    }
};

class UIScrollListTest : public EngineFixture {
protected:
    Rows rows;
    ScrollList* list = nullptr;

    // A list of 300 x 200 in the middle of the screen.
    void MakeList(ScrollList::Direction dir, Vector2 size = {300, 200}) {
        auto* canvas = MakeCanvas();
        auto* go = MakeElement("List", canvas, {}, size);
        list = go->AddComponent<ScrollList>();
        list->scrollDirection = dir;
        list->SetDataSource(&rows);
    }

    std::vector<int> Visible() const {
        std::vector<int> out;
        for (ScrollCell* c : list->activeCells()) {
            out.push_back(c->dataIndex);
            // The cast holds because the cells come from Rows::GetCellView, whose lambda puts a
            // RowCell on each object.
            EXPECT_EQ(static_cast<RowCell*>(c)->shown, c->dataIndex) << "a cell shows the row it is placed at";
            EXPECT_TRUE(c->gameObject()->activeInHierarchy());
        }
        return out;
    }

    // Rows that overlap [pos, pos + view), worked out from the sizes alone.
    std::vector<int> Expected(float pos, float view) const {
        std::vector<int> out;
        float at = list->paddingStart;
        for (size_t i = 0; i < rows.sizes.size(); ++i) {
            float s = rows.sizes[i];
            // Both ends are exclusive: with 50-unit rows and a 200-unit view, position 50 gives
            // rows 1 to 4, as row 0 ends exactly there, while position 7 gives rows 0 to 4. A row
            // of length 0 is never visible, yet it still adds its spacing below.
            if (s > 0 && at < pos + view && at + s > pos) out.push_back(static_cast<int>(i));
            at += s + list->spacing;
        }
        return out;
    }
};

std::vector<int> Range(int a, int b) {
    std::vector<int> v;
    for (int i = a; i <= b; ++i) v.push_back(i);
    return v;
}

}  // namespace

TEST_F(UIScrollListTest, OnlyVisibleRowsExistAndCellsAreReusedWhileScrolling) {
    MakeList(ScrollList::Direction::Vertical);
    rows.sizes.assign(100, 50);
    list->ReloadData();
    EXPECT_EQ(Visible(), Range(0, 3));
    EXPECT_EQ(list->cellsCreated(), 4);
    EXPECT_FLOAT_EQ(list->scrollSize(), 100 * 50 - 200);

    std::set<ScrollCell*> objects;
    // A step of 7 does not divide 50, so the view cuts rows at many offsets. The last stop is
    // 4795, where row 99 is already in view.
    for (float pos = 0; pos <= list->scrollSize(); pos += 7) {
        list->SetScrollPosition(pos);
        EXPECT_EQ(Visible(), Expected(pos, 200)) << "at " << pos;
        for (ScrollCell* c : list->activeCells()) objects.insert(c);
    }
    // A 200-unit view over 50-unit rows never needs more than five cells.
    EXPECT_LE(list->cellsCreated(), 5);
    // Equal counts mean that every cell created was seen active in the walk and that no further
    // objects turned up.
    EXPECT_EQ(objects.size(), static_cast<size_t>(list->cellsCreated()));
    EXPECT_GT(rows.cellRequests, 90) << "every row was asked for as it came into view";

    // A position far past the end is clamped to 4800, which leaves the last four rows in view.
    list->SetScrollPosition(1e9f);
    EXPECT_FLOAT_EQ(list->scrollPosition(), list->scrollSize());
    EXPECT_EQ(Visible(), Range(96, 99));
}

TEST_F(UIScrollListTest, CellsSitAtTheirRowsOnTheScreen) {
    MakeList(ScrollList::Direction::Vertical);
    rows.sizes.assign(20, 50);
    list->ReloadData();
    list->SetScrollPosition(75);
    UI::UpdateLayout();
    // The list's top edge is at y = 360 + 100; row 2 starts 100 below the
    // content top, which is 75 above the list's top.
    auto* cell = list->GetCellViewAtDataIndex(2);
    ASSERT_NE(cell, nullptr);
    Rect r = cell->GetComponent<RectTransform>()->screenRect();
    EXPECT_NEAR(r.y + r.height, 460 - (100 - 75), 1e-3);
    EXPECT_NEAR(r.height, 50, 1e-3);
    EXPECT_NEAR(r.width, 300, 1e-3);
}

TEST_F(UIScrollListTest, ReloadStartsOverAndRefreshRedrawsOnlyVisibleCells) {
    MakeList(ScrollList::Direction::Vertical);
    rows.sizes.assign(100, 50);
    list->ReloadData();
    list->SetScrollPosition(1000);
    EXPECT_EQ(Visible(), Range(20, 23));

    list->RefreshActiveCellViews();
    // Exactly 1 also shows that neither the reload nor the jump to 1000 called RefreshCellView.
    for (ScrollCell* c : list->activeCells()) EXPECT_EQ(static_cast<RowCell*>(c)->refreshes, 1);

    // Three rows fill only 150 of the 200 units, so all of them show and the old position of 1000
    // has to fall back to 0.
    rows.sizes.assign(3, 50);
    list->ReloadData();
    EXPECT_FLOAT_EQ(list->scrollPosition(), 0);
    EXPECT_EQ(Visible(), Range(0, 2));
    EXPECT_EQ(list->recycledCount(), list->cellsCreated() - 3) << "the rest wait hidden for reuse";

    rows.sizes.clear();
    list->ReloadData();
    EXPECT_TRUE(Visible().empty());
    EXPECT_FLOAT_EQ(list->scrollSize(), 0);
}

TEST_F(UIScrollListTest, HorizontalListWithUnevenRowsAndSpacing) {
    MakeList(ScrollList::Direction::Horizontal, {400, 120});
    // The zero-length row 2 gets no cell but keeps its gap: row 1 ends at 174, row 2 stands at 182
    // and row 3 starts at 190.
    rows.sizes = {120, 30, 0, 200, 90, 90, 10, 300, 60, 45};
    list->spacing = 8;
    list->paddingStart = 16;
    list->paddingEnd = 16;
    list->ReloadData();
    float total = 16 + 945 + 9 * 8 + 16;
    EXPECT_FLOAT_EQ(list->contentSize(), total);
    // The stops sit near row edges: at 0, row 4 starts at 398 and shows 2 units; 143 falls in the
    // gap before row 1 at 144; 171.9 leaves a sliver of row 1. The last stop is the end of the
    // scroll range, 649.
    for (float pos : {0.0f, 50.0f, 143.0f, 171.9f, 333.0f, 500.0f, total - 400}) {
        list->SetScrollPosition(pos);
        EXPECT_EQ(Visible(), Expected(pos, 400)) << "at " << pos;
    }
    // The first row sits at the left edge when scrolled to 0.
    list->SetScrollPosition(0);
    UI::UpdateLayout();
    Rect r = list->GetCellViewAtDataIndex(0)->GetComponent<RectTransform>()->screenRect();
    EXPECT_NEAR(r.x, 640 - 200 + 16, 1e-3);
    EXPECT_NEAR(r.width, 120, 1e-3);
}

TEST_F(UIScrollListTest, DraggingScrollsAndStopsAtTheEnds) {
    MakeList(ScrollList::Direction::Vertical);
    rows.sizes.assign(30, 50);
    // With inertia off, the position depends on the drag distance alone, so it can be compared
    // with 130.
    list->inertia = false;
    list->ReloadData();
    // Up brings later rows in.
    UI::DragAt(kCentre, {0, 130}, 13);
    EXPECT_NEAR(list->scrollPosition(), 130, 1e-3);
    EXPECT_EQ(Visible(), Expected(list->scrollPosition(), 200));
    UI::DragAt(kCentre, {0, -5000}, 10);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 0);
    UI::DragAt(kCentre, {0, 5000}, 10);
    EXPECT_FLOAT_EQ(list->scrollPosition(), list->scrollSize());
}

TEST_F(UIScrollListTest, ADataSourceThatIsGoneIsNotCalled) {
    MakeList(ScrollList::Direction::Vertical);
    // Being a component, this source ends with its game object, unlike the fixture's own rows,
    // which last for the whole test.
    struct Owner : Component, Rows {};
    auto* holder = GameObject::Create("Holder");
    auto* owner = holder->AddComponent<Owner>();
    owner->sizes.assign(10, 50);
    list->SetDataSource(owner);
    list->ReloadData();
    EXPECT_EQ(Visible().size(), 4u);
    GameObject::Destroy(holder);
    // A frame passes after Destroy so that the reload runs once the holder is gone.
    Frames(1);
    list->ReloadData();
    EXPECT_TRUE(Visible().empty());
}
