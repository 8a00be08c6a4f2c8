/*
 * Declares the view of the collect effect, which owns no timing of its own: it plays when asked
 * and stays until hidden.
 */
#pragma once

#include "engine/anim/ParticleSystem.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "slot/framework/bases/IView.h"

#include <memory>

namespace Korvane::Slot::Norvessa_Water {

class LinkCollectEffectViewMediator;

// A bubble burst for every collected cell.
class LinkCollectEffectView : public engine::Behaviour, public IView {
public:
    std::shared_ptr<LinkCollectEffectViewMediator> mediator;  // injected
    // Optional: each use checks it first, so a view without a particle system still registers and
    // simply shows nothing.
    engine::Ref<engine::ParticleSystem> bubbleEffect;

    LinkCollectEffectView() = default;
    LinkCollectEffectView(const LinkCollectEffectView&) = default;

    void RequestShowLinkCollectEffect();
    void HideLinkCollectEffect();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Korvane::Slot::Norvessa_Water
