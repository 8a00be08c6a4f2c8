/*
 * Prepares the win count-up for the current step and then asks over the bus for all wins to be
 * shown. Execute first makes sure featureProxy holds its run-time tables, then hands the table of
 * the current scene to scrollingProxy. Rounds with a chain also have their win info replaced and a
 * duration set from the entry matching the win multiple. The command normally stays open after the
 * request, until the bus reports the show complete and OnShowAllWinComplete moves the state to
 * ShowWin.
 */
#include "slot/games/Ellowyn/AssignWinInfoAndShowAllWinCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/reels/ReelHitEvent.h"
#include "slot/games/Ellowyn/FeatureSound.h"

namespace Korvane::Slot::Ellowyn {

void AssignWinInfoAndShowAllWinCmd::MakeRuntimeTables() {
    // The instance is kept on featureProxy, so later executions reuse it. With no setting assigned
    // the table stays null, which is why Execute tests it before looking up an entry.
    if (!featureProxy->runtimeBaseWinScrollingSetting && noWinEffectSetting)
        featureProxy->runtimeBaseWinScrollingSetting = noWinEffectSetting->GetInstance<WinScrollingSetting>(false);
    if (!featureProxy->runtimeFreeWinScrollingSetting && freeWinScrollingSetting)
        featureProxy->runtimeFreeWinScrollingSetting = freeWinScrollingSetting->GetInstance<WinScrollingSetting>(false);
}

bool AssignWinInfoAndShowAllWinCmd::isBackingToBaseGame() const {
    const Protocol::RoundInfo round = spinProxy->roundInfo.value_or(Protocol::RoundInfo());
    // All three conditions must hold: round 8 of 8 with NextStageRound() at 0 and no matching
    // symbol gives true, while round 7 of 8, or 8 of 8 with 5 rounds to come, gives false.
    return round.totalRound == round.roundNumber && featureProxy->NextStageRound() == 0 &&
           !featureProxy->HasMatchingSymbol();
}

void AssignWinInfoAndShowAllWinCmd::Execute(engine::Behaviour*) {
    MakeRuntimeTables();
    if (listener) listener->Broadcast(ReelHitEvent::ON_HIT_CAN_STOP);
    if (gameStateProxy->curScene == GameScene::Base) {
        scrollingProxy->SetCustomScrollingSetting(featureProxy->runtimeBaseWinScrollingSetting);
        // Back from the free game the round shows its trigger's win with the whole total, and
        // replays no step.
        if (hasInsteadRound() && gameStateProxy->backFromScene() != GameScene::Free) {
            // The replacement runs before WinMultiple() is read for the table lookup below; keep
            // that order.
            featureProxy->ReplaceWinInfoAndSetNextRoundSymbol(GameScene::Base);
            FeatureProxy::ScrollingSetting* entry =
                featureProxy->runtimeBaseWinScrollingSetting
                    ? FeatureProxy::GetScrollingSetting(*featureProxy->runtimeBaseWinScrollingSetting,
                                                        balanceProxy->WinMultiple())
                    : nullptr;
            // Without a table or a matching entry the duration is left as it was.
            if (entry) featureProxy->SetDummaScrollingDuration(*entry, GameScene::Base);
        } else if (spinProxy->totalWin == 0) {
            // Also reached back from the free game with a zero total, even if allReplaceTimes is
            // above 0. The sound name is set after the reset so the reset cannot overwrite it.
            FeatureProxy::InitialScrollingSettingValue(featureProxy->curBaseScrollingSetting);
            featureProxy->curBaseScrollingSetting.scrollingSoundName = FeatureSound::GAME_SCORING;
            balanceProxy->SetWin(0);
        }
    } else {
        scrollingProxy->SetCustomScrollingSetting(featureProxy->runtimeFreeWinScrollingSetting);
        // The reset comes before the chain test, so a free round without a chain also starts from
        // initial values and an empty sound name.
        FeatureProxy::InitialScrollingSettingValue(featureProxy->curFreeScrollingSetting);
        featureProxy->curFreeScrollingSetting.scrollingSoundName.clear();
        // A last round with nothing to follow skips the replacement even when it has a chain, and
        // goes straight to the show request.
        if (!isBackingToBaseGame() && hasInsteadRound()) {
            // Coming from AfterScatter nothing is replaced or shown. As no show is requested on
            // this path, the job has to be completed here and not in OnShowAllWinComplete.
            if (gameStateProxy->preState == GameState::AfterScatter) {
                gameStateProxy->RequestChangeState(GameState::ShowWin);
                SetisJobComplete(true);
                return;
            }
            featureProxy->ReplaceWinInfoAndSetNextRoundSymbol(GameScene::Free);
            FeatureProxy::ScrollingSetting* entry =
                featureProxy->runtimeFreeWinScrollingSetting
                    ? FeatureProxy::GetScrollingSetting(*featureProxy->runtimeFreeWinScrollingSetting,
                                                        balanceProxy->WinMultiple())
                    : nullptr;
            if (entry) featureProxy->SetDummaScrollingDuration(*entry, GameScene::Free);
        }
    }
    if (listener) listener->Broadcast(WinEvent::REQUEST_SHOW_ALL_WIN);
}

void AssignWinInfoAndShowAllWinCmd::OnShowAllWinComplete() {
    SetisJobComplete(true);
    gameStateProxy->RequestChangeState(GameState::ShowWin);
}

}  // namespace Korvane::Slot::Ellowyn

ENGINE_TYPE(Korvane::Slot::Ellowyn::AssignWinInfoAndShowAllWinCmd,
            "Korvane.Slot.Ellowyn.AssignWinInfoAndShowAllWinCmd") {
    using Korvane::Slot::Ellowyn::AssignWinInfoAndShowAllWinCmd;
    // The proxies carry the inject tag; the two count-up settings are plain fields without it.
    type.Base<Korvane::ICommand>()
        .Field("featureProxy", &AssignWinInfoAndShowAllWinCmd::featureProxy, {{"inject"}})
        .Field("spinProxy", &AssignWinInfoAndShowAllWinCmd::spinProxy, {{"inject"}})
        .Field("balanceProxy", &AssignWinInfoAndShowAllWinCmd::balanceProxy, {{"inject"}})
        .Field("gameStateProxy", &AssignWinInfoAndShowAllWinCmd::gameStateProxy, {{"inject"}})
        .Field("scrollingProxy", &AssignWinInfoAndShowAllWinCmd::scrollingProxy, {{"inject"}})
        .Field("noWinEffectSetting", &AssignWinInfoAndShowAllWinCmd::noWinEffectSetting)
        .Field("freeWinScrollingSetting", &AssignWinInfoAndShowAllWinCmd::freeWinScrollingSetting)
        .Method("OnShowAllWinComplete", &AssignWinInfoAndShowAllWinCmd::OnShowAllWinComplete,
                {MessageListenerAttribute(Korvane::Slot::WinEvent::ON_SHOW_ALL_WIN_COMPLETE)});
}
