#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"

// The one-shot flash on a reward just collected (the daily bonus's day). Its look and its end are
// the template's: the copy lives as long as the node it was put under.
class CommonGetRewardFX : public engine::Behaviour {
public:
    static constexpr const char* TemplatePath = "prefabs/CommonGetRewardFX/CommonGetRewardFX";

    CommonGetRewardFX() = default;
    CommonGetRewardFX(const CommonGetRewardFX& other) = default;

    // An active copy of the template under `parent`; null when the template is missing.
    static engine::GameObject* addObject(engine::GameObject* parent);
    void init() {}
};
