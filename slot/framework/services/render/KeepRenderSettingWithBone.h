#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Renderer.h"
#include "slot/framework/services/render/KeepRenderSettingInAllChild.h"

#include <vector>

namespace Korvane {

// Restores, when created, the sorting of the skeleton meshes below it (their renderers).
class KeepRenderSettingWithBone : public engine::Behaviour {
public:
    using SortingData = KeepRenderSettingInAllChild::SortingData;

    std::vector<engine::Ref<engine::Renderer>> renerdersWithBone;
    std::vector<SortingData> boneMeshSortingDataInChildren;

    void Execute();

protected:
    void Awake() override { Execute(); }
};

}  // namespace Korvane
