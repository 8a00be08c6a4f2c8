/*
 * Copies the lobby's canned spin replies into a queue that GetSpinResponse drains in order. Setup
 * empties the queue and the flag first, so without guide data the mode stays off.
 */
#include "slot/framework/models/GuideProxy.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/agent/SlotAgentProxy.h"
#include "ui/core/QORException.h"

#include <vector>

namespace Korvane::Slot {

void GuideProxy::Setup() {
    IProxy::Setup();
    dummySpinResponses.clear();
    isInGuide = false;
    if (!slotAgentProxy) return;
    // A reference, so the reset at the end clears the lobby's own value.
    engine::Any& guideData = slotAgentProxy->LobbyToGameData().guideData;
    if (!guideData.HasValue()) return;
    if (guideData.Is<std::vector<Protocol::SpinResponse>>()) {
        const auto& canned = guideData.As<std::vector<Protocol::SpinResponse>>();
        dummySpinResponses.assign(canned.begin(), canned.end());
        isInGuide = true;
    } else if (logger) {
        logger->LogError("guideData is not a list of spin replies: the game plays without the tutorial");
    }
    // Also reached for data of the wrong type, which is therefore reported once. It has to follow
    // the copy, since it destroys the list that canned refers to.
    guideData = engine::Any();
}

Protocol::SpinResponse GuideProxy::GetSpinResponse() {
    if (dummySpinResponses.empty()) throw QORException("dummySpinResponses_entity is null ");
    Protocol::SpinResponse next = std::move(dummySpinResponses.front());
    dummySpinResponses.pop_front();
    return next;
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::GuideProxy, "Korvane.Slot.GuideProxy") {
    using Korvane::Slot::GuideProxy;
    type.Base<Korvane::IProxy>()
        .Field("slotAgentProxy", &GuideProxy::slotAgentProxy, {{"inject"}})
        .Field("isInGuide", &GuideProxy::isInGuide);
}
