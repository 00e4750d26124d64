/*
 * Holds the process-wide ads provider, created on first use; installing null brings back the
 * default, so Provider() always has an object.
 */
#include "engine/platform/Ads.h"

namespace engine {
namespace {
std::unique_ptr<AdsProvider>& Slot() {
    static std::unique_ptr<AdsProvider> p = std::make_unique<NullAdsProvider>();
    return p;
}
}  // namespace
AdsProvider& Ads::Provider() { return *Slot(); }
void Ads::SetProvider(std::unique_ptr<AdsProvider> provider) {
    Slot() = provider ? std::move(provider) : std::make_unique<NullAdsProvider>();
}
}  // namespace engine
