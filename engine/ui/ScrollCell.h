#pragma once
// Base of the cells of a recycling scroll list. The list places, shows, hides
// and reuses cells; a cell only shows the row it is given (by its data
// source) and redraws itself in RefreshCellView when the list asks.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {

class ScrollList;

class ScrollCell : public Component {
public:
    // Cells are reused only for requests with the same identifier (by
    // default the template they were made from).
    std::string cellIdentifier;
    int dataIndex = -1;  // the row shown; -1 while waiting for reuse
    int cellIndex = -1;

    const char* TypeName() const override { return "ScrollCell"; }

    // The list redraws its visible cells (RefreshActiveCellViews).
    virtual void RefreshCellView() {}

    ScrollList* list() const { return list_.get(); }

private:
    friend class ScrollList;
    Ref<ScrollList> list_;
};

}  // namespace engine
