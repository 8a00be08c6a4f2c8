#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

#include <cstdint>

// The percentage read-out of the resource-loading mask; empty until a value is set.
class LoadProgressObj : public engine::Behaviour {
public:
    LoadProgressObj() = default;
    LoadProgressObj(const LoadProgressObj& other)
        : Behaviour(other), ResourceLoadProgress(other.ResourceLoadProgress) {}

    engine::Ref<engine::Text> ResourceLoadProgress;

    void SetLoadProgress(int32_t progress);
    void Clear();

protected:
    void Awake() override { Clear(); }
};
