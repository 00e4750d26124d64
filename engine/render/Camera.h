#pragma once
// The orthographic 2D camera: it shows `orthographicSize` world units above
// and below its position, and as much sideways as the screen's aspect allows.
// Screen points are pixels from the bottom-left corner of the screen.
//
// The main camera is the enabled camera on an object tagged "MainCamera", else
// the first enabled camera. Without any camera the world is not drawn (the UI
// still is).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Math.h"

namespace engine {

class Camera : public Component {
public:
    float orthographicSize = 5;
    Color backgroundColor{0.094f, 0.102f, 0.125f, 1};
    int depth = 0;

    static void DeclareFields(Fields<Camera>& f) {
        f.Add("orthographicSize", &Camera::orthographicSize)
            .Add("backgroundColor", &Camera::backgroundColor)
            .Add("depth", &Camera::depth);
    }
    const char* TypeName() const override { return "Camera"; }

    static Camera* main();
    static const std::vector<Camera*>& allCameras();

    // Screen width / height.
    static float aspect();
    // Half extents of the view in world units.
    float halfHeight() const { return orthographicSize; }
    float halfWidth() const { return orthographicSize * aspect(); }
    // Screen pixels per world unit.
    float pixelsPerUnit() const;
    // The visible world rectangle.
    Rect viewRect() const;

    Vector2 WorldToScreenPoint(Vector3 world) const;
    // z of the result is the camera's z plus the screen point's z (its distance).
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // 0..1 across the view, from the bottom-left.
    Vector2 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;

    Camera();
    ~Camera() override;
};

}  // namespace engine
