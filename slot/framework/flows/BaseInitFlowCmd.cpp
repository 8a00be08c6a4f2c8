/*
 * Sets up the base scene on entry and picks the state that follows. It first resets the interface
 * through broadcasts, then fills the reels either from the symbols of the held spin reply or from
 * strip positions, and finally requests Prespin, Idle or AfterScatter. Reel data travels through
 * reelProxy: a method stores it there and then broadcasts a message without a payload, so the
 * store must come first.
 */
#include "slot/framework/flows/BaseInitFlowCmd.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/TransitionEvent.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/models/InitProxy.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/protocol/ProtocolJson.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/state/GameStateCommandAttribute.h"
#include "slot/framework/state/GameStateProxy.h"

#include <exception>

namespace Korvane::Slot {

void BaseInitFlowCmd::Broadcast(const char* name) {
    if (listener) listener->Broadcast(name);
}

void BaseInitFlowCmd::Execute(engine::Behaviour*) {
    // Coming from the Init scene means the game has just been opened; any other previous scene
    // means a return, with a transition to hide and a spin reply to show.
    const bool firstEntry = gameStateProxy->preScene == GameScene::Init;
    if (!firstEntry) Broadcast(TransitionEvent::REQUEST_HIDE);
    Broadcast(UIEvent::REQUEST_SHOW_UI);
    Broadcast(UIEvent::REFRESH_CBW);
    Broadcast(UIEvent::REQUEST_CLEAR_WIN);
    Broadcast(ReelEvent::REQUEST_GET_ALL_SYMBOL_POS);
    if (recoveryProxy->isRecoveryRound) RefreshScreenSymbolByScreen();

    GameState next = GameState::Idle;
    // A spin to recover outranks the other cases: it goes to Prespin even on first entry, and the
    // strip positions are not loaded.
    if (recoveryProxy->isRecoverySpin) {
        next = GameState::Prespin;
    } else if (firstEntry) {
        RefreshScreenSymbolByStripPos();
    } else {
        RefreshScreenSymbolByScreen();
        // AfterScatter entered from Init makes BaseAfterScatterCmd show the base round's win
        // again.
        next = GameState::AfterScatter;
    }
    SetisJobComplete(true);
    gameStateProxy->RequestChangeState(next);
}

void BaseInitFlowCmd::RefreshScreenSymbolByScreen() {
    const auto& entity = spinProxy->entity;
    // With no base game result the reels stay as they are; the caller still moves on to its next
    // state.
    if (!entity || !entity->spinResult || !entity->spinResult->baseGameResult) {
        if (logger) logger->LogError("No spin reply to show on the reels");
        return;
    }
    std::vector<std::vector<int32_t>> screen;
    for (const auto& column :
         entity->spinResult->baseGameResult->screenSymbol.value_or(std::vector<std::optional<std::vector<int32_t>>>{}))
        screen.push_back(column.value_or(std::vector<int32_t>{}));
    reelProxy->refreshScreenSymbol = std::move(screen);
    Broadcast(ReelEvent::REFRESH_REEL_BY_SCREEN_SYMBOL);
}

std::vector<int32_t> BaseInitFlowCmd::FirstStripPos() const {
    std::vector<int32_t> stops;
    // Each reel stops at the last index of its strip, so 30 symbols give 29. The cast comes before
    // the subtraction, so an empty strip gives -1 and not a wrapped unsigned number.
    for (const std::vector<int32_t>& strip : spinProxy->strips) stops.push_back(static_cast<int32_t>(strip.size()) - 1);
    return stops;
}

void BaseInitFlowCmd::RefreshScreenSymbolByStripPos() {
    std::optional<Protocol::SpinResult> last;
    // The conditional yields a temporary optional, which the const reference keeps alive to the
    // end of the method.
    const auto& lastText = initProxy->entity ? initProxy->entity->machineLastResult : std::nullopt;
    if (lastText && !lastText->empty()) {
        // An unreadable result is logged and last stays empty, so opening the game goes on with
        // the default stops.
        try {
            last = Protocol::FromJsonText<Protocol::SpinResult>(*lastText);
        } catch (const std::exception& e) {
            if (logger) logger->LogError(std::string("The machine's last result cannot be read: ") + e.what());
        }
    }
    std::vector<int32_t> stops;
    if (last && last->baseGameResult) {
        const Protocol::BaseGameResult& base = *last->baseGameResult;
        if (base.displayInfo && base.displayInfo->rngInfo)
            for (const auto& column : *base.displayInfo->rngInfo)
                if (column) stops.insert(stops.end(), column->begin(), column->end());
        spinProxy->SetStripsTable(base.usedTableIndex);
    } else {
        // The table is chosen before FirstStripPos runs, because that method measures the strips
        // held by spinProxy.
        spinProxy->SetStripsTable(0);
        stops = FirstStripPos();
    }
    reelProxy->refreshStripPos = std::move(stops);
    // The strips are refreshed before the positions, since a stop is an index into its strip.
    Broadcast(ReelEvent::REFRESH_STRIP);
    Broadcast(ReelEvent::REFRESH_REEL_BY_STRIP_POS);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::BaseInitFlowCmd, "Korvane.Slot.BaseInitFlowCmd") {
    using Korvane::Slot::BaseInitFlowCmd;
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &BaseInitFlowCmd::gameStateProxy, {{"inject"}})
        .Field("recoveryProxy", &BaseInitFlowCmd::recoveryProxy, {{"inject"}})
        .Field("initProxy", &BaseInitFlowCmd::initProxy, {{"inject"}})
        .Field("spinProxy", &BaseInitFlowCmd::spinProxy, {{"inject"}})
        .Field("reelProxy", &BaseInitFlowCmd::reelProxy, {{"inject"}});
    // Ties the command to the Init game state, which is separate from the Init scene that Execute
    // tests.
    Korvane::Slot::GameStateCommandAttribute::Tag<Korvane::Slot::BaseInitFlowCmd>(
        Korvane::Slot::GameStateCommandAttribute(Korvane::Slot::GameState::Init));
}
