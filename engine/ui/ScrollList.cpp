/*
 * Shows a long list through a few reused cells. ReloadData asks the source for the row count and
 * sizes and stores running offsets; scrolling then works from those stored numbers, so a change in
 * the source's rows shows only after another ReloadData. Each change of position goes through
 * Layout, which moves the container, and then RefreshVisible, which recycles cells that left the
 * view and asks the source for the rows that entered. Cells move between active_ and pool_, and
 * dragging and inertia both end in SetScrollPosition.
 */
#include "engine/ui/ScrollList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A source that is an engine Object is also tracked by a Ref, so dataSource() can answer null once
// it is gone. Any other source must outlive its use here or be replaced first.
void ScrollList::SetDataSource(ScrollListDataSource* source) {
    source_ = source;
    auto* obj = dynamic_cast<Object*>(source);
    sourceIsObject_ = obj != nullptr;
    sourceLife_ = obj;
}

ScrollListDataSource* ScrollList::dataSource() const {
    if (sourceIsObject_ && !sourceLife_) return nullptr;  // its component is gone
    return source_;
}

void ScrollList::Awake() { EnsureContainer(); }

// An existing child named "Container" is adopted, so a prepared hierarchy keeps its own object.
void ScrollList::EnsureContainer() {
    if (container_) return;
    Transform* found = transform()->Find("Container");
    GameObject* go = found ? found->gameObject() : GameObject::Create("Container", transform());
    auto* rt = go->GetComponent<RectTransform>();
    if (!rt) rt = go->AddComponent<RectTransform>();
    container_ = rt;
}

RectTransform* ScrollList::container() {
    EnsureContainer();
    return container_.get();
}

float ScrollList::viewportSize() const {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return 0;
    Rect r = rt->rect();
    return std::max(0.0f, scrollDirection == Direction::Vertical ? r.height : r.width);
}

// Content of 1000 in a view of 400 scrolls up to 600; content shorter than the view gives 0 and
// cannot scroll.
float ScrollList::scrollSize() const { return std::max(0.0f, contentSize_ - viewportSize()); }

int ScrollList::recycledCount() const {
    int n = 0;
    for (const auto& c : pool_) n += c ? 1 : 0;
    return n;
}

std::vector<ScrollCell*> ScrollList::activeCells() const {
    std::vector<ScrollCell*> out;
    for (const auto& c : active_)
        if (c) out.push_back(c.get());
    std::sort(out.begin(), out.end(), [](ScrollCell* a, ScrollCell* b) { return a->dataIndex < b->dataIndex; });
    return out;
}

ScrollCell* ScrollList::GetCellViewAtDataIndex(int dataIndex) const {
    for (const auto& c : active_)
        if (c && c->dataIndex == dataIndex) return c.get();
    return nullptr;
}

ScrollCell* ScrollList::GetCellView(const TemplateRef& cellTemplate) {
    return GetCellView(cellTemplate.path, [&](Transform* parent) { return cellTemplate.Instantiate(parent); });
}

// A reused cell still holds what its former row showed, so the data source must fill it again. The
// cell returned is in neither active_ nor pool_ until RefreshVisible places it.
ScrollCell* ScrollList::GetCellView(const std::string& identifier,
                                    const std::function<GameObject*(Transform* parent)>& make) {
    EnsureContainer();
    for (auto it = pool_.begin(); it != pool_.end(); ++it) {
        ScrollCell* c = it->get();
        if (c && c->cellIdentifier == identifier) {
            pool_.erase(it);
            c->gameObject()->SetActive(true);
            return c;
        }
    }
    // Dead references are swept out only when no hidden cell matched.
    pool_.erase(std::remove_if(pool_.begin(), pool_.end(), [](const Ref<ScrollCell>& r) { return !r; }), pool_.end());
    GameObject* go = make ? make(container_->transform()) : nullptr;
    if (!go) {
        Log::Error("[ScrollList] No cell could be made for " + identifier);
        return nullptr;
    }
    ScrollCell* cell = go->GetComponent<ScrollCell>();
    if (!cell) {
        Log::Error("[ScrollList] Cell " + identifier + " has no ScrollCell component");
        GameObject::Destroy(go);
        return nullptr;
    }
    if (go->transform()->parent() != container_->transform())
        go->transform()->SetParent(container_->transform(), false);
    if (!go->GetComponent<RectTransform>()) go->AddComponent<RectTransform>();
    cell->cellIdentifier = identifier;
    cell->list_ = this;
    ++created_;
    return cell;
}

