#pragma once

#include "engine/object/Behaviour.h"
#include "engine/render/Material.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvane {

class KeepShaderSetting {
public:
    std::vector<std::shared_ptr<engine::Material>> keepMaterials;
};

// Points the listed materials at the app's shaders of the same names when created; a material
// shared with other objects changes for all of them.
class KeepShaderReference : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<KeepShaderSetting>> keepShaderSetting;

protected:
    void Awake() override;
};

}  // namespace Korvane

namespace KorvaneSlot {

// The same, with its materials listed directly; `folder` and `paths` say where they were
// collected from.
class KeepShaderReference : public engine::Behaviour {
public:
    std::string folder;
    std::vector<std::string> paths;
    std::vector<std::shared_ptr<engine::Material>> keepMaterials;

protected:
    void Awake() override;
};

}  // namespace KorvaneSlot
