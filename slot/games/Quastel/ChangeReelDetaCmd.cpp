/*
 * Keeps its job open while a filling door still has to turn symbols gold, then builds the gold
 * screen, asks the reels to redraw and broadcasts the feature's end. Execute only decides whether
 * there is anything to wait for. The work itself arrives by message, either as the direct gold
 * request or through OnFeatureComplete, and both lead into ChangeReelSymbol.
 */
#include "slot/games/Quastel/ChangeReelDetaCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/games/Quastel/FeatureEvent.h"

#include <algorithm>

namespace Korvane::Slot::Quastel {

void ChangeReelDetaCmd::Execute(engine::Behaviour*) {
    if (!featureProxy || !featureProxy->DoorFills()) SetisJobComplete(true);
}

SpinProxy::Grid ChangeReelDetaCmd::GoldScreen(const SpinProxy::Grid& screen, const std::vector<int32_t>& marks) {
    SpinProxy::Grid refresh;
    for (const std::vector<int32_t>& column : screen) refresh.emplace_back(column.size(), 0);
    for (size_t i = 0; i < marks.size(); ++i) {
        if (marks[i] == FeatureExtendInfoForFreeGameResult::kPlain) continue;
        const int32_t plain = static_cast<int32_t>(i) + SymbolID::M1;
        for (size_t reel = 0; reel < screen.size(); ++reel)
            for (size_t row = 0; row < screen[reel].size(); ++row) {
                // Each pass handles one marked symbol over the whole screen, so it must not undo
                // an earlier pass. With marks at indexes 0 and 1, the first pass turns M1 gold and
                // copies the rest; the second finds those gold cells above LastPlain and leaves
                // them, while cells holding M1 + 1 now turn gold.
                int32_t& cell = refresh[reel][row];
                if (reel != 0 && screen[reel][row] == plain)
                    cell = plain + SymbolID::GoldOffset;
                else if (cell <= SymbolID::LastPlain)
                    cell = screen[reel][row];
            }
    }
    return refresh;
}

void ChangeReelDetaCmd::OnFeatureComplete() {
    if (featureProxy && featureProxy->DoorFills())
        ChangeReelSymbol();
    else
        SetisJobComplete(true);
}

void ChangeReelDetaCmd::ChangeReelSymbol() {
    // Done first: the feature's end below reaches this command too.
    SetisJobComplete(true);
    if (reelProxy && spinProxy && featureProxy) {
        const std::vector<int32_t>& marks = featureProxy->mSymbolToWild();
        // GoldScreen leaves every cell 0 when all marks are plain, so its result is stored only if
        // some mark is set; otherwise refreshScreenSymbol keeps what it held.
        const bool anyGold = std::any_of(marks.begin(), marks.end(), [](int32_t mark) { return mark != 0; });
        if (anyGold) reelProxy->refreshScreenSymbol = GoldScreen(spinProxy->screenSymbol, marks);
    }
    if (!listener) return;
    // Sent after the screen is stored, and also when nothing turned gold.
    listener->Broadcast(ReelEvent::REFRESH_REEL_BY_SCREEN_SYMBOL);
    listener->Broadcast(FeatureEvent::ON_FEATURE_COMPLETE);
}

}  // namespace Korvane::Slot::Quastel

ENGINE_TYPE(Korvane::Slot::Quastel::ChangeReelDetaCmd, "Korvane.Slot.Quastel.ChangeReelDetaCmd") {
    using Korvane::Slot::Quastel::ChangeReelDetaCmd;
    using Korvane::Slot::Quastel::FeatureEvent;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &ChangeReelDetaCmd::spinProxy, {{"inject"}})
        .Field("reelProxy", &ChangeReelDetaCmd::reelProxy, {{"inject"}})
        .Field("featureProxy", &ChangeReelDetaCmd::featureProxy, {{"inject"}})
        .Method("ChangeReelSymbol", &ChangeReelDetaCmd::ChangeReelSymbol,
                {MessageListenerAttribute(FeatureEvent::REQUEST_REEL_REPLACE_BY_GOLD_SYMBOL)})
        .Method("OnFeatureComplete", &ChangeReelDetaCmd::OnFeatureComplete,
                {MessageListenerAttribute(FeatureEvent::ON_FEATURE_COMPLETE)});
}
