/*
 * Declares a component whose three public values are pushed into a label's material each frame, so
 * changing them at run time changes the text.
 */
#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

class TMP_SimpleDistortionSetter : public engine::Behaviour {
public:
    float xDistort = 0;
    float yDistort = 0;
    float speed = 0;

    TMP_SimpleDistortionSetter() = default;
    TMP_SimpleDistortionSetter(const TMP_SimpleDistortionSetter& other) = default;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Text> tmp;
};
