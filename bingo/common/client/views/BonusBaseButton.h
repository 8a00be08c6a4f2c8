#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Delegate.h"
#include "engine/runtime/Vector.h"

namespace engine {
class GameObject;
}

namespace Korvane::Bingo::Client {

// A touch button of the bonus side whose look is a two-state strip on its material.
class BonusBaseButton : public engine::Behaviour {
public:
    enum class ButtonType : int32_t { Normal = 0, Hover = 1, Pressed = 2, Disable = 3 };

    void OnButtonEnter() { m_IsEntering = true; }
    void OnButtonExit();
    void OnButtonDown();
    void OnButtonUp();
    void ChangeButtonState(ButtonType type);
    void OnButtonClick();
    // The presenter's pointer over the button's collider.
    void OnMouseDown();
    void OnMouseUpAsButton();

    ButtonType m_type = ButtonType::Normal;
    int32_t layer = 0;
    engine::Ref<engine::GameObject> PlayButton;
    engine::MulticastDelegate<void()> OnClick;

private:
    bool Touchable() const;
    bool m_IsEntering = false;
};

// The bonus side's play button: forwards a tap to its start button and dims until enabled again.
class BonusButtonPlay : public engine::Behaviour {
public:
    void EnableThisButton();
    void DisableThisButton();
    void OnMouseUpAsButton();

    engine::Ref<engine::GameObject> BonusPlay;
};

// The main-texture offset of the object's own material, when it has one.
void SetBonusButtonLook(engine::GameObject* object, engine::Vector2 offset);

}  // namespace Korvane::Bingo::Client
