#pragma once
// The menu's header bar. Its pool of floating "+N" / "-N" resource labels
// outlives the scenes and is shared with the battle's booster screen; a label
// puts itself back when its show is over and takes itself out when it is
// destroyed with its scene, so the pool never hands out a dead label.
#include "core/ObjectPooling.h"
#include "engine/core/Component.h"
#include "ui/ResourcesChangeText.h"

class Header : public engine::Component {
public:
    inline static ObjectPooling<ResourcesChangeText>& poolTextChange = ResourcesChangeText::pool;

    const char* TypeName() const override { return "Header"; }
};
