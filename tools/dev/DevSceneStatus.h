#pragma once

#include "engine/object/Behaviour.h"

#include <functional>
#include <string>

// Keeps the label on its object showing what a developer scene reports of itself, so that the
// console's show prints it.
class DevSceneStatus : public engine::Behaviour {
public:
    std::function<std::string()> read;

protected:
    void LateUpdate() override;
};
