/*
 * Readies the free game scene and hands over to the state that plays it. Execute clears the old
 * win, announces the scene, then has SetupFreeDefaultStrip put the first round's strips into
 * spinProxy, from which DefaultStripPos works out where the reels stand. On a resumed spin the
 * spin model is given the saved round before listeners are told to update the round info, and
 * NextState skips the feature start.
 */
#include "slot/framework/flows/FreeInitFlowCmd.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/TransitionEvent.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/models/RecoveryProxyEvent.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/state/GameStateCommandAttribute.h"

#include <string>

namespace Korvane::Slot {

void FreeInitFlowCmd::Execute(engine::Behaviour*) {
    // The scene's win field counts the free game's own win from its first round on; the base
    // round's win it would otherwise still hold would count down to the first round's.
    if (balanceProxy && !(recoveryProxy && recoveryProxy->isRecoverySpin)) balanceProxy->SetWin(0);
    if (listener) {
        listener->Broadcast(TransitionEvent::REQUEST_HIDE);
        listener->Broadcast(UIEvent::REQUEST_SHOW_UI);
        listener->Broadcast(UIEvent::REFRESH_CBW);
        listener->Broadcast(ReelEvent::REQUEST_GET_ALL_SYMBOL_POS);
    }
    // Round 0 supplies the strips even on a resume; the saved round index only reaches the spin
    // model afterwards.
    SetupFreeDefaultStrip(0);
    if (recoveryProxy && recoveryProxy->isRecoverySpin)
        spinProxy->SetupResumedRoundInfo(recoveryProxy->recoveryInfo.freeResultIndex);
    if (listener) {
        listener->Broadcast(UIEvent::UPDATE_ROUND_INFO);
        if (recoveryProxy && recoveryProxy->isRecoverySpin)
            listener->Broadcast(RecoveryProxyEvent::ON_FREE_GAME_RESUME);
    }
    SetisJobComplete(true);
    gameStateProxy->RequestChangeState(NextState());
}

GameState FreeInitFlowCmd::NextState() const {
    return recoveryProxy && recoveryProxy->isRecoverySpin ? GameState::Prespin : GameState::FeatureStart;
}

std::vector<int32_t> FreeInitFlowCmd::DefaultStripPos() const {
    // Each column shows the end of its strip until the first free round stops it.
    std::vector<int32_t> positions;
    // A strip of 40 symbols gives position 39; an empty one gives -1.
    for (const auto& strip : spinProxy->strips) positions.push_back(static_cast<int32_t>(strip.size()) - 1);
    return positions;
}

void FreeInitFlowCmd::SetupFreeDefaultStrip(int32_t roundIndex) {
    auto fail = [this](const std::string& why) {
        if (logger) logger->LogError("SetupFreeDefaultStrip: " + why + "; the reels keep their strips");
    };
    const Protocol::FreeGameResult* free = spinProxy ? spinProxy->FreeResult() : nullptr;
    // The sign is tested before the cast, since -1 as size_t would be a huge index.
    if (!free || !free->freeGameOneRoundResult || roundIndex < 0 ||
        static_cast<size_t>(roundIndex) >= free->freeGameOneRoundResult->size())
        return fail("the spin reply has no free round " + std::to_string(roundIndex));
    // The round names its strip table by index: a usedTableIndex of 2 takes the third entry of
    // wheelData.
    const int32_t table = (*free->freeGameOneRoundResult)[static_cast<size_t>(roundIndex)].usedTableIndex;
    // Stops at the first null link, and otherwise points at the settings' own table list instead
    // of copying it.
    const auto* setting = initProxy && initProxy->entity && initProxy->entity->executeSetting &&
                                  initProxy->entity->executeSetting->freeGameSetting
                              ? &initProxy->entity->executeSetting->freeGameSetting->wheelData
                              : nullptr;
    if (!setting || !*setting || table < 0 || static_cast<size_t>(table) >= (*setting)->size() ||
        !(**setting)[static_cast<size_t>(table)])
        return fail("the game's settings have no free strip table " + std::to_string(table));

    // The checks are done before anything is cleared, so a failure above leaves the strips in use
    // untouched. From here the order counts: DefaultStripPos measures the new strips, so it runs
    // after they are filled, and the positions are stored before the reels are told to refresh by
    // them.
    spinProxy->strips.clear();
    for (const Protocol::WheelData& reel : *(**setting)[static_cast<size_t>(table)])
        spinProxy->strips.push_back(Protocol::StripSymbols(reel));
    if (listener) listener->Broadcast(ReelEvent::REFRESH_STRIP);
    if (reelProxy) reelProxy->refreshStripPos = DefaultStripPos();
    if (listener) listener->Broadcast(ReelEvent::REFRESH_REEL_BY_STRIP_POS);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::FreeInitFlowCmd, "Korvane.Slot.FreeInitFlowCmd") {
    using Korvane::Slot::FreeInitFlowCmd;
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &FreeInitFlowCmd::gameStateProxy, {{"inject"}})
        .Field("reelProxy", &FreeInitFlowCmd::reelProxy, {{"inject"}})
        .Field("spinProxy", &FreeInitFlowCmd::spinProxy, {{"inject"}})
        .Field("initProxy", &FreeInitFlowCmd::initProxy, {{"inject"}})
        .Field("recoveryProxy", &FreeInitFlowCmd::recoveryProxy, {{"inject"}})
        .Field("balanceProxy", &FreeInitFlowCmd::balanceProxy, {{"inject"}});
    Korvane::Slot::GameStateCommandAttribute::Tag<Korvane::Slot::FreeInitFlowCmd>(
        Korvane::Slot::GameStateCommandAttribute(Korvane::Slot::GameState::Init));
}
