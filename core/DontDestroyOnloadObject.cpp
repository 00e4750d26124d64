/*
 * Hands its whole object, not just this component, to the engine in Awake.
 */
#include "core/DontDestroyOnloadObject.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

REGISTER_COMPONENT(DontDestroyOnloadObject)

void DontDestroyOnloadObject::Awake() { engine::GameObject::DontDestroyOnLoad(gameObject()); }