// Does not take the cell out of active_; callers must drop it there, or it would be in both lists.
void ScrollList::Recycle(ScrollCell* cell) {
    cell->dataIndex = -1;
    cell->cellIndex = -1;
    cell->gameObject()->SetActive(false);
    pool_.emplace_back(cell);
}

void ScrollList::ReloadData(float factor) {
    EnsureContainer();
    // The list's size may hang on a canvas not laid out yet this frame.
    if (Canvas* c = Canvas::RootOf(gameObject())) c->UpdateLayout();
    for (auto& c : active_)
        if (c) Recycle(c.get());
    active_.clear();
    sizes_.clear();
    offsets_.clear();
    ScrollListDataSource* src = dataSource();
    int count = src ? std::max(0, src->GetNumberOfCells(*this)) : 0;
    // With paddingStart 10, spacing 5 and two rows of 100, the offsets are 10 and 115 and the
    // content ends at 215 plus paddingEnd. No spacing follows the last row.
    float at = paddingStart;
    for (int i = 0; i < count; ++i) {
        float s = std::max(0.0f, src->GetCellViewSize(*this, i));
        sizes_.push_back(s);
        offsets_.push_back(at);
        at += s + (i + 1 < count ? spacing : 0);
    }
    contentSize_ = at + paddingEnd;
    velocity_ = 0;
    // Needs the new contentSize_, since scrollSize() is derived from it.
    scrollPosition_ = Mathf::Clamp01(factor) * scrollSize();
    Layout();
    RefreshVisible();
}

void ScrollList::RefreshActiveCellViews() {
    for (ScrollCell* c : activeCells()) c->RefreshCellView();
}

void ScrollList::SetScrollPosition(float position) {
    float p = std::clamp(position, 0.0f, scrollSize());
    // An unchanged position skips all the work; LateUpdate also reads no change as having reached
    // an end.
    if (p == scrollPosition_) return;
    scrollPosition_ = p;
    Layout();
    RefreshVisible();
}

void ScrollList::JumpToDataIndex(int dataIndex) {
    if (dataIndex < 0 || dataIndex >= numberOfCells()) return;
    velocity_ = 0;
    // Row offsets include paddingStart, so jumping to row 0 scrolls past that padding where the
    // range allows.
    SetScrollPosition(offsets_[dataIndex]);
}

void ScrollList::Layout() {
    RectTransform* c = container_.get();
    if (!c) return;
    // Anchors, pivot and size are set as plain fields, and the one SetAnchoredPosition call then
    // applies them together. The container hangs from the top edge and y points up, so scrolling
    // forward raises it.
    if (scrollDirection == Direction::Vertical) {
        c->anchorMin = {0, 1};
        c->anchorMax = {1, 1};
        c->pivot = {0.5f, 1};
        c->sizeDelta = {0, contentSize_};
        c->SetAnchoredPosition({0, scrollPosition_});
    } else {
        c->anchorMin = {0, 0};
        c->anchorMax = {0, 1};
        c->pivot = {0, 0.5f};
        c->sizeDelta = {contentSize_, 0};
        c->SetAnchoredPosition({-scrollPosition_, 0});
    }
}

void ScrollList::Place(ScrollCell* cell, int i) {
    auto* rt = cell->GetComponent<RectTransform>();
    if (!rt) return;
    if (scrollDirection == Direction::Vertical) {
        rt->anchorMin = {0, 1};
        rt->anchorMax = {1, 1};
        rt->pivot = {0.5f, 1};
        rt->sizeDelta = {0, sizes_[i]};
        // Negative because y points up while offsets count down from the top.
        rt->SetAnchoredPosition({0, -offsets_[i]});
    } else {
        rt->anchorMin = {0, 0};
        rt->anchorMax = {0, 1};
        rt->pivot = {0, 0.5f};
        rt->sizeDelta = {sizes_[i], 0};
        rt->SetAnchoredPosition({offsets_[i], 0});
    }
}

