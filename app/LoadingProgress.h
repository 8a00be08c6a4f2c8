#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/object/Behaviour.h"

#include <memory>
#include <string>

// Poses its object from a clip at the loading progress of a scene: the clip's time 0 is nothing
// loaded, time 1 everything.
class LoadingProgress : public engine::Behaviour {
public:
    std::string targetScene;
    float percentage = 0;  // 0 to 1
    std::shared_ptr<engine::AnimationClip> clip;

    LoadingProgress() = default;
    LoadingProgress(const LoadingProgress&) = default;

protected:
    void Update() override;
};
