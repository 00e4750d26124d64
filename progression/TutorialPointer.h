#pragma once
// A hint's arrow: keeps its tip (the element's pivot) at one side of the real
// button it points at, found by path (`targetPath`), wherever the screen's
// layout put that button. Hidden while the button is not shown, so it never
// points at nothing.
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

enum class TutorialPointerSide { Below = 0, Above = 1, Left = 2, Right = 3 };

class TutorialPointer : public engine::Component {
public:
    std::string targetPath;
    TutorialPointerSide side = TutorialPointerSide::Below;
    engine::Ref<engine::GameObject> graphic;  // the arrow's picture, shown with the target

    static void DeclareFields(engine::Fields<TutorialPointer>& f) {
        f.Add("targetPath", &TutorialPointer::targetPath)
            .Add("side", &TutorialPointer::side)
            .Add("graphic", &TutorialPointer::graphic);
    }
    const char* TypeName() const override { return "TutorialPointer"; }
    void OnEnable() override;
    void LateUpdate() override;

    // The target's rectangle on the screen, if it is shown.
    bool TargetRect(engine::Rect& out);
    engine::GameObject* Target();

private:
    void Place();
    static constexpr int kLookUpInterval = 30;
    engine::Ref<engine::RectTransform> target_;
    int framesToLookUp_ = 0;
};
