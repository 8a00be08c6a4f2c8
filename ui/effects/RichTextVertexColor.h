#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

// A light sweeping across a label's characters by their vertex colours: each character is lit in
// three steps of 0.025 s, white moving from its lower left to its right, then the sweep moves on
// and wraps to the first character. The corners' colours come from the label's colour gradient.
class RichTextVertexColor : public engine::Behaviour {
public:
    RichTextVertexColor() = default;
    RichTextVertexColor(const RichTextVertexColor& other) : Behaviour(other) {}

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Coroutine AnimateVertexColors();

    engine::Ref<engine::Text> m_TextComponent;
};
