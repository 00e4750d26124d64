/*
 * Runs a particle effect: Play opens a cycle with a burst, Update hands the frame time to
 * Simulate, and Draw turns the live particles into one mesh of squares. Particles are created only
 * in Emit, so the maxParticles cap and the random spread apply to bursts and steady flow alike.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"

namespace engine {
namespace {
uint64_t g_systems = 0;
}

// The counter gives each system a different seed, and systems created in the same order get the
// same seeds on the next run.
ParticleSystem::ParticleSystem() : rng_(0x9E3779B97F4A7C15ull * (++g_systems) + 0x632BE59BD9B4E019ull) {}

float ParticleSystem::Next01() {
    // xorshift64*
    rng_ ^= rng_ >> 12;
    rng_ ^= rng_ << 25;
    rng_ ^= rng_ >> 27;
    uint64_t r = rng_ * 0x2545F4914F6CDD1Dull;
    // The top 24 bits fit a float exactly, so the result is at least 0 and stays below 1.
    return static_cast<float>(r >> 40) / static_cast<float>(1ull << 24);
}

void ParticleSystem::Start() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    emitting_ = true;
    time_ = 0;
    emitDebt_ = 0;
    Emit(burstCount);
}

void ParticleSystem::PlayAt(Vector3 position) {
    transform()->SetPosition(position);
    Play();
}

void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
    if (count <= 0 || !gameObject()) return;
    Vector3 origin = transform()->position();
    // Lowering maxParticles below the live count leaves no room rather than a negative one; the
    // surplus dies of age.
    int room = std::max(0, maxParticles - particleCount());
    count = std::min(count, room);
    for (int i = 0; i < count; ++i) {
        // A direction of 90 with a spread of 60 gives angles from 60 to 120 degrees.
        float angle = (direction + (Next01() - 0.5f) * spreadAngle) * Mathf::Deg2Rad;
        float speed = startSpeed * (1 + (Next01() * 2 - 1) * speedVariation);
        // The minimum life keeps the division by lifetime in Draw defined when the settings give
        // zero or less.
        float life = std::max(0.01f, startLifetime * (1 + (Next01() * 2 - 1) * lifetimeVariation));
        particles_.push_back({{origin.x, origin.y}, {std::cos(angle) * speed, std::sin(angle) * speed}, 0, life});
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    // Dead particles go before new ones are emitted, which frees room under the cap and lets the
    // new ones start at age 0.
    particles_.erase(
        std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
        particles_.end());
    // After Stop the live particles still move and age; only emission ends here.
    if (!emitting_) return;
    time_ += dt;
    // The fraction is carried over so that low rates still emit: a rate of 10 with dt 0.25 owes
    // 2.5, emits 2 and keeps 0.5, so the next step emits 3.
    emitDebt_ += emissionRate * dt;
    int n = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(n);
    Emit(n);
    if (time_ >= duration) {
        if (loop && duration > 0) {
            // The overshoot carries into the next cycle. A step spanning several durations still
            // gives one burst.
            time_ = std::fmod(time_, duration);
            Emit(burstCount);
        } else {
            emitting_ = false;
        }
    }
}

void ParticleSystem::Update() { Simulate(Time::deltaTime); }

void ParticleSystem::OnDisable() { Stop(true); }

void ParticleSystem::Draw(RenderContext& ctx) {
    if (particles_.empty()) return;
    thread_local std::vector<MeshVertex> verts;
    thread_local std::vector<int> idx;
    verts.clear();
    idx.clear();
    for (const auto& p : particles_) {
        float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        Color c = Color::Lerp(startColor, endColor, t);
        // Fully transparent particles add no vertices, so the mesh can be empty and the statistics
        // count squares, not live particles.
        if (c.a <= 0) continue;
        float h = Mathf::LerpUnclamped(startSize, endSize, t) * 0.5f;
        int base = static_cast<int>(verts.size());
        verts.push_back({{p.position.x - h, p.position.y - h}, {0, 0}, c});
        verts.push_back({{p.position.x - h, p.position.y + h}, {0, 1}, c});
        verts.push_back({{p.position.x + h, p.position.y + h}, {1, 1}, c});
        verts.push_back({{p.position.x + h, p.position.y - h}, {1, 0}, c});
        for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(base + k);
    }
    if (verts.empty()) return;
    const Sprite* s = sprite && !sprite->placeholder() ? sprite.get() : nullptr;
    if (ctx.DrawMesh(s, verts.data(), static_cast<int>(verts.size()), idx.data(), static_cast<int>(idx.size()),
                     gameObject()->name, "particles") &&
        ctx.stats)
        ctx.stats->particles += static_cast<int>(verts.size() / 4);
}

}  // namespace engine
