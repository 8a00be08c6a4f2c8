/*
 * Declares the view for one flying copy of a C3 value, built on SymbolView. Callers use
 * RequestShow first, RequestShare when the copy sets off, and OnFlyComplete on arrival.
 */
#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Ref.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/Vector.h"
#include "slot/framework/reels/SymbolView.h"

#include <cstdint>
#include <memory>

namespace Korvane::Slot::Norvessa_Water {

// A flying copy of a C3's value: it appears on the C3's cell and flies to a target.
class LinkSingleC3ShareView : public SymbolView {
public:
    engine::Ref<engine::TextMesh> linkNum;
    engine::Ref<engine::ParticleSystem> c3FX;
    // The emission rate of a visible copy. With the default of 0 no particles are emitted, even
    // for the first symbol.
    float maxParicleEmission = 0;
    float showNumberDelay = 0.5f;
    // Length of the fade of both foreground and emission after arrival.
    float flyCompleteAlphaDelay = 0.3f;

    LinkSingleC3ShareView() = default;
    LinkSingleC3ShareView(const LinkSingleC3ShareView&) = default;

    void RequestShow(engine::Vector2 showPos, const std::shared_ptr<engine::RuntimeAnimatorController>& controller,
                     int64_t linkNumText, bool isFirstSymbol);
    void RequestShare();
    void SetLinkNum(int64_t linkNumText);
    void OnFlyComplete();

protected:
    void OnDestroy() override;

private:
    void SetEmission(float rate);
};

}  // namespace Korvane::Slot::Norvessa_Water
