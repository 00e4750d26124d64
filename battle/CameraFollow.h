#pragma once
// The battle's orthographic camera. After every frame's updates it follows
// its target inside the margins, shakes on request, or slides to the next
// zone. It keeps edge markers on the view's borders (what is on screen), the
// spawn points just outside the view and the helicopters' patrol points, all
// children of the camera so they travel with it.
#include <vector>

#include "core/Singleton.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"

class SlowMotion;

class CameraFollow : public Singleton<CameraFollow> {
public:
    static constexpr float kZoneSlideSpeed = 10;
    static constexpr float kCameraZ = -10;

    float paddingHorizontal = 0;
    float paddingVertical = 0;
    engine::Ref<engine::Transform> left, right, top, bottom;
    engine::Ref<engine::Transform> target;
    float followSpeed = 20;
    engine::Ref<SlowMotion> slowMotion;
    engine::Ref<engine::Transform> pointAirSpawnLeft, pointAirSpawnRight;
    std::vector<engine::Ref<engine::Transform>> patrolPoints;
    engine::LayerMask layerCheckSpawnGroundEnemy;
    engine::Vector2 pointGroundSpawnLeft, pointGroundSpawnRight;
    engine::Ref<engine::Camera> _camera;
    float marginLeft = -1000, marginRight = 1000, marginTop = 1000, marginBottom = -1000;
    float horzExtent = 0, vertExtent = 0;
    float shakeAmount = 0, shakeDelta = 0;
    bool flagMoveToNewZone = false;
    float nextZoneX = 0;
    int tmpZoneId = 0;
    bool flagSlowMotion = false;

    static void DeclareFields(engine::Fields<CameraFollow>& f);
    const char* TypeName() const override { return "CameraFollow"; }

    // The scene's camera, or nullptr; never makes one.
    static CameraFollow* Find();

    void SetCameraSize(float size);
    float GetCameraSize() const;
    void SetInitialPoint(engine::Transform* point);
    void SetTarget(engine::Transform* t) { target = t; }
    void SetMarginLeft(float v) { marginLeft = v; }
    void SetMarginRight(float v) { marginRight = v; }
    void SetMarginTop(float v) { marginTop = v; }
    void SetMarginBottom(float v) { marginBottom = v; }
    void AddShake(float amount, float duration);
    void SetSlowMotion() { flagSlowMotion = true; }
    void ResetCameraToPlayer();
    void SetGrayScaleEffect(bool) {}
    bool IsCanSpawnGroundEnemyFromLeft();
    bool IsCanSpawnGroundEnemyFromRight();
    // Advances a helicopter's patrol index (wrapping) and gives that point.
    engine::Vector2 GetNextDestination(int& indexMove) const;
    void InitMargin();

    CameraFollow() { ++live_; }
    ~CameraFollow() override { --live_; }
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    static inline int live_ = 0;  // made and not yet deleted
    engine::Transform* PlayerTransform() const;
    float PlayerX() const;
    engine::Transform* Marker(engine::Ref<engine::Transform>& slot, const char* name);
    engine::Vector3 Clamp(float x, float y) const;
    bool CanSpawnGround(engine::Transform* edge, float side, engine::Vector2& point);
};
