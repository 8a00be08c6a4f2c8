#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"

// Developer aid: a copy of the frame-sequence player template each time Return goes down.
class InstantiateFromPrefab : public engine::Behaviour {
public:
    InstantiateFromPrefab() = default;
    InstantiateFromPrefab(const InstantiateFromPrefab& other) = default;

    // The template component (a SequenceController); its object is copied into the current scene.
    engine::Ref<engine::Component> _SequenceController;

protected:
    void Update() override;
};
