#pragma once

#include "ui/effects/MaterialSevice.h"

#include "engine/object/Behaviour.h"
#include "engine/render/Material.h"

#include <memory>

// Sets the material service's default material from the template when created.
class MaterialController : public engine::Behaviour {
public:
    std::shared_ptr<engine::Material> defaultMaterial;
    std::shared_ptr<MaterialSevice> materialService;

    MaterialController() = default;
    MaterialController(const MaterialController& other) = default;

protected:
    void Awake() override;
};
