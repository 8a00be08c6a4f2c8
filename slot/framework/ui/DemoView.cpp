/*
 * Hands out canned reply texts: a fixed one for the start and two lists, for spins and gambles,
 * each walked round with an index of its own. Awake fetches the injected objects and decides
 * whether the component stays, and Start shows and logs the game version.
 */
#include "slot/framework/ui/DemoView.h"

#include "core/Injector.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "slot/framework/agent/SlotAgentProxy.h"
#include "slot/framework/net/NetworkTestHandler.h"

namespace Korvane::Slot {

namespace {

// Takes the index by reference and so moves the caller's field on. With three replies and index 2
// it returns the third and leaves 0. The empty list returns first, as the remainder below would
// otherwise divide by zero.
std::string NextInTurn(const std::vector<std::shared_ptr<engine::TextAsset>>& replies, int32_t& index) {
    if (replies.empty()) return {};
    // The index is also an exposed field, so it may hold a value outside the list; the turn then
    // restarts at the first reply.
    if (index < 0 || index >= static_cast<int32_t>(replies.size())) index = 0;
    const std::shared_ptr<engine::TextAsset>& reply = replies[static_cast<size_t>(index)];
    index = (index + 1) % static_cast<int32_t>(replies.size());
    // An unset entry yields empty text but still uses up its turn.
    return reply ? reply->text() : std::string();
}

}  // namespace

void DemoView::Awake() {
    Injector::Inject(this);
    // Needs the injection above to have run. A missing transport fails the cast too, so the object
    // is removed in that case as well.
    if (!dynamic_cast<NetworkTestHandler*>(networkTestHandler.get())) engine::Object::DestroyImmediate(gameObject());
}

void DemoView::Start() {
    const std::string version = slotAgentProxy ? slotAgentProxy->GameVersion() : std::string();
    if (versionLabel) versionLabel->SetText(version);
    engine::Log::Info("DemoView", "[DemoView] Version : " + version);
}

std::string DemoView::GetInitResponse() const { return initResponse ? initResponse->text() : std::string(); }

std::string DemoView::GetSpinResponse() { return NextInTurn(spinResponse, curSpinDataIndex); }

std::string DemoView::GetGambleResponse() { return NextInTurn(gambleResponse, curGambleDataIndex); }

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::DemoView, "Korvane.Slot.DemoView") {
    using Korvane::Slot::DemoView;
    type.Base<engine::Behaviour>()
        .Field("initResponse", &DemoView::initResponse)
        .Field("spinResponse", &DemoView::spinResponse)
        .Field("gambleResponse", &DemoView::gambleResponse)
        .Field("curSpinDataIndex", &DemoView::curSpinDataIndex)
        .Field("curGambleDataIndex", &DemoView::curGambleDataIndex)
        .Field("versionLabel", &DemoView::versionLabel)
        .Field("networkTestHandler", &DemoView::networkTestHandler, {{"inject"}})
        .Field("slotAgentProxy", &DemoView::slotAgentProxy, {{"inject"}})
        .Field("useSimulationMode", &DemoView::useSimulationMode)
        .Field("waitTime", &DemoView::waitTime);
}
