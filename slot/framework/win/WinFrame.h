#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Color.h"

namespace Korvane::Slot {

// A coloured frame around one winning cell; its object carries the sprite.
class WinFrame : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::GameObject> go;

    WinFrame() = default;
    WinFrame(const WinFrame&) = default;

    virtual void Show();
    virtual void Hide();
    virtual void SetColor(const engine::Color& color);

protected:
    void Awake() override;
};

}  // namespace Korvane::Slot
