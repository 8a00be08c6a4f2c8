#include "slot/games/Ilvanta/ScatterSlowEffectMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/ui/KeptView.h"
#include "slot/games/Ilvanta/ScatterSlowEffect.h"

namespace Korvane::Slot::Ilvanta {

void ScatterSlowEffectMediator::Register(IView* registered) {
    IMediator::Register(registered);
    KeepView(view, registered);
}

void ScatterSlowEffectMediator::Deregister(IView* leaving) {
    IMediator::Deregister(leaving);
    ForgetView(view, leaving);
}

void ScatterSlowEffectMediator::OnSingleReelDamping() {
    if (!view || !reelProxy) return;
    const ReelRollingInfo& rolling = reelProxy->reelRollingInfo;
    if (rolling.NeedsSlowMotion(SLOW_REEL) && rolling.curReelIndex == SLOW_REEL - 1)
        view->Play();
    else if (rolling.curReelIndex == SLOW_REEL)
        view->Stop();
}

}  // namespace Korvane::Slot::Ilvanta

ENGINE_TYPE(Korvane::Slot::Ilvanta::ScatterSlowEffectMediator, "Korvane.Slot.Ilvanta.ScatterSlowEffectMediator") {
    using Korvane::Slot::Ilvanta::ScatterSlowEffectMediator;
    type.Base<Korvane::IMediator>()
        .Field("reelProxy", &ScatterSlowEffectMediator::reelProxy, {{"inject"}})
        .Method("OnSingleReelDamping", &ScatterSlowEffectMediator::OnSingleReelDamping,
                {MessageListenerAttribute(Korvane::Slot::ReelEvent::ON_SINGLE_REEL_DAMPING)});
}
