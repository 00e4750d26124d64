#include "services/MasterInfo.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

REGISTER_COMPONENT(MasterInfo)

void MasterInfo::Awake() { engine::GameObject::DontDestroyOnLoad(gameObject()); }

void MasterInfo::StartGetData(bool forceRenew, ResponseCallback callback) {
    if (replySource) {
        replySource(forceRenew, std::move(callback));
        return;
    }
    if (callback) callback(std::nullopt);
}
