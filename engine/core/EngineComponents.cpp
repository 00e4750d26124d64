/*
 * Fills the component registry with the engine's own component types, each under a text key equal
 * to its class name, so that a component can be found from a name held in data. A new engine
 * component needs its header included here and a line in the function below.
 */
#include "engine/core/EngineComponents.h"

#include "engine/anim/BoneDriver.h"
#include "engine/anim/BoneFollower.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollCell.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VirtualJoystick.h"

namespace engine {

// May be called any number of times: the first call registers everything and later ones return at
// once. The flag is a plain bool without a lock, so the first call must not be made from two
// threads together.
void RegisterEngineComponents() {
    static bool done = false;
    if (done) return;
    // Set before the registrations, not after, so that a call arriving back here while they run
    // returns instead of starting over.
    done = true;
    // The string is the lookup key and is independent of the C++ name. When a class is renamed,
    // keeping its string keeps existing data that uses the name working.
    ComponentRegistry::Register<AudioSource>("AudioSource");
    ComponentRegistry::Register<BoneDriver>("BoneDriver");
    ComponentRegistry::Register<BoneFollower>("BoneFollower");
    ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D");
    ComponentRegistry::Register<ClipAnimation>("ClipAnimation");
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<CircleCollider2D>("CircleCollider2D");
    ComponentRegistry::Register<EdgeCollider2D>("EdgeCollider2D");
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<LineRenderer>("LineRenderer");
    ComponentRegistry::Register<Mask>("Mask");
    ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
    ComponentRegistry::Register<PolygonCollider2D>("PolygonCollider2D");
    ComponentRegistry::Register<RectTransform>("RectTransform");
    ComponentRegistry::Register<Rigidbody2D>("Rigidbody2D");
    ComponentRegistry::Register<ScrollCell>("ScrollCell");
    ComponentRegistry::Register<ScrollList>("ScrollList");
    ComponentRegistry::Register<SkeletonAnimation>("SkeletonAnimation");
    ComponentRegistry::Register<SkeletonRenderer>("SkeletonRenderer");
    ComponentRegistry::Register<Slider>("Slider");
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
    ComponentRegistry::Register<Text>("Text");
    ComponentRegistry::Register<Toggle>("Toggle");
    ComponentRegistry::Register<VirtualJoystick>("VirtualJoystick");
    ComponentRegistry::Register<WorldText>("WorldText");
}

}  // namespace engine
