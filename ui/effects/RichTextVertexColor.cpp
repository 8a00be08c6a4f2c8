/*
 * Runs one coroutine from Start that recolours a single character, waits and goes on until the
 * label is gone. Awake has to find the label first, or the routine ends at once.
 */
#include "ui/effects/RichTextVertexColor.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

#include <array>

using namespace engine;

ENGINE_TYPE(RichTextVertexColor, "RichTextVertexColor") { type.Base<Behaviour>(); }

void RichTextVertexColor::Awake() { m_TextComponent = GetComponent<Text>(); }

void RichTextVertexColor::Start() { StartCoroutine(AnimateVertexColors()); }

Coroutine RichTextVertexColor::AnimateVertexColors() {
    Text* label = m_TextComponent.Get();
    if (!label) co_return;
    int currentCharacter = 0;
    int step = 0;
    const VertexGradient& gradient = label->colorGradient();
    // The gradient's colours are copied once here, so a later change to the label's gradient does
    // not reach a running sweep.
    const Color32 c1 = ToColor32(gradient.bottomRight);
    const Color32 c2 = ToColor32(gradient.topRight);
    const Color32 c3 = ToColor32(gradient.topLeft);
    const Color32 c4 = ToColor32(gradient.bottomLeft);
    const Color32 white{255, 255, 255, 255};
    const std::array<std::array<Color32, 4>, 3> phases = {{
        {c1, c2, white, white},  // phase 0
        {white, c2, c3, c4},     // phase 1
        {c1, white, white, c4},  // phase 2
    }};
    for (;;) {
        // The label may have been destroyed while the routine waited.
        label = m_TextComponent.Get();
        if (!label) co_return;
        TextInfo& info = label->mutableTextInfo();
        const int count = info.characterCount();
        // Waiting here also keeps the modulo by count below from dividing by zero.
        if (count == 0) {
            co_yield WaitForSeconds(0.25f);
            continue;
        }
        // A text grown shorter since the last step starts the sweep over.
        if (currentCharacter >= count) currentCharacter = 0;
        TextCharacterInfo& current = info.characterInfo[static_cast<size_t>(currentCharacter)];
        if (current.isVisible) {
            // Steps 0, 1 and 2 pick phases 1, 2 and 0 for a character.
            current.colors = phases[static_cast<size_t>((step + 1) % 3)];
            // Gives the character just left its plain gradient colours back.
            if (currentCharacter > 0)
                info.characterInfo[static_cast<size_t>(currentCharacter - 1)].colors = {c1, c2, c3, c4};
            label->UpdateVertexData();
        }
        // Counted for characters that are not visible too: they change no colours but still take
        // up their three steps.
        ++step;
        if (step % 3 == 0) currentCharacter = (currentCharacter + 1) % count;
        co_yield WaitForSeconds(0.025f);
    }
}
