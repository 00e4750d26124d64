/*
 * Fills the shop's points line shortly after the panel is enabled. The number is coloured first
 * and then placed into the translated sentence.
 */
#include "menus/PanelIAP.h"

#include "core/DisplayText.h"
#include "core/TextFormat.h"
#include "engine/text/Localization.h"
#include "menus/ShopIAP.h"
#include "services/GoogleAds.h"

REGISTER_COMPONENT(PanelIAP)

std::string PanelIAP::PointsLine(int points) {
    return TextFormat::Format(engine::Localization::GetTranslation(ShopIAP::kTermPoints),
                              Colored(std::to_string(points), "yellow"));
}

std::string PanelIAP::Colored(const std::string& value, const char* color) {
    // For 7 and "yellow" this gives <color=yellow>7</color>, and in Persian just 7.
    if (engine::Localization::CurrentLanguage() == engine::Localization::kPersian) return value;
    return std::string("<color=") + color + ">" + value + "</color>";
}

void PanelIAP::OnEnable() {
    Invoke("OnSetRewardedVideoPointText", kDelay, [this] { OnSetRewardedVideoPointText(); });
}

void PanelIAP::OnSetRewardedVideoPointText() {
    GoogleAds* ads = GoogleAds::instance();
    // The ads service holds the running count; the stored one stands in when there is no service.
    SetPoints(ads ? ads->RewardedVideoPoint : ShopIAP::StoredPoints());
}

void PanelIAP::SetPoints(int points) { DisplayText::Set(RewardedVideoPointText.get(), PointsLine(points)); }
