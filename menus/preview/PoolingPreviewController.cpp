/*
 * Lends its text pool and group to TextDamage from waking until destruction, then withdraws both.
 */
#include "menus/preview/PoolingPreviewController.h"

REGISTER_COMPONENT(PoolingPreviewController)

void PoolingPreviewController::Awake() { TextDamage::SetPreviewPool(&textDamage, Group()); }

void PoolingPreviewController::OnDestroy() { TextDamage::SetPreviewPool(nullptr, nullptr); }
