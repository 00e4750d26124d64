#pragma once
// A vertical or horizontal list of many rows that keeps only the visible rows
// as objects. Its data source says how many rows there are, how long each is
// and which cell shows a row; cells that scroll out of view are hidden and
// handed back, through GetCellView, for the rows that scroll in. The list
// clips its cells to its own rectangle and scrolls by dragging, with inertia.
//
//   int GetNumberOfCells(ScrollList&) override { return rows.size(); }
//   float GetCellViewSize(ScrollList&, int) override { return 126; }
//   ScrollCell* GetCellView(ScrollList& list, int row, int) override {
//       auto* cell = static_cast<CellViewWeapon*>(list.GetCellView(cellTemplate));
//       cell->SetData(rows[row]);
//       return cell;
//   }
//
// Positions are in canvas units from the start (top or left) of the list.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/TemplateRef.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/ScrollCell.h"

namespace engine {

class GameObject;
class RectTransform;
class Transform;
class ScrollList;

class ScrollListDataSource {
public:
    virtual ~ScrollListDataSource() = default;
    virtual int GetNumberOfCells(ScrollList& list) = 0;
    virtual float GetCellViewSize(ScrollList& list, int dataIndex) = 0;
    virtual ScrollCell* GetCellView(ScrollList& list, int dataIndex, int cellIndex) = 0;
};

class ScrollList : public Component, public IDragHandler, public IRaycastArea, public IClipper {
public:
    enum class Direction { Vertical = 0, Horizontal = 1 };

    Direction scrollDirection = Direction::Vertical;
    float spacing = 0;
    float paddingStart = 0;  // before the first row (top or left)
    float paddingEnd = 0;    // after the last row
    bool clipContent = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed kept after one second

    static void DeclareFields(Fields<ScrollList>& f) {
        f.Add("scrollDirection", &ScrollList::scrollDirection)
            .Add("spacing", &ScrollList::spacing)
            .Add("paddingStart", &ScrollList::paddingStart)
            .Add("paddingEnd", &ScrollList::paddingEnd)
            .Add("clipContent", &ScrollList::clipContent)
            .Add("inertia", &ScrollList::inertia)
            .Add("decelerationRate", &ScrollList::decelerationRate);
    }
    const char* TypeName() const override { return "ScrollList"; }

    void SetDataSource(ScrollListDataSource* source);
    ScrollListDataSource* dataSource() const;

    // Asks the data source again for everything and shows the rows from the
    // given share of the way (0 = from the start).
    void ReloadData(float scrollPositionFactor = 0);
    // Calls RefreshCellView on every visible cell.
    void RefreshActiveCellViews();
    void RefreshVisibleCells() { RefreshActiveCellViews(); }

    // For data sources: a hidden cell made from the template, or a new one.
    ScrollCell* GetCellView(const TemplateRef& cellTemplate);
    // The same with a maker of new cells (code-built cells); `make` builds the
    // cell's object under `parent` and returns it.
    ScrollCell* GetCellView(const std::string& identifier, const std::function<GameObject*(Transform* parent)>& make);

    float scrollPosition() const { return scrollPosition_; }
    void SetScrollPosition(float position);
    float scrollSize() const;  // the furthest scroll position
    float contentSize() const { return contentSize_; }
    float viewportSize() const;
    // Scrolls so that the row starts the view (as far as the list allows).
    void JumpToDataIndex(int dataIndex);
    float velocity() const { return velocity_; }

    int numberOfCells() const { return static_cast<int>(sizes_.size()); }
    // Visible cells, in row order.
    std::vector<ScrollCell*> activeCells() const;
    ScrollCell* GetCellViewAtDataIndex(int dataIndex) const;
    // Cell objects made so far, and how many wait for reuse.
    int cellsCreated() const { return created_; }
    int recycledCount() const;
    RectTransform* container();

    void Awake() override;
    void LateUpdate() override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    bool CatchesPointers() const override { return true; }
    bool ClipsChildren() const override { return clipContent; }

private:
    void EnsureContainer();
    void Layout();  // the container's size and place
    void RefreshVisible();
    void Recycle(ScrollCell* cell);
    void Place(ScrollCell* cell, int dataIndex);
    float AxisDelta(Vector2 screenDelta) const;

    ScrollListDataSource* source_ = nullptr;
    Ref<Object> sourceLife_;  // when the data source is an engine object
    bool sourceIsObject_ = false;
    Ref<RectTransform> container_;
    std::vector<float> sizes_;
    std::vector<float> offsets_;
    float contentSize_ = 0;
    float scrollPosition_ = 0;
    float velocity_ = 0;
    bool dragging_ = false;
    float lastViewport_ = -1;
    std::vector<Ref<ScrollCell>> active_;
    std::vector<Ref<ScrollCell>> pool_;
    int created_ = 0;
    bool refreshing_ = false;
};

}  // namespace engine
