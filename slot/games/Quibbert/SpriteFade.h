#pragma once

#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace Korvane::Slot::Quibbert {

// How long the boards take to switch between the base and the respin look.
inline constexpr float kSwitchSeconds = 1.0f;

// The tween holds a liveness-checked handle: a renderer destroyed while it fades (the game closed
// mid-switch) is left alone.
inline void FadeTo(const engine::Ref<engine::SpriteRenderer>& renderer, float alpha, float seconds) {
    if (!renderer) return;
    engine::Tweens::To([renderer] { return renderer ? renderer->color : engine::Color(1, 1, 1, 1); },
                       [renderer](const engine::Color& c) {
                           if (renderer) renderer->color = c;
                       },
                       engine::Color(1, 1, 1, alpha), seconds)
        .SetTarget(renderer.Get());
}

}  // namespace Korvane::Slot::Quibbert
