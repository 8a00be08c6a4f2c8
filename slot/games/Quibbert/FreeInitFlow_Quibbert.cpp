/*
 * Starts the free scene, or sends the game back to the base scene when a recovery spin is under
 * way without the base spin's extend info. Otherwise Execute hands over to FreeInitFlowCmd. The
 * SetupFreeDefaultStrip override copies the base game's strip table 0 into the shared SpinProxy,
 * announces the change, and leaves the matching strip positions in ReelProxy.
 */
#include "slot/games/Quibbert/FreeInitFlow_Quibbert.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/models/InitProxy.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/protocol/ExtendRecord.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/state/GameStateProxy.h"

#include <vector>

namespace Korvane::Slot::Quibbert {

void FreeInitFlow_Quibbert::Execute(engine::Behaviour* host) {
    // A series resumed in this scene has none of what the base spin's steps set up: its locks, the
    // pay table and wheel layouts, the win it pays with the base game's. The base scene replays the
    // recorded spin, whose trigger starts the series again.
    if (recoveryProxy && recoveryProxy->isRecoverySpin && !featureProxy->currentBaseExtendInfo) {
        // The job is marked complete here because the early return skips FreeInitFlowCmd::Execute.
        SetisJobComplete(true);
        gameStateProxy->RequestChangeScene(GameScene::Base);
        return;
    }
    FreeInitFlowCmd::Execute(host);
}

// The round index is ignored: whatever the round, the reels get table 0.
void FreeInitFlow_Quibbert::SetupFreeDefaultStrip(int32_t) {
    // The chain stops at the first null pointer, so `setting` is either null or the address of
    // wheelData, which may itself be null, empty or start with a null table; the next test covers
    // those cases.
    const auto* setting = initProxy && initProxy->entity && initProxy->entity->executeSetting &&
                                  initProxy->entity->executeSetting->baseGameSetting
                              ? &initProxy->entity->executeSetting->baseGameSetting->wheelData
                              : nullptr;
    if (!setting || !*setting || (*setting)->empty() || !(**setting)[0]) {
        if (logger) logger->LogError("The base game's settings have no strip table 0; the reels keep their strips");
        return;
    }
    spinProxy->strips.clear();
    for (const Protocol::WheelData& reel : *(**setting)[0]) spinProxy->strips.push_back(Protocol::StripSymbols(reel));
    if (listener) listener->Broadcast(ReelEvent::REFRESH_STRIP);
    // One entry per cell, row by row: with three reels, reel 2 of row 1 is entry 2 + 3 * 1 = 5.
    // Every row of a reel gets that reel's strip length, and a reel without a strip keeps 0.
    std::vector<int32_t> positions(static_cast<size_t>(Reel_X * Reel_Y), 0);
    for (int32_t row = 0; row < Reel_Y; ++row)
        for (int32_t reel = 0; reel < Reel_X && static_cast<size_t>(reel) < spinProxy->strips.size(); ++reel)
            positions[static_cast<size_t>(reel + Reel_X * row)] =
                static_cast<int32_t>(spinProxy->strips[static_cast<size_t>(reel)].size());
    reelProxy->refreshStripPos = std::move(positions);
    if (featureProxy && featureProxy->useDummyData) {
        spinProxy->roundInfo = Protocol::RoundInfo{0, 10, 0};
        reelProxy->refreshScreenSymbol_DampingSymbol.reset();
    }
}

}  // namespace Korvane::Slot::Quibbert

namespace {
namespace Q = Korvane::Slot::Quibbert;
}  // namespace

ENGINE_TYPE(Korvane::Slot::Quibbert::FreeInitFlow_Quibbert, "Korvane.Slot.Quibbert.FreeInitFlow_Quibbert") {
    using C = Q::FreeInitFlow_Quibbert;
    type.Base<Korvane::Slot::FreeInitFlowCmd>()
        .Field("Reel_X", &C::Reel_X)
        .Field("Reel_Y", &C::Reel_Y)
        .Field("featureProxy", &C::featureProxy, {{"inject"}});
}
