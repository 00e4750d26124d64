#pragma once
// A headless engine with one physics step per frame, objects with bodies and
// colliders in one line, and a component that writes down every contact.
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/EngineFixture.h"

// Writes "enter:<other>", "stay:<other>", "exit:<other>" (collisions) and
// "tenter:", "tstay:", "texit:" (triggers); keeps the last collision seen.
class ContactProbe : public engine::Component {
public:
    std::vector<std::string> events;
    std::vector<std::string>* mirror = nullptr;  // gets the events too (outlives the probe)
    std::vector<engine::Collision2D> enters;
    int stays = 0;
    bool countStays = false;  // write stays into `events` too
    std::function<void(engine::Collider2D*)> onTriggerEnter;

    void Note(std::string e) {
        if (mirror) mirror->push_back(e);
        events.push_back(std::move(e));
    }
    void OnTriggerEnter2D(engine::Collider2D* o) override {
        Note("tenter:" + o->name());
        if (onTriggerEnter) onTriggerEnter(o);
    }
    void OnTriggerStay2D(engine::Collider2D* o) override {
        ++stays;
        if (countStays) Note("tstay:" + o->name());
    }
    void OnTriggerExit2D(engine::Collider2D* o) override { Note("texit:" + o->name()); }
    void OnCollisionEnter2D(const engine::Collision2D& c) override {
        Note("enter:" + c.collider->name());
        enters.push_back(c);
    }
    void OnCollisionStay2D(const engine::Collision2D& c) override {
        ++stays;
        if (countStays) Note("stay:" + c.collider->name());
    }
    void OnCollisionExit2D(const engine::Collision2D& c) override { Note("exit:" + c.collider->name()); }
};

class PhysicsFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Time::fixedDeltaTime = 1.0f / 60.0f;  // one step per headless frame
    }
    void TearDown() override {
        EngineFixture::TearDown();
        engine::Physics2D::ResetSettings();
    }

    static engine::GameObject* Object(const std::string& name, engine::Vector2 at, const char* layer = nullptr) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition({at.x, at.y, 0});
        if (layer) go->SetLayer(engine::Layers::NameToLayer(layer));
        return go;
    }
    // A box collider, with a body of the given type unless `body` is false.
    static engine::GameObject* Box(const std::string& name, engine::Vector2 at, engine::Vector2 size, bool body = false,
                                   engine::RigidbodyType2D type = engine::RigidbodyType2D::Dynamic,
                                   const char* layer = nullptr) {
        auto* go = Object(name, at, layer);
        go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
        if (body) go->AddComponent<engine::Rigidbody2D>()->SetBodyType(type);
        return go;
    }
    static engine::GameObject* Circle(const std::string& name, engine::Vector2 at, float radius,
                                      const char* layer = nullptr) {
        auto* go = Object(name, at, layer);
        go->AddComponent<engine::CircleCollider2D>()->SetRadius(radius);
        return go;
    }
    static engine::PhysicsSystem& Physics() { return engine::PhysicsSystem::Get(); }
};
