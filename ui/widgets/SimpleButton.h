#pragma once

#include "engine/render/Material.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ButtonEx.h"

#include <memory>
#include <vector>

// A click-sound button that draws its state on the graphics under its child "Groups": disabled
// materials and no shadows when disabled, 10 % larger while pressed.
class SimpleButton : public ButtonEx {
public:
    struct Settings {
        std::shared_ptr<engine::Material> ImageDisableMaterial;
        std::shared_ptr<engine::Material> TextDisableMaterial;
    };
    Settings Setting;

    SimpleButton() = default;
    SimpleButton(const SimpleButton& other) : ButtonEx(other), Setting(other.Setting) {}

    // Throws std::logic_error when the button has no child "Groups".
    void ReBind();
    virtual void Normal();
    virtual void Highlight() {}
    virtual void Presse();
    virtual void Disable();

protected:
    void Awake() override;
    void DoStateTransition(SelectionState state, bool instant) override;

private:
    void Look(const std::shared_ptr<engine::Material>& image, const std::shared_ptr<engine::Material>& text,
              bool shadows, float scale);

    engine::Ref<engine::Transform> _groups;
    std::vector<engine::Ref<engine::Graphic>> _graphics;
    std::vector<engine::Ref<engine::Text>> _texts;
    std::vector<engine::Ref<engine::Shadow>> _shadows;
};
