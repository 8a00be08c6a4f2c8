#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/Color.h"

#include <cstdint>
#include <memory>

// The auto-play button's two labels: "auto" (1) shows while the button's texture is
// "Button_Auto", "stop" (2) while it is "Button_Stop", each in its normal or pressed look.
class TMPTextStateForAutoStop : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> followTextState1;
    engine::Ref<engine::GameObject> followTextState2;
    bool isButton = false;
    engine::Color normalColor1 = engine::Color::white();
    engine::Color pressColor1 = engine::Color::white();
    std::shared_ptr<engine::Material> _normalMat1;
    std::shared_ptr<engine::Material> _pressMat1;
    engine::Color normalColor2 = engine::Color::white();
    engine::Color pressColor2 = engine::Color::white();
    std::shared_ptr<engine::Material> _normalMat2;
    std::shared_ptr<engine::Material> _pressMat2;

    TMPTextStateForAutoStop() = default;
    TMPTextStateForAutoStop(const TMPTextStateForAutoStop& other);

    // 1 for "Button_Auto", 2 for "Button_Stop", else 0 (logged).
    int32_t CheckButtonType() const;
    int32_t buttonType() const { return buttonType_; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Renderer> _theMeshRender;
    engine::Ref<engine::Renderer> _textMeshRender1;
    engine::Ref<engine::TextMesh> _tmpText1;
    engine::Ref<engine::Renderer> _textMeshRender2;
    engine::Ref<engine::TextMesh> _tmpText2;
    std::shared_ptr<engine::Material> _theMat;
    int32_t buttonType_ = 0;
};
