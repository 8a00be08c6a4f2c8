/*
 * Decides whether the result earns the five-of-a-kind show and holds the job open while it runs.
 * Parse either completes the job at once, requests the show, or leaves the decision to the
 * feature's end message. A show that was requested reports back through
 * ON_FIVE_OF_A_KIND_COMPLETE, which closes the job.
 */
#include "slot/framework/win/FiveOfAKindCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/UIEvent.h"

#include <algorithm>

namespace Korvane::Slot {

namespace {
// Raised by a feature once its own show is over.
constexpr const char* FEATURE_END_SHOW_FIVE_OF_A_KIND = "FeatureProxyEvent.ON_FEATURE_END_SHOW_FIVE_OF_A_KIND";
}  // namespace

void FiveOfAKindCmd::Execute(engine::Behaviour*) {
    // Must come before Parse, which may complete the job in the same call; the reverse order would
    // undo that.
    SetisJobComplete(false);
    Parse();
}

// Only a combo of exactly 5 counts. With skipSymbolIDs {3}, a five of symbol 3 is passed over, but
// a five of symbol 7 in the same result still gives true.
bool FiveOfAKindCmd::HasFiveOfAKind() const {
    if (!winProxy || !winProxy->winParseData) return false;
    for (const WinInfo& win : winProxy->winParseData->winInfos)
        if (win.winCombo == 5 &&
            std::find(skipSymbolIDs.begin(), skipSymbolIDs.end(), win.winSymbol) == skipSymbolIDs.end())
            return true;
    return false;
}

void FiveOfAKindCmd::Parse() {
    if (skipIfBigWin && scrollingProxy && balanceProxy) {
        const auto* level = scrollingProxy->GetScrollingSetting(balanceProxy->WinMultiple());
        // A win with no level, or a level of type None, raises no tier panel, so the check goes
        // on.
        if (level && level->winEffectType != WinScrollType::None) {
            SetisJobComplete(true);
            return;
        }
    }
    if (!HasFiveOfAKind()) {
        SetisJobComplete(true);
        return;
    }
    // With isDisplayFeature set nothing is sent yet: the job stays open until the feature's end
    // message calls DisplayFiveOfAKind.
    if (!isDisplayFeature && listener) listener->Broadcast(UIEvent::REQUEST_SHOW_FIVE_OF_A_KIND);
}

// Tests the result again, as the message itself does not say whether there is a five to show.
void FiveOfAKindCmd::DisplayFiveOfAKind() {
    if (HasFiveOfAKind() && listener)
        listener->Broadcast(UIEvent::REQUEST_SHOW_FIVE_OF_A_KIND);
    else
        SetisJobComplete(true);
}

void FiveOfAKindCmd::OnAnimationComplete() { SetisJobComplete(true); }

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::FiveOfAKindCmd, "Korvane.Slot.FiveOfAKindCmd") {
    using Korvane::Slot::FiveOfAKindCmd;
    using L = MessageListenerAttribute;
    type.Base<Korvane::ICommand>()
        .Field("isDisplayFeature", &FiveOfAKindCmd::isDisplayFeature)
        .Field("skipIfBigWin", &FiveOfAKindCmd::skipIfBigWin)
        .Field("skipSymbolIDs", &FiveOfAKindCmd::skipSymbolIDs)
        .Field("winProxy", &FiveOfAKindCmd::winProxy, {{"inject"}})
        .Field("scrollingProxy", &FiveOfAKindCmd::scrollingProxy, {{"inject"}})
        .Field("balanceProxy", &FiveOfAKindCmd::balanceProxy, {{"inject"}})
        .Method("DisplayFiveOfAKind", &FiveOfAKindCmd::DisplayFiveOfAKind,
                {L(Korvane::Slot::FEATURE_END_SHOW_FIVE_OF_A_KIND)})
        .Method("OnAnimationComplete", &FiveOfAKindCmd::OnAnimationComplete,
                {L(Korvane::Slot::UIEvent::ON_FIVE_OF_A_KIND_COMPLETE)});
}
