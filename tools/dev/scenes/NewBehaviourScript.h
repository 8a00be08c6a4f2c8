#pragma once

#include "engine/object/Behaviour.h"

#include <string>

// Logs the name each effect sequence of its object reports when it completes.
class NewBehaviourScript : public engine::Behaviour {
public:
    void HandleSequenceController(const std::string& sequenceName);

protected:
    void Start() override;
    void OnDestroy() override;
};
