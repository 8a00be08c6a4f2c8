/*
 * Listens for the damping of single reels and turns the cue worked out from the rolling state into
 * a start or stop of the view's effect. The choice itself is made by SlowEffectCueFor, asked here
 * about one fixed reel.
 */
#include "slot/games/Ilvanta/ScatterSlowEffectMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/reels/SlowEffectCue.h"
#include "slot/games/Ilvanta/ScatterSlowEffect.h"

namespace Korvane::Slot::Ilvanta {

void ScatterSlowEffectMediator::OnSingleReelDamping() {
    // A message that comes while no view is registered is dropped, not kept for later.
    if (!view || !reelProxy) return;
    switch (SlowEffectCueFor(reelProxy->reelRollingInfo, SLOW_REEL)) {
        case SlowEffectCue::Start: view->Play(); break;
        case SlowEffectCue::End: view->Stop(); break;
        case SlowEffectCue::None: break;
    }
}

}  // namespace Korvane::Slot::Ilvanta

ENGINE_TYPE(Korvane::Slot::Ilvanta::ScatterSlowEffectMediator, "Korvane.Slot.Ilvanta.ScatterSlowEffectMediator") {
    using Korvane::Slot::Ilvanta::ScatterSlowEffectMediator;
    type.Base<Korvane::IMediator>()
        .Field("reelProxy", &ScatterSlowEffectMediator::reelProxy, {{"inject"}})
        .Method("OnSingleReelDamping", &ScatterSlowEffectMediator::OnSingleReelDamping,
                {MessageListenerAttribute(Korvane::Slot::ReelEvent::ON_SINGLE_REEL_DAMPING)});
}
