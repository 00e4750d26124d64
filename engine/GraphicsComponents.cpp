// Template names of the rendering and UI components. They are registered in
// one place that the render system pulls in, so a template can name any of
// them even when no game code mentions the class (the engine library is not
// linked whole).
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/ComponentRegistry.h"
#include "engine/Image.h"
#include "engine/LineRenderer.h"
#include "engine/Mask.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/ScrollCell.h"
#include "engine/ScrollList.h"
#include "engine/Slider.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "engine/VirtualJoystick.h"
#include "engine/WorldText.h"

namespace engine {

REGISTER_COMPONENT(Camera)
REGISTER_COMPONENT(SpriteRenderer)
REGISTER_COMPONENT(MeshRenderer)
REGISTER_COMPONENT(LineRenderer)
REGISTER_COMPONENT(ParticleSystem)
REGISTER_COMPONENT(WorldText)
REGISTER_COMPONENT(Canvas)
REGISTER_COMPONENT(RectTransform)
REGISTER_COMPONENT(Image)
REGISTER_COMPONENT(Text)
REGISTER_COMPONENT(Button)
REGISTER_COMPONENT(Toggle)
REGISTER_COMPONENT(Slider)
REGISTER_COMPONENT(Mask)
REGISTER_COMPONENT(ScrollList)
REGISTER_COMPONENT(ScrollCell)
REGISTER_COMPONENT(VirtualJoystick)

// Referenced by the render system so that this file is always linked.
void LinkGraphicsComponents() {}

}  // namespace engine
