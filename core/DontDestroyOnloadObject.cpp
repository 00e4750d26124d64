#include "core/DontDestroyOnloadObject.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

REGISTER_COMPONENT(DontDestroyOnloadObject)

void DontDestroyOnloadObject::Awake() { engine::GameObject::DontDestroyOnLoad(gameObject()); }
