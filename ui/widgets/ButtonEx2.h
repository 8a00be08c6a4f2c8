/*
 * Declares the button and the record of its disabled materials; subclasses can change the look of
 * a state by overriding the virtual methods.
 */
#pragma once

#include "engine/render/Material.h"
#include "ui/widgets/ButtonEx.h"

#include <memory>

// A click-sound button that swaps in disabled materials and switches shadows off on `Groups`.
class ButtonEx2 : public ButtonEx {
public:
    struct AnimationControl {
        std::shared_ptr<engine::Material> ImageDisableMaterial;
        std::shared_ptr<engine::Material> TextDisableMaterial;
        // The New pair is built by BindShader from the two above and is what Disable assigns. It
        // is not among the registered fields.
        std::shared_ptr<engine::Material> NewImageDisableMaterial;
        std::shared_ptr<engine::Material> NewTextDisableMaterial;
        void BindShader();
    };

    bool isNormal = false, isHighlight = false, isPresse = false, isDisable = false;
    engine::Ref<engine::GameObject> Groups;
    AnimationControl Control;

    ButtonEx2() = default;
    ButtonEx2(const ButtonEx2& other) = default;

    virtual void Normal();
    virtual void Highlight() { Normal(); }
    // A press looks like the normal state unless a subclass overrides this.
    virtual void Presse() { Normal(); }
    virtual void Disable();

protected:
    void Awake() override;
    void DoStateTransition(SelectionState state, bool instant) override;
};
