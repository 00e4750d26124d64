#pragma once
// A simple particle effect (sparks, smoke, blood, explosions): Play emits a
// burst of `burstCount` particles from the object's position and, for
// `duration` seconds (repeated with loop), `emissionRate` more per second.
// Each particle flies out in a direction within `spreadAngle` degrees around
// `direction`, at about `startSpeed`, falls with `gravity`, and over its
// `startLifetime` goes from startColor / startSize to endColor / endSize.
// Particles live in world space (moving the emitter leaves them behind) and
// count game time. The random spread uses the system's own seeded source, so
// effects never disturb the game's random sequence.
#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class ParticleSystem : public Renderer {
public:
    bool playOnAwake = false;
    bool loop = false;
    float duration = 1;
    float startLifetime = 1;
    float lifetimeVariation = 0.2f;  // fraction
    float startSpeed = 3;
    float speedVariation = 0.3f;  // fraction
    float startSize = 0.2f;
    float endSize = 0.2f;
    Color startColor = Color::White();
    Color endColor{1, 1, 1, 0};
    float emissionRate = 0;  // particles per second while emitting
    int burstCount = 20;     // particles at each start of the cycle
    int maxParticles = 300;
    float gravity = 0;        // world units per second squared, downwards
    float direction = 90;     // degrees, 90 = up
    float spreadAngle = 360;  // degrees
    SpritePtr sprite;         // none: plain squares

    static void DeclareFields(Fields<ParticleSystem>& f) {
        f.Add("playOnAwake", &ParticleSystem::playOnAwake)
            .Add("loop", &ParticleSystem::loop)
            .Add("duration", &ParticleSystem::duration)
            .Add("startLifetime", &ParticleSystem::startLifetime)
            .Add("lifetimeVariation", &ParticleSystem::lifetimeVariation)
            .Add("startSpeed", &ParticleSystem::startSpeed)
            .Add("speedVariation", &ParticleSystem::speedVariation)
            .Add("startSize", &ParticleSystem::startSize)
            .Add("endSize", &ParticleSystem::endSize)
            .Add("startColor", &ParticleSystem::startColor)
            .Add("endColor", &ParticleSystem::endColor)
            .Add("emissionRate", &ParticleSystem::emissionRate)
            .Add("burstCount", &ParticleSystem::burstCount)
            .Add("maxParticles", &ParticleSystem::maxParticles)
            .Add("gravity", &ParticleSystem::gravity)
            .Add("direction", &ParticleSystem::direction)
            .Add("spreadAngle", &ParticleSystem::spreadAngle)
            .Add("sprite", &ParticleSystem::sprite);
        DeclareSorting(f);
    }
    const char* TypeName() const override { return "ParticleSystem"; }

    ParticleSystem();

    // Starts a new cycle (restarts a running one; live particles stay).
    void Play();
    // Moves the emitter to a world point, then Play.
    void PlayAt(Vector3 position);
    // Stops emitting; with clear, also removes the live particles.
    void Stop(bool clear = false);
    void Clear();
    // Emits `count` particles now.
    void Emit(int count);

    bool isEmitting() const { return emitting_; }
    // Emitting, or particles still alive.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }

    // Advances the effect by dt seconds (the engine calls it every frame).
    void Simulate(float dt);

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void Draw(RenderContext& ctx) override;

private:
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age = 0;
        float lifetime = 1;
    };
    float Next01();

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float time_ = 0;
    float emitDebt_ = 0;
    uint64_t rng_;
};

}  // namespace engine
