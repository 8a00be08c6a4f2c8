/*
 * Plays the lantern's hit animation and counts the hits for the console. The view is registered
 * with its mediator only while enabled, and the mediator decides when to call TriggerLanternHit.
 */
#include "slot/games/Ferrowen/LanternHitView.h"

#include "core/Injector.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Ferrowen/LanternHitViewMediator.h"

namespace Korvane::Slot::Ferrowen {

void LanternHitView::Awake() {
    // Injection comes first, because OnEnable needs the mediator to register.
    Injector::Inject(this);
    if (!animator) animator = gameObject()->GetComponent<engine::Animator>();
}

void LanternHitView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void LanternHitView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

void LanternHitView::TriggerLanternHit() {
    // Counted before the animator check, so a hit shows in the console even if no controller can
    // play it.
    ++hits;
    if (animator && animator->runtimeAnimatorController()) animator->SetTrigger(triggerName);
}

void LanternHitView::AppendConsoleLines(std::vector<std::string>& lines) const {
    if (hits > 0) lines.push_back("lantern: lit by three C1, " + std::to_string(hits) + " times");
}

}  // namespace Korvane::Slot::Ferrowen

ENGINE_TYPE(Korvane::Slot::Ferrowen::LanternHitView, "Korvane.Slot.Ferrowen.LanternHitView") {
    using Korvane::Slot::Ferrowen::LanternHitView;
    type.Base<engine::Behaviour>()
        .Field("mediator", &LanternHitView::mediator, {{"inject"}})
        .Field("triggerName", &LanternHitView::triggerName);
}
