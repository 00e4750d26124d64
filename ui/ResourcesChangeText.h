#pragma once
// A floating resource label: "+1,500" in green for a gain, "-1,500" in red for
// a cost, shown under a parent at a point. Its template's own show (the
// default clip of a ClipAnimation on the object) ends with Deactive, which
// returns it to the shared pool; without a clip the caller deactivates it. The pool outlives the scenes:
// the menu's header and the battle's booster screen both draw from it.
#include "core/ObjectPooling.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

class ResourcesChangeText : public engine::Component {
public:
    inline static ObjectPooling<ResourcesChangeText> pool{8};

    static constexpr const char* kReceiveFormat = "+{0:n0}";
    static constexpr const char* kSpendFormat = "-{0:n0}";
    static constexpr engine::Color kReceiveColor{0, 1, 0, 1};
    static constexpr engine::Color kSpendColor{1, 0, 0, 1};

    engine::Ref<engine::Text> content;  // a setting; the text on the object when none

    static void DeclareFields(engine::Fields<ResourcesChangeText>& f) {
        f.Add("content", &ResourcesChangeText::content);
    }
    const char* TypeName() const override { return "ResourcesChangeText"; }
    void Awake() override;
    void OnDestroy() override;

    // Colour and text, then under `parent` (keeping its world placement), at
    // `position` (z 0), scale 1, shown.
    void Active(bool isReceive, int value, engine::Vector2 position, engine::Transform* parent);
    // Back into the header's pool, hidden.
    void Deactive();

private:
    bool pooled_ = false;
};
