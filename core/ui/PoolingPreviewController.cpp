/*
 * Registers the component PoolingPreviewController and defines nothing else here.
 */
#include "core/ui/PoolingPreviewController.h"

REGISTER_COMPONENT(PoolingPreviewController)
