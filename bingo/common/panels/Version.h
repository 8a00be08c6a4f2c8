#pragma once

#include "engine/assets/AssetBundle.h"
#include "engine/object/Component.h"
#include "engine/render/Material.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvane::Bingo::Common {

// Shows the build's version text on its object's label, then removes itself.
class Version : public engine::Behaviour {
public:
    std::shared_ptr<engine::TextAsset> version;

    Version() = default;
    Version(const Version& other) = default;

protected:
    void Start() override;
};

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
