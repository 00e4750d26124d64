/*
 * Registers the component; its members are all defined in the header.
 */
#include "ui/PoolingPreviewController.h"

REGISTER_COMPONENT(PoolingPreviewController)
