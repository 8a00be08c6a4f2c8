/*
 * Holds the steps of a free spin that deal with its mystery wilds, and the win line parsing that
 * goes with them. The commands read the round's cells and count from FeatureProxy, so SetRoundInfo
 * has to have run for the round before they execute. They reach the view only through broadcast
 * messages. A count below 1 means a plain round, in which the symbols stay as they are, the wait
 * ends at once and the base class parses the lines.
 */
#include "slot/games/NorvessaWater/FreeCommands.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/games/NorvessaWater/FeatureEvent.h"
#include "slot/games/NorvessaWater/FeatureProxy.h"

namespace Korvane::Slot::Norvessa_Water {

void FreeSpinFlowCmd_200044::Execute(engine::Behaviour*) {
    if (!listener) return;
    // The round info is updated before the reels are asked to spin.
    listener->Broadcast(UIEvent::UPDATE_ROUND_INFO);
    listener->Broadcast(ReelEvent::REQUEST_SPIN);
}

void FreeSetSymbolParseCmd_200044::Execute(engine::Behaviour*) {
    // Both groups are changed alike; the split between normal and extra matters only to the view.
    if (featureProxy->freeWildCount > 0)
        for (const auto* list : {&featureProxy->wildPos, &featureProxy->extraWildPos})
            if (*list)
                for (const engine::Vector2 pos : **list) {
                    ChangeSymbolInfo change;
                    change.position = pos;
                    change.symbolID = kWaterWild;
                    reelProxy->RequestChangeSymbol(change);
                }
    // Completes in a plain round too, otherwise the flow would stop here.
    SetisJobComplete(true);
}

void FreeWaitWWHitCmd::Execute(engine::Behaviour*) {
    // With mystery wilds the job stays open here, and OnWildHitComplete closes it when the hit
    // message arrives.
    if (featureProxy->freeWildCount < 1) SetisJobComplete(true);
}

void FreeHideWildViewCmd::Execute(engine::Behaviour*) {
    if (listener) listener->Broadcast(FeatureEvent::REQUEST_HIDE_WILD_VIEW);
    // Does not wait for the view: the job is done as soon as the message is out.
    SetisJobComplete(true);
}

void ResetWildViewCmd::Execute(engine::Behaviour*) {
    if (listener) listener->Broadcast(FeatureEvent::REQUEST_RESET_WILD_VIEW);
    SetisJobComplete(true);
}

WinInfo& FreeWinLineParseCmd_200044::SetWinSymbolInfo_LeftToRight(WinInfo& info) {
    if (featureProxy->freeWildCount < 1) return WinLineParseCmd::SetWinSymbolInfo_LeftToRight(info);
    const auto reels = static_cast<int32_t>(spinProxy->screenSymbol.size());
    // Takes the first winCombo reels from the left, but no more than the screen has. With winCombo
    // 3 and winLine 1, 0, 2 the cells are (0, 1), (1, 0) and (2, 2).
    for (int32_t x = 0; x < reels && x < info.winCombo; ++x) {
        if (!info.winLine || static_cast<size_t>(x) >= info.winLine->size()) continue;
        const int32_t row = (*info.winLine)[static_cast<size_t>(x)];
        const auto& column = spinProxy->screenSymbol[static_cast<size_t>(x)];
        // A row outside the column is skipped, so a bad line entry never indexes past the screen.
        if (row < 0 || static_cast<size_t>(row) >= column.size()) continue;
        const int32_t shown = column[static_cast<size_t>(row)];
        // An ordinary wild counts as a water wild as well, and a mystery cell counts whatever
        // symbol the screen holds there.
        const bool water = shown == kWild || featureProxy->CheckIsMysteryWildByPos(
                                                 engine::Vector2(static_cast<float>(x), static_cast<float>(row)));
        info.AddCell(water ? kWaterWild : shown, x, row, info.winSymbolPos.empty());
    }
    return info;
}

}  // namespace Korvane::Slot::Norvessa_Water

namespace {
namespace Water = Korvane::Slot::Norvessa_Water;
using L = MessageListenerAttribute;
}  // namespace

ENGINE_TYPE(Korvane::Slot::Norvessa_Water::FreeSpinFlowCmd_200044,
            "Korvane.Slot.Norvessa_Water.FreeSpinFlowCmd_200044") {
    type.Base<Korvane::Slot::FreeSpinFlowCmd>();
}
ENGINE_TYPE(Korvane::Slot::Norvessa_Water::FreeSetSymbolParseCmd_200044,
            "Korvane.Slot.Norvessa_Water.FreeSetSymbolParseCmd_200044") {
    using C = Water::FreeSetSymbolParseCmd_200044;
    type.Base<Korvane::ICommand>()
        .Field("winProxy", &C::winProxy, {{"inject"}})
        .Field("reelProxy", &C::reelProxy, {{"inject"}})
        .Field("featureProxy", &C::featureProxy, {{"inject"}});
}
ENGINE_TYPE(Korvane::Slot::Norvessa_Water::FreeWaitWWHitCmd, "Korvane.Slot.Norvessa_Water.FreeWaitWWHitCmd") {
    using C = Water::FreeWaitWWHitCmd;
    type.Base<Korvane::ICommand>()
        .Field("featureProxy", &C::featureProxy, {{"inject"}})
        .Method("OnWildHitComplete", &C::OnWildHitComplete, {L(Water::FeatureEvent::ON_FREE_WILD_HIT_COMPLETE)});
}
ENGINE_TYPE(Korvane::Slot::Norvessa_Water::FreeHideWildViewCmd, "Korvane.Slot.Norvessa_Water.FreeHideWildViewCmd") {
    type.Base<Korvane::ICommand>();
}
ENGINE_TYPE(Korvane::Slot::Norvessa_Water::ResetWildViewCmd, "Korvane.Slot.Norvessa_Water.ResetWildViewCmd") {
    type.Base<Korvane::ICommand>();
}
ENGINE_TYPE(Korvane::Slot::Norvessa_Water::FreeWinLineParseCmd_200044,
            "Korvane.Slot.Norvessa_Water.FreeWinLineParseCmd_200044") {
    type.Base<Korvane::Slot::WinLineParseCmd>().Field("featureProxy", &Water::FreeWinLineParseCmd_200044::featureProxy,
                                                      {{"inject"}});
}
