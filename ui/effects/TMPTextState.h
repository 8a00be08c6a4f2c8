#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/Color.h"

#include <memory>

// Keeps the label on a sprite button in step with it: shown while the button is, and in the
// pressed colour and font material while the button's sheet shows its pressed sprite (a non-zero
// "_MainTex" offset).
class TMPTextState : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> followTextState;
    bool isButton = false;
    engine::Color normalColor = engine::Color::white();
    engine::Color pressColor = engine::Color::white();
    std::shared_ptr<engine::Material> _normalMat;
    std::shared_ptr<engine::Material> _pressMat;

    TMPTextState() = default;
    TMPTextState(const TMPTextState& other)
        : Behaviour(other),
          followTextState(other.followTextState),
          isButton(other.isButton),
          normalColor(other.normalColor),
          pressColor(other.pressColor),
          _normalMat(other._normalMat),
          _pressMat(other._pressMat) {}

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Renderer> _theMeshRender;
    engine::Ref<engine::Renderer> _textMeshRender;
    engine::Ref<engine::TextMesh> _tmpText;
    std::shared_ptr<engine::Material> _theMat;
};
