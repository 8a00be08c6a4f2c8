/*
 * Splits the feature start in two: an ordinary start runs the base flow, while a start with
 * isExtraRound set broadcasts ON_EXTRA_ROUND_START and is finished by the click that the bout's
 * board sends.
 */
#include "slot/games/Hesperyn/FreeBoardFeatureStartCmd_200019.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Hesperyn/FeatureEvent.h"

namespace Korvane::Slot::Hesperyn {

void FreeBoardFeatureStartCmd_200019::Execute(engine::Behaviour* host) {
    // A missing proxy counts as no extra round, so the base flow still runs.
    if (!featureProxy || !featureProxy->isExtraRound) {
        FreeBoardFeatureStartFlowCmd::Execute(host);
        return;
    }
    // Without a board mediator to answer, nobody would click: the next bout starts at once.
    if (!listener || !listener->Broadcast(FeatureEvent::ON_EXTRA_ROUND_START)) OnClickScreen();
}

}  // namespace Korvane::Slot::Hesperyn

ENGINE_TYPE(Korvane::Slot::Hesperyn::FreeBoardFeatureStartCmd_200019,
            "Korvane.Slot.Hesperyn.FreeBoardFeatureStartCmd_200019") {
    using Korvane::Slot::Hesperyn::FreeBoardFeatureStartCmd_200019;
    type.Base<Korvane::Slot::FreeBoardFeatureStartFlowCmd>().Field(
        "featureProxy", &FreeBoardFeatureStartCmd_200019::featureProxy, {{"inject"}});
}
