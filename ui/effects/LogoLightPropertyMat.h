#pragma once

#include "engine/object/Behaviour.h"
#include "engine/runtime/Vector.h"

// Like PropertyMat, without checking that the material declares the property.
class LogoLightPropertyMat : public engine::Behaviour {
public:
    engine::Vector2 blendTexOffset;
    LogoLightPropertyMat() = default;
    LogoLightPropertyMat(const LogoLightPropertyMat& other) : Behaviour(other), blendTexOffset(other.blendTexOffset) {}

protected:
    void Update() override;
};
