/*
 * Opens the Free scene's feature start and waits for a touch before ending it. Execute asks for
 * the intro or the start board and changes the music; the job then stays open until
 * ON_CLICK_SCREEN reaches OnClickScreen. That handler sends the game to Idle or, when the base
 * screen is full of sevens, stores the result record first and goes to RollComplete.
 */
#include "slot/games/Quibbert/FeatureStartCmd_Quibbert.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/protocol/ExtendRecord.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/ui/FreeBoardEvent.h"
#include "slot/framework/win/SpinBGMEvent.h"
#include "slot/games/Quibbert/FeatureEvent.h"

#include <string>

namespace Korvane::Slot::Quibbert {

namespace {
constexpr const char* kFreeMusic = "Sound_Free_Background";
}

void FeatureStartCmd_Quibbert::Execute(engine::Behaviour*) {
    if (listener) {
        listener->Broadcast(featureProxy->baseFullSeven() ? FeatureEvent::REQUEST_SHOW_FULLSEVEN
                                                          : FreeBoardEvent::REQUEST_SHOW_START_BOARD);
        // The stop request goes out before PlayBGM, so it meets the old music and not the free
        // track started below.
        listener->Broadcast(SpinBGMEvent::REQUEST_STOP_BGM);
    }
    if (soundService)
        if (auto music = soundService->PlayBGM(kFreeMusic)) music->Fade(0.0f, 1.0f, 1.0f);
}

void FeatureStartCmd_Quibbert::OnWaitClickBoardShow() {
    // In a replay ON_SPIN_DOWN is sent as soon as the board waits; otherwise nothing is sent here.
    if (recoveryProxy && recoveryProxy->isReplay && listener) listener->Broadcast(UIEvent::ON_SPIN_DOWN);
}

void FeatureStartCmd_Quibbert::OnClickScreen() {
    // A second click finds the job complete and returns, so the state change is requested once.
    if (isJobComplete()) return;
    SetisJobComplete(true);
    if (!featureProxy->baseFullSeven()) return gameStateProxy->RequestChangeState(GameState::Idle);
    // Nine sevens: nothing to respin; the reply's one round is the result.
    spinProxy->SetData(spinProxy->entity);
    std::string error;
    auto record = Protocol::ReadExtendRecord<FeatureExtendGameResult>(spinProxy->extendInfo, error);
    if (!record) {
        if (logger) logger->LogError("The full screen's respin record " + error);
        record.emplace();
        // An unreadable record is replaced by one that keeps the screen as it stands:
        // respinRound[1] = 0 leaves no respins, and the defaults of -1 mean no wheel and no count
        // win.
        record->lockScreen = featureProxy->screenSymbolState.value_or(FeatureProxy::Grid{});
        record->respinRound = {0, 0};
    }
    featureProxy->SetFreeExtendInfo(std::move(*record));
    gameStateProxy->RequestChangeState(GameState::RollComplete);
}

}  // namespace Korvane::Slot::Quibbert

namespace {
using L = MessageListenerAttribute;
namespace Q = Korvane::Slot::Quibbert;
using Korvane::Slot::FreeBoardEvent;
}  // namespace

ENGINE_TYPE(Korvane::Slot::Quibbert::FeatureStartCmd_Quibbert, "Korvane.Slot.Quibbert.FeatureStartCmd_Quibbert") {
    using C = Q::FeatureStartCmd_Quibbert;
    type.Base<Korvane::ICommand>()
        .Field("featureProxy", &C::featureProxy, {{"inject"}})
        .Field("spinProxy", &C::spinProxy, {{"inject"}})
        .Field("gameStateProxy", &C::gameStateProxy, {{"inject"}})
        .Field("recoveryProxy", &C::recoveryProxy, {{"inject"}})
        .Field("soundService", &C::soundService, {{"inject"}})
        .Method("OnWaitClickBoardShow", &C::OnWaitClickBoardShow, {L(FreeBoardEvent::ON_WAIT_CLICK_BOARD_SHOW)})
        .Method("OnClickScreen", &C::OnClickScreen, {L(FreeBoardEvent::ON_CLICK_SCREEN)});
}
