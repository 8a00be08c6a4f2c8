/*
 * Chooses the damping sounds of the chili reels in a round that raises the multiplier. Execute is
 * empty, so the work starts from the feature-data event. It relies on the raise flag of
 * FeatureProxy, so the round's record must be taken there before the event goes out. The sounds
 * are written to the reel record by reel index.
 */
#include "slot/games/Yestrin/ChiliHitCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Yestrin/FeatureEvent.h"
#include "slot/games/Yestrin/FeatureSound.h"

#include <algorithm>

namespace Korvane::Slot::Yestrin {

void ChiliHitCmd::OnFeatureDataComplete() {
    if (featureProxy && featureProxy->isGetChili() && spinProxy && reelProxy) {
        counter = 0;
        const SpinProxy::Grid& screen = spinProxy->screenSymbol;
        std::vector<std::string>& sounds = reelProxy->reelRollingInfo.dampingSounds;
        for (const int32_t reel : kChiliReels) {
            if (static_cast<size_t>(reel) >= screen.size()) continue;
            const std::vector<int32_t>& rows = screen[static_cast<size_t>(reel)];
            if (std::find(rows.begin(), rows.end(), FeatureProxy::chiliSymbolID) == rows.end()) continue;
            ++counter;
            // The reel view sizes the record per spin; a reel it does not reach yet gets its entry now.
            if (sounds.size() <= static_cast<size_t>(reel)) sounds.resize(static_cast<size_t>(reel) + 1);
            // counter includes only reels that hold a chili, so with none on reel 1, reel 3 gets
            // CHILI_HIT_1.
            sounds[static_cast<size_t>(reel)] = counter == 1 ? FeatureSound::CHILI_HIT_1 : FeatureSound::CHILI_HIT_2;
        }
    }
    // Stands outside the condition, so a round without a raise or with a missing proxy completes
    // the job too.
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Yestrin

ENGINE_TYPE(Korvane::Slot::Yestrin::ChiliHitCmd, "Korvane.Slot.Yestrin.ChiliHitCmd") {
    using Korvane::Slot::Yestrin::ChiliHitCmd;
    type.Base<Korvane::ICommand>()
        .Field("featureProxy", &ChiliHitCmd::featureProxy, {{"inject"}})
        .Field("spinProxy", &ChiliHitCmd::spinProxy, {{"inject"}})
        .Field("reelProxy", &ChiliHitCmd::reelProxy, {{"inject"}})
        .Method("OnFeatureDataComplete", &ChiliHitCmd::OnFeatureDataComplete,
                {MessageListenerAttribute(Korvane::Slot::Yestrin::FeatureEvent::ON_FEATURE_DATA_COMPLETE)});
}
