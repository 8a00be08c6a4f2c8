#pragma once

#include "engine/object/Behaviour.h"
#include "ui/effects/MaterialSevice.h"

#include <memory>

// When it starts, hands the renderers and labels of its subtree (inactive ones too) the material
// service's shared copies, so that objects of one look draw with one material.
class SharedMaterialSetter : public engine::Behaviour {
public:
    std::shared_ptr<MaterialSevice> materialService;
    bool sharedTmpUGUIMaterial = false;
    bool sharedTmpMaterial = false;
    bool sharedTextMeshMaterial = false;
    bool sharedTMPSrpiteAssetMaterial = false;
    // Kept for the templates that set it; mesh renderers keep their own materials.
    bool sharedMeshRendererMaterial = false;

    SharedMaterialSetter() = default;
    SharedMaterialSetter(const SharedMaterialSetter& other) = default;

protected:
    void Awake() override;
    void Start() override;
};
