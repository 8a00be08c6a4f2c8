/*
 * Switches coin effects on by level and off all together, registering with its mediator only while
 * enabled. The mediator must be injected before OnEnable, or registration is skipped.
 */
#include "slot/framework/win/WinEmitterView.h"

#include "core/Injector.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/win/WinEmitterViewMediator.h"

namespace Korvane::Slot {

void WinEmitterView::Awake() { Injector::Inject(this); }
void WinEmitterView::Start() { StopAll(); }

void WinEmitterView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void WinEmitterView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

void WinEmitterView::Play(WinEmitterType type) {
    const int32_t index = static_cast<int32_t>(type);
    // The level is used directly as an index, so -1, a level beyond the list and an unset slot all
    // do nothing.
    if (index < 0 || static_cast<size_t>(index) >= effects.size() || !effects[static_cast<size_t>(index)]) return;
    WinEmitterEffect* effect = effects[static_cast<size_t>(index)].Get();
    // StopAll leaves the object inactive, so it is activated before its particles play. Other
    // effects already running are not stopped.
    effect->gameObject()->SetActive(true);
    for (const auto& particle : effect->particals)
        if (particle) particle->Play();
}

void WinEmitterView::StopAll() {
    for (const auto& effect : effects) {
        if (!effect) continue;
        effect->gameObject()->SetActive(false);
        for (const auto& particle : effect->particals)
            if (particle) particle->Stop();
    }
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::WinEmitterView, "Korvane.Slot.WinEmitterView") {
    using Korvane::Slot::WinEmitterView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &WinEmitterView::mediator, {{"inject"}})
        .Field("effects", &WinEmitterView::effects);
}
