#pragma once
// Headless platform: no window, no audio device, a fixed frame time.
#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"

namespace engine {

class NullPlatform final : public Platform {
public:
    bool Init(const EngineOptions& options, std::string* error) override {
        delta_ = options.headlessFrameDelta;
        return true;
    }
    float NextFrameDelta() override { return delta_; }
    bool IsHeadless() const override { return true; }

private:
    float delta_ = 1.0f / 60.0f;
};

}  // namespace engine
