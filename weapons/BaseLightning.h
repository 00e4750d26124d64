#pragma once
// A jagged bolt between two points, drawn by recursive midpoint displacement
// and regenerated every `duration` seconds. The Tesla gun's lightning and its
// chained bolts share it. Each bolt has its own generator, seeded from the
// engine's, so a seeded run draws the same bolts.
#include <random>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

class BaseLightning : public engine::Component {
public:
    static constexpr int kMaxGenerations = 8;

    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Ref<engine::Transform> startPoint, endPoint;
    int generations = 6;
    float duration = 0.05f;
    float chaosFactor = 0.15f;
    bool manualMode = false;
    float timer = 0;
    std::mt19937 randomGenerator;
    std::vector<std::pair<engine::Vector3, engine::Vector3>> segments;
    int startIndex = 0;
    bool orthographic = true;
    // The bolt texture's animation settings; nothing reads them yet.
    engine::Vector2 size;
    std::vector<engine::Vector2> offsets;
    int animationOffsetIndex = 0;
    int animationPingPongDirection = 1;

    template <class T>
    static void DeclareFields(engine::Fields<T>& f) {
        f.Add("lineRenderer", &BaseLightning::lineRenderer)
            .Add("startPoint", &BaseLightning::startPoint)
            .Add("endPoint", &BaseLightning::endPoint)
            .Add("generations", &BaseLightning::generations)
            .Add("duration", &BaseLightning::duration)
            .Add("chaosFactor", &BaseLightning::chaosFactor)
            .Add("manualMode", &BaseLightning::manualMode)
            .Add("size", &BaseLightning::size)
            .Add("offsets", &BaseLightning::offsets)
            .Add("animationOffsetIndex", &BaseLightning::animationOffsetIndex)
            .Add("animationPingPongDirection", &BaseLightning::animationPingPongDirection);
    }
    const char* TypeName() const override { return "BaseLightning"; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override { ClearLine(); }

    // Regenerates the bolt (the kinds place its ends first).
    virtual void Trigger() = 0;

    void GenerateLightningBolt(engine::Vector3 start, engine::Vector3 end, int generation, int totalGenerations,
                               float offsetAmount);
    engine::Vector3 RandomVector(engine::Vector3 start, engine::Vector3 end, float offsetAmount);
    static engine::Vector3 GetPerpendicularVector(engine::Vector3 directionNormalized);
    void UpdateLineRenderer();

protected:
    // The next regeneration, carrying an overshoot into the next period.
    void RestartTimer() { timer = duration + std::min(0.0f, timer); }
    // The bolt from startPoint to endPoint, drawn at once.
    void DrawBolt();
    void ClearLine();
    float NextRandom();
};
