/*
 * Tests a height against the camera's bottom marker less 0.7: with the marker at -5, a point at
 * -5.8 is out.
 */
#include "weapons/FallOutOfView.h"

#include "battle/CameraFollow.h"

bool FallOutOfView::Test(engine::Vector3 p) {
    CameraFollow* cam = CameraFollow::Find();
    if (!cam || !cam->bottom) return false;
    return p.y < cam->bottom->position().y - kMargin;
}
