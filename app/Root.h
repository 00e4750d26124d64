#pragma once
// The boot object of the first scene: builds the profile, fixes the
// application settings and loads the next scene on its first frame.
#include <string>

#include "engine/core/Component.h"

class Root : public engine::Component {
public:
    std::string nextScene;  // a setting of the first scene

    static void DeclareFields(engine::Fields<Root>& f);
    const char* TypeName() const override { return "Root"; }
    void Awake() override;
    void Start() override;
};
