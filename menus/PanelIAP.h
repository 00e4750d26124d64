#pragma once
// The shop's points line: the stored rewarded-video points, shown a moment
// after the shop opens.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class PanelIAP : public engine::Component {
public:
    static constexpr float kDelay = 0.01f;
    engine::Ref<engine::Text> RewardedVideoPointText;

    static void DeclareFields(engine::Fields<PanelIAP>& f) {
        f.Add("RewardedVideoPointText", &PanelIAP::RewardedVideoPointText);
    }
    const char* TypeName() const override { return "PanelIAP"; }
    void OnEnable() override;
    void OnSetRewardedVideoPointText();
    // The translated points line for `points`.
    static std::string PointsLine(int points);
    // `value` in a colour tag; bare in Persian, whose shaping would turn the
    // tag around.
    static std::string Colored(const std::string& value, const char* color);
    void SetPoints(int points);
};
