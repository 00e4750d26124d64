#pragma once
// The "PopupDemo" scene's driver: in the scene's language it plays the menu
// music and opens a Yes/No message box; Yes opens the reward box, No shows a
// long toast. When the scene is the first one of the run it brings the kept
// services (sound, fader, popup root) itself.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Coroutine.h"

class PopupDemo : public engine::Component {
public:
    static constexpr const char* kTermTitle = "PopupDemo.Title";
    static constexpr const char* kTermContent = "PopupDemo.Content";
    static constexpr const char* kTermToast = "PopupDemo.Toast";

    std::string language = "English";  // a setting

    static void DeclareFields(engine::Fields<PopupDemo>& f) { f.Add("language", &PopupDemo::language); }
    const char* TypeName() const override { return "PopupDemo"; }
    void Awake() override;
    void Start() override;

private:
    engine::Coroutine ShowDemo();
};
