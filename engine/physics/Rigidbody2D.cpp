/*
 * Keeps a body's settings in fields and mirrors them to a Box2D body while one exists. Setters
 * store the new value, then write it to that body or ask PhysicsSystem to apply it. Getters for
 * pose and motion prefer the live body and otherwise fall back on the stored fields or the
 * transform. The enable, disable and destroy hooks hand the body's lifetime to PhysicsSystem.
 * Angles are in degrees here and in radians inside Box2D.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

namespace {

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Passes `ok` through, so a setter can log and return in one line before it has changed any state.
bool Check(bool ok, const char* what, const Rigidbody2D* rb) {
    if (!ok) Log::Error(std::string("[Rigidbody2D] ") + what + " on '" + rb->name() + "'");
    return ok;
}

RigidbodyType2D ReadBodyType(const TemplateJson& j) {
    if (j.is_number_integer()) {
        long long v = j.get<long long>();
        // The range test comes before the cast, so no value outside the enum is stored; other
        // integers fall through to the throw below.
        if (v >= 0 && v <= 2) return static_cast<RigidbodyType2D>(v);
    } else if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if (s == "Dynamic") return RigidbodyType2D::Dynamic;
        if (s == "Kinematic") return RigidbodyType2D::Kinematic;
        if (s == "Static") return RigidbodyType2D::Static;
    }
    throw FieldError("expected 0, 1, 2 or \"Dynamic\", \"Kinematic\", \"Static\"");
}

RigidbodyConstraints2D ReadConstraints(const TemplateJson& j) {
    if (j.is_number_integer()) {
        long long v = j.get<long long>();
        if (v >= 0 && v <= 7) return static_cast<RigidbodyConstraints2D>(v);
        throw FieldError("constraints must be 0 to 7");
    }
    if (!j.is_array()) throw FieldError("expected a number or a list of constraint names");
    // Names are combined with OR, so repeats do no harm and an empty list means no constraints.
    // "FreezePositionX" with "FreezeRotation" gives 1 | 4 = 5.
    int bits = 0;
    for (const auto& n : j) {
        std::string s = n.is_string() ? n.get<std::string>() : "";
        if (s == "FreezePositionX")
            bits |= 1;
        else if (s == "FreezePositionY")
            bits |= 2;
        else if (s == "FreezePosition")
            bits |= 3;
        else if (s == "FreezeRotation")
            bits |= 4;
        else if (s == "FreezeAll")
            bits |= 7;
        else
            throw FieldError("unknown constraint " + n.dump());
    }
    return static_cast<RigidbodyConstraints2D>(bits);
}

}  // namespace

void Rigidbody2D::DeclareFields(Fields<Rigidbody2D>& f) {
    f.Custom("bodyType",
             [](Rigidbody2D& rb, const TemplateJson& j, TemplateContext&) { rb.bodyType_ = ReadBodyType(j); })
        .Add("simulated", &Rigidbody2D::simulated_)
        .Add("mass", &Rigidbody2D::mass_)
        .Add("useAutoMass", &Rigidbody2D::useAutoMass_)
        .Add("drag", &Rigidbody2D::drag_)
        .Add("angularDrag", &Rigidbody2D::angularDrag_)
        .Add("gravityScale", &Rigidbody2D::gravityScale_)
        .Custom("constraints",
                [](Rigidbody2D& rb, const TemplateJson& j, TemplateContext&) { rb.constraints_ = ReadConstraints(j); })
        .Custom("freezeRotation",
                [](Rigidbody2D& rb, const TemplateJson& j, TemplateContext&) {
                    if (!j.is_boolean()) throw FieldError("expected true or false");
                    // Touches the rotation bit alone, so position bits read from "constraints"
                    // survive.
                    rb.constraints_ = j.get<bool>() ? rb.constraints_ | RigidbodyConstraints2D::FreezeRotation
                                                    : rb.constraints_ & ~RigidbodyConstraints2D::FreezeRotation;
                })
        .Add("velocity", &Rigidbody2D::velocity_)
        .Add("angularVelocity", &Rigidbody2D::angularVelocity_);
}

Rigidbody2D::~Rigidbody2D() {
    // The follower is a member of this object, so it is unlinked before its memory goes away.
    Transform::Unfollow(&follower_);
    if (body_ || registered_)
        if (auto* sys = PhysicsSystem::Instance()) sys->DestroyBody(this, false);
}

// Enabling needs the physics system, so it goes through Get(). The teardown hooks use Instance()
// and do nothing when that returns null.
void Rigidbody2D::OnEnable() { PhysicsSystem::Get().EnableBody(this); }

void Rigidbody2D::OnDisable() {
    if (auto* sys = PhysicsSystem::Instance()) sys->DisableBody(this);
}

void Rigidbody2D::OnDestroy() {
    if (auto* sys = PhysicsSystem::Instance()) sys->DestroyBody(this, true);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == bodyType_) return;
    // ApplyType is given only the component, so the new type has to be stored before the call. The
    // other Apply calls follow the same order.
    bodyType_ = type;
    if (auto* sys = PhysicsSystem::Instance()) sys->ApplyType(this);
}

void Rigidbody2D::SetSimulated(bool on) {
    if (on == simulated_) return;
    simulated_ = on;
    if (auto* sys = PhysicsSystem::Instance()) sys->ApplySimulated(this);
}

Vector2 Rigidbody2D::velocity() const {
    if (!body_) return velocity_;
    // The simulation changes the speed on the Box2D body, so that is read instead of velocity_,
    // which SetVelocity writes.
    const b2Vec2& v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 v) {
    if (!Check(Finite(v), "SetVelocity: invalid velocity", this)) return;
    // For a static body zero is stored as well as sent, so the requested speed is not remembered
    // for a later change of type.
    velocity_ = bodyType_ == RigidbodyType2D::Static ? Vector2{} : v;
    if (body_) body_->SetLinearVelocity({velocity_.x, velocity_.y});
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * Mathf::Rad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!Check(std::isfinite(degreesPerSecond), "SetAngularVelocity: invalid value", this)) return;
    // Box2D would still turn a body of fixed rotation given a spin.
    bool held = bodyType_ == RigidbodyType2D::Static || (bodyType_ == RigidbodyType2D::Dynamic && freezeRotation());
    angularVelocity_ = held ? 0 : degreesPerSecond;
    // A request for 180 degrees per second reaches Box2D as about 3.14 radians per second.
    if (body_) body_->SetAngularVelocity(angularVelocity_ * Mathf::Deg2Rad);
}

void Rigidbody2D::SetDrag(float drag) {
    if (!Check(std::isfinite(drag) && drag >= 0, "SetDrag: drag must be >= 0", this)) return;
    drag_ = drag;
    if (body_ && !standIn_) body_->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    if (!Check(std::isfinite(drag) && drag >= 0, "SetAngularDrag: drag must be >= 0", this)) return;
    angularDrag_ = drag;
    if (body_ && !standIn_) body_->SetAngularDamping(drag);
}

void Rigidbody2D::SetGravityScale(float scale) {
    if (!Check(std::isfinite(scale), "SetGravityScale: invalid scale", this)) return;
    gravityScale_ = scale;
    if (body_ && !standIn_) {
        body_->SetGravityScale(scale);
        body_->SetAwake(true);
    }
}

float Rigidbody2D::mass() const {
    // Colliders changed since the last step count already.
    if (auto* sys = PhysicsSystem::Instance()) sys->FlushDirty();
    // Box2D reports zero mass for static and kinematic bodies, so for those the configured value
    // is returned.
    if (body_ && bodyType_ == RigidbodyType2D::Dynamic) return body_->GetMass();
    return mass_;
}

void Rigidbody2D::SetMass(float mass) {
    if (!Check(std::isfinite(mass) && mass > 0, "SetMass: mass must be > 0", this)) return;
    mass_ = mass;
    if (auto* sys = PhysicsSystem::Instance()) sys->ApplyMass(this);
}

void Rigidbody2D::SetUseAutoMass(bool on) {
    if (on == useAutoMass_) return;
    useAutoMass_ = on;
    if (auto* sys = PhysicsSystem::Instance()) sys->ApplyMass(this);
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D c) {
    // Masking drops unknown bits before the comparison, so 12 becomes 4 and equals a plain
    // rotation freeze.
    c = c & RigidbodyConstraints2D::FreezeAll;
    if (c == constraints_) return;
    constraints_ = c;
    if (auto* sys = PhysicsSystem::Instance()) sys->ApplyConstraints(this);
}

void Rigidbody2D::SetFreezeRotation(bool on) {
    // Going through SetConstraints keeps the unchanged check and the physics update in one place.
    // Clearing works because ~FreezeRotation is 3, which leaves both position bits.
    SetConstraints(on ? constraints_ | RigidbodyConstraints2D::FreezeRotation
                      : constraints_ & ~RigidbodyConstraints2D::FreezeRotation);
}

Vector2 Rigidbody2D::position() const {
    if (body_) return {body_->GetPosition().x, body_->GetPosition().y};
    Vector3 p = transform()->position();
    return {p.x, p.y};
}

float Rigidbody2D::rotation() const { return body_ ? body_->GetAngle() * Mathf::Rad2Deg : transform()->rotation(); }

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!Check(Finite(force), "AddForce: invalid force", this)) return;
    if (!body_ || !body_->IsEnabled() || bodyType_ != RigidbodyType2D::Dynamic) return;
    // An impulse changes the velocity at once: 6 on a body of mass 2 adds 3 units per second. A
    // force is summed up and takes effect in the next step.
    if (mode == ForceMode2D::Impulse)
        body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    else
        body_->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!Check(std::isfinite(torque), "AddTorque: invalid torque", this)) return;
    if (!body_ || !body_->IsEnabled() || bodyType_ != RigidbodyType2D::Dynamic) return;
    // Torque is passed on unconverted, so its effect is in radians, unlike the degrees of
    // SetAngularVelocity.
    if (mode == ForceMode2D::Impulse)
        body_->ApplyAngularImpulse(torque, true);
    else
        body_->ApplyTorque(torque, true);
}

// A disabled body counts as asleep, whatever its Box2D awake flag says.
bool Rigidbody2D::IsAwake() const { return body_ && body_->IsEnabled() && body_->IsAwake(); }

void Rigidbody2D::WakeUp() {
    // Kinematic bodies can sleep too, so only static ones are left out.
    if (body_ && bodyType_ != RigidbodyType2D::Static) body_->SetAwake(true);
}

}  // namespace engine