void ScrollList::RefreshVisible() {
    if (refreshing_) return;  // a data source scrolled us from inside GetCellView
    refreshing_ = true;
    // With rows of 100, no gaps, a scroll position of 150 and a view of 200, the range is 150 to
    // 350: first becomes 1, last becomes 3, and rows 1 to 3 are shown.
    float view = viewportSize();
    lastViewport_ = view;
    float lo = scrollPosition_, hi = scrollPosition_ + view;
    int n = numberOfCells();
    // First row ending after the view's start, and rows up to the view's end.
    int first = static_cast<int>(std::upper_bound(offsets_.begin(), offsets_.end(), lo) - offsets_.begin()) - 1;
    first = std::max(0, first);
    while (first < n && offsets_[first] + sizes_[first] <= lo) ++first;
    int last = first - 1;
    while (last + 1 < n && offsets_[last + 1] < hi) ++last;
    auto visible = [&](int i) { return i >= first && i <= last && sizes_[i] > 0; };

    std::vector<Ref<ScrollCell>> keep;
    // Runs before new cells are requested, so that cells leaving the view can serve the rows
    // coming in. Cells still visible stay as they are and the source is not asked about them.
    for (auto& c : active_) {
        if (!c) continue;
        if (visible(c->dataIndex))
            keep.push_back(c);
        else
            Recycle(c.get());
    }
    active_ = std::move(keep);
    ScrollListDataSource* src = dataSource();
    for (int i = first; i <= last && src; ++i) {
        if (!visible(i) || GetCellViewAtDataIndex(i)) continue;
        ScrollCell* cell = src->GetCellView(*this, i, i);
        // A null cell leaves its row blank; the next refresh asks for it again.
        if (!cell) continue;
        cell->dataIndex = i;
        cell->cellIndex = i;
        cell->list_ = this;
        if (!cell->gameObject()->activeSelf()) cell->gameObject()->SetActive(true);
        if (cell->transform()->parent() != container_->transform())
            cell->transform()->SetParent(container_->transform(), false);
        Place(cell, i);
        active_.emplace_back(cell);
    }
    refreshing_ = false;
}

float ScrollList::AxisDelta(Vector2 screenDelta) const {
    // Turns screen pixels into the list's own units, so the content keeps up with the finger when
    // the canvas is scaled. ApplyVector leaves out the translation, as a movement has no position.
    Vector2 local = transform()->localToWorld().Inverse().ApplyVector(screenDelta);
    // Dragging up (or left) brings later rows in.
    return scrollDirection == Direction::Vertical ? local.y : -local.x;
}

void ScrollList::OnBeginDrag(PointerEventData&) {
    dragging_ = true;
    velocity_ = 0;
}

void ScrollList::OnDrag(PointerEventData& e) {
    float d = AxisDelta(e.delta);
    float dt = Time::unscaledDeltaTime > 0 ? Time::unscaledDeltaTime : 1.0f / 60.0f;
    // Averages the old speed with the newest one to smooth jitter: from 0, a move of 10 in 0.02
    // seconds is 500 per second and stores 250.
    velocity_ = Mathf::Lerp(velocity_, d / dt, 0.5f);
    SetScrollPosition(scrollPosition_ + d);
}

void ScrollList::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollList::LateUpdate() {
    // Catches a resized view: the position may now lie past the end, and more or fewer rows may
    // fit.
    if (std::fabs(viewportSize() - lastViewport_) > 0.01f && numberOfCells() > 0) {
        scrollPosition_ = std::clamp(scrollPosition_, 0.0f, scrollSize());
        Layout();
        RefreshVisible();
    }
    if (dragging_ || !inertia || velocity_ == 0) return;
    float dt = Time::unscaledDeltaTime;
    if (dt <= 0) return;
    // Raising the rate to dt makes the slowdown independent of the frame rate: at 0.135, a speed
    // of 1000 falls to about 367 after half a second.
    velocity_ *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
    // Decay alone would only creep towards zero, so anything under one unit per second stops.
    if (std::fabs(velocity_) < 1) {
        velocity_ = 0;
        return;
    }
    float before = scrollPosition_;
    SetScrollPosition(scrollPosition_ + velocity_ * dt);
    if (scrollPosition_ == before) velocity_ = 0;  // at an end
}

}  // namespace engine
