/*
 * Shows, hides and plays one firework's burst. The view starts hidden from Awake, and PlayEffect
 * does not show it, so Show is a separate call.
 */
#include "slot/games/Ferrowen/FireWorkParticleView.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot::Ferrowen {

void FireWorkParticleView::Show() { gameObject()->SetActive(true); }

void FireWorkParticleView::Hide() { gameObject()->SetActive(false); }

bool FireWorkParticleView::IsShown() const { return gameObject()->activeSelf(); }

void FireWorkParticleView::PlayEffect(const std::shared_ptr<engine::Material>& mat) {
    if (_mParticle) {
        // Particles and trails have separate materials; both are set before Play so the burst has
        // one look from its start.
        _mParticle->SetMaterial(mat);
        _mParticle->trailMaterial = mat;
    }
    if (_symbolEffect) _symbolEffect->Play();
}

std::shared_ptr<engine::Material> FireWorkParticleView::Material() const {
    // Also null when no renderer is set, even after a burst.
    return _mParticle ? _mParticle->sharedMaterial() : nullptr;
}

}  // namespace Korvane::Slot::Ferrowen

ENGINE_TYPE(Korvane::Slot::Ferrowen::FireWorkParticleView, "Korvane.Slot.Ferrowen.FireWorkParticleView") {
    using Korvane::Slot::Ferrowen::FireWorkParticleView;
    type.Base<engine::Behaviour>()
        .Field("_symbolEffect", &FireWorkParticleView::_symbolEffect)
        .Field("_mParticle", &FireWorkParticleView::_mParticle);
}
