#pragma once

#include "engine/object/Behaviour.h"
#include "engine/render/Material.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvane::Bingo::Common {

// Binds its materials to the loaded shaders of the same names again, for materials that came
// from a bundle built apart from those shaders.
class KeepShaderReference : public engine::Behaviour {
public:
    std::string folder;
    std::vector<std::string> paths;
    std::vector<std::shared_ptr<engine::Material>> keepMaterials;

    KeepShaderReference() = default;
    KeepShaderReference(const KeepShaderReference& other) = default;

protected:
    void Awake() override;
};

}  // namespace Korvane::Bingo::Common
