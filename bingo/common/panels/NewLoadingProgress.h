#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/object/Behaviour.h"

#include <memory>
#include <string>

namespace Korvane::Bingo::Common {

// A loading bar drawn by an animation clip posed at the loading progress.
class NewLoadingProgress : public engine::Behaviour {
public:
    float percentage = 0;
    std::shared_ptr<engine::AnimationClip> clip;
    bool IsDemo = false;

    NewLoadingProgress() = default;
    NewLoadingProgress(const NewLoadingProgress& other) = default;

    // Loads the scene when it can be loaded; an unknown one is logged.
    void LoadLevel(const std::string& LevelId);
    // The time of `clip` the object is posed at.
    float posedTime() const { return posedTime_; }

protected:
    void Update() override;

private:
    float posedTime_ = 0;
};

}  // namespace Korvane::Bingo::Common
