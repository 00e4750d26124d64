#pragma once
// A developer's view of one battle screen: `--hud-screen NAME` opens it a
// moment after the battle scene starts, `--language English|Persian` picks the
// language of the run. For looking at the screens and taking screenshots:
//   ./run --scene GamePlay --stage 1.1 --hud-screen win --language Persian
// Without the option the component does nothing; the game never sets it.
#include <string>
#include <string_view>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Coroutine.h"

class HudPreview : public engine::Component {
public:
    static constexpr const char* kScreen = "--hud-screen";
    static constexpr const char* kLanguage = "--language";
    static const char* Usage();

    // Screens: booster, hud, pause, saveme, win, lose, survival-result (in a
    // survival run). Empty arguments change
    // nothing; wrong values: false, `error` says which.
    static bool Apply(std::string_view language, std::string_view screen, std::string* error = nullptr);
    inline static std::string screen;

    int delayFrames = 30;  // the battle's own start first

    static void DeclareFields(engine::Fields<HudPreview>& f) { f.Add("delayFrames", &HudPreview::delayFrames); }
    const char* TypeName() const override { return "HudPreview"; }
    void Start() override;

private:
    engine::Coroutine Show();
};
