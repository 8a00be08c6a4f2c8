/*
 * Ties a pick screen's active time to its mediator: Awake has the fields injected, which must come
 * before OnEnable, since registering and deregistering are skipped while the mediator is empty.
 */
#include "slot/framework/ui/LuckyDrawView.h"

#include "core/Injector.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot {

void LuckyDrawView::Awake() { Injector::Inject(this); }

void LuckyDrawView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void LuckyDrawView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::LuckyDrawView, "Korvane.Slot.LuckyDrawView") {
    using Korvane::Slot::LuckyDrawView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &LuckyDrawView::mediator, {{"inject"}})
        .Field("soundService", &LuckyDrawView::soundService, {{"inject"}});
}
