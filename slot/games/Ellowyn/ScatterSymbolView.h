#pragma once

#include "engine/anim/ParticleSystem.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "slot/framework/reels/SymbolView.h"

namespace Korvane::Slot::Ellowyn {

// A scatter figure that flies from its cell to the next-stage counter.
class ScatterSymbolView : public SymbolView {
public:
    engine::Ref<engine::ParticleSystem> flyParticle;
    engine::Ref<engine::ParticleSystem> starParticle;
    engine::Ref<engine::ParticleSystem> shineParticle;
    engine::Ref<engine::Transform> root;  // the part that shrinks
    engine::Ref<engine::SpriteRenderer> SymbolBG;
    engine::Ref<engine::SpriteRenderer> SymbolFG;
    engine::Ref<engine::SpriteRenderer> SymbolText;

    ScatterSymbolView() = default;
    ScatterSymbolView(const ScatterSymbolView&) = default;
};

}  // namespace Korvane::Slot::Ellowyn
