/*
 * Reacts to collisions by the tag of the other object's root: the player's touch releases the
 * body, and the first map contact freezes it again with a shake and a sound.
 */
#include "battle/DropContainter.h"

#include "battle/CameraFollow.h"
#include "core/SoundManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"

REGISTER_COMPONENT(DropContainter)

void DropContainter::DeclareFields(engine::Fields<DropContainter>& f) {
    f.Add("rigid", &DropContainter::rigid).Add("isGrounded", &DropContainter::isGrounded);
}

void DropContainter::Awake() {
    if (!rigid) rigid = GetComponent<engine::Rigidbody2D>();
}

void DropContainter::OnCollisionEnter2D(const engine::Collision2D& c) {
    if (!rigid || !c.root) return;
    if (c.root->CompareTag("Player")) {
        rigid->SetBodyType(engine::RigidbodyType2D::Dynamic);
        rigid->SetUseAutoMass(true);
        return;
    }
    // isGrounded is never reset here, so later map contacts neither freeze the body nor repeat the
    // effects.
    if (c.root->CompareTag("Map") && !isGrounded) {
        isGrounded = true;
        rigid->SetBodyType(engine::RigidbodyType2D::Kinematic);
        if (CameraFollow* cam = CameraFollow::Find()) cam->AddShake(0.5f, 0.3f);
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx("sfx_trigger_water");
    }
}
