#include "services/MasterInfo.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

REGISTER_COMPONENT(MasterInfo)

void MasterInfo::Awake() { engine::GameObject::DontDestroyOnLoad(gameObject()); }
