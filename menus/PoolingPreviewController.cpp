/*
 * Registers PoolingPreviewController as a component and does nothing else.
 */
#include "menus/PoolingPreviewController.h"

REGISTER_COMPONENT(PoolingPreviewController)
