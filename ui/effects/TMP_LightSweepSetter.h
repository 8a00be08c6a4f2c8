#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

// Copies animated light-sweep values into a label's font material after the animations ran:
// the shared material (every label on it follows), or with `ownInstance` the label's own copy.
class TMP_LightSweepSetter : public engine::Behaviour {
public:
    float mainPercentage = 0;
    float mainAlpha = 0;
    bool syncMain = false;
    float outlinePercentage = 0;
    float outlineAlpha = 0;

    TMP_LightSweepSetter() = default;
    TMP_LightSweepSetter(const TMP_LightSweepSetter& other) = default;

protected:
    void Awake() override;
    void LateUpdate() override;
    virtual bool ownInstance() const { return false; }

private:
    engine::Ref<engine::Text> tmp;
    bool copied_ = false;
};
