#pragma once
// The root of everything the hero carries: a name for its object, the weapon
// id, the level it was last given and the one-time loading of its stat asset.
#include <string>

#include "engine/Component.h"
#include "engine/ComponentRegistry.h"

class BaseUnit;

class BaseEquipment : public engine::Component {
public:
    std::string equipmentName;
    int id = 0;
    int level = 0;
    bool isLoadedScriptableObject = false;

    template <class T>
    static void DeclareFields(engine::Fields<T>& f) {
        f.Add("equipmentName", &BaseEquipment::equipmentName).Add("id", &BaseEquipment::id);
    }

    virtual void Init(int level) = 0;
    virtual void ApplyOptions(BaseUnit* unit) = 0;
    virtual void LoadScriptableObject() = 0;

    const char* TypeName() const override { return "BaseEquipment"; }

protected:
    // Stores the level and loads the asset the first time only: a later level
    // keeps the first asset.
    void LoadOnce(int newLevel);
};
