#include "services/MasterInfo.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

REGISTER_COMPONENT(MasterInfo)

void MasterInfo::Awake() { engine::GameObject::DontDestroyOnLoad(gameObject()); }
