/*
 * Enters engine component types into ComponentRegistry under a text name, so that templates can
 * ask for them by that name. Using each type as a template argument here also makes the program
 * refer to its code, which is what pulls it out of the static library.
 */
#include "engine/EngineComponents.h"

#include "engine/AudioSource.h"
#include "engine/BoneDriver.h"
#include "engine/BoneFollower.h"
#include "engine/BoxCollider2D.h"
#include "engine/ClipAnimation.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CircleCollider2D.h"
#include "engine/ComponentRegistry.h"
#include "engine/EdgeCollider2D.h"
#include "engine/Image.h"
#include "engine/LineRenderer.h"
#include "engine/Mask.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/PolygonCollider2D.h"
#include "engine/RectTransform.h"
#include "engine/Rigidbody2D.h"
#include "engine/ScrollCell.h"
#include "engine/ScrollList.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonRenderer.h"
#include "engine/Slider.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "engine/VirtualJoystick.h"
#include "engine/WorldText.h"

namespace engine {

// A new engine component needs its include above and a line here; without the line, a template can
// find it only if something else registers it.
void RegisterEngineComponents() {
    // Lasts for the whole run, so the first call registers and later calls return at once.
    static bool done = false;
    if (done) return;
    done = true;
    // The text is the key and is not derived from the type. A class can be renamed freely while
    // its text stays, but changing the text breaks the templates that use it.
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
