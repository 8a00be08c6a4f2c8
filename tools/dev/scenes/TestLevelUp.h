#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

// Sets the "Share" trigger of its animator from a button, an animation event or its own
// immediate-mode button.
class TestLevelUp : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> anim;

    void ShareFX();

protected:
    void OnGUI() override;
};
