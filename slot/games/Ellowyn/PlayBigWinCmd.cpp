/*
 * Decides whether the base game's round total is shown as a big win, and keeps the state waiting
 * while it counts up. Execute prepares the count-up setting and completes early when no big win
 * check is needed here. Otherwise the job stays open until OnShowBigWin looks up the tier, and a
 * tier that qualifies keeps it open until OnScrollingEnd. isPlayBigWinTriggered links those last
 * two calls.
 */
#include "slot/games/Ellowyn/PlayBigWinCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/games/Ellowyn/FeatureEvent.h"
#include "slot/games/Ellowyn/FeatureSound.h"

namespace Korvane::Slot::Ellowyn {

void PlayBigWinCmd::Execute(engine::Behaviour*) {
    // Created on first use and kept in featureProxy, so later rounds reuse the same instance.
    if (!featureProxy->runtimeBaseWinScrollingSetting && noWinEffectSetting)
        featureProxy->runtimeBaseWinScrollingSetting = noWinEffectSetting->GetInstance<WinScrollingSetting>(false);
    isPlayBigWinTriggered = false;
    if (featureProxy->runtimeBaseWinScrollingSetting) {
        FeatureProxy::ScrollingSetting* entry = FeatureProxy::GetScrollingSetting(
            *featureProxy->runtimeBaseWinScrollingSetting, balanceProxy->WinMultiple());
        // The entry for the current win multiple is copied into featureProxy, so the later change
        // of scrollingSoundName touches the copy and not the shared setting.
        if (entry) FeatureProxy::CopyScrollingSetting(*entry, featureProxy->curBaseScrollingSetting);
    }
    // Three cases finish at once: the chain has another step, nothing was cleared this round, or
    // enough scatters landed to trigger. With allReplaceTimes 2, no further match and too few
    // scatters, the job stays open for OnShowBigWin.
    if (featureProxy->HasMatchingSymbolNextRound()) {
        SetisJobComplete(true);
    } else if (featureProxy->allReplaceTimes == 0) {
        scrollingProxy->SetCustomScrollingSetting(nullptr);
        SetisJobComplete(true);
    } else if (featureProxy->scatterIndex.size() >= FeatureProxy::kTriggerScatters) {
        SetisJobComplete(true);
    }
}

void PlayBigWinCmd::OnShowBigWin() {
    // Two messages are bound to this method, so one that arrives after the job has completed must
    // not start a second count-up.
    if (isJobComplete()) return;
    scrollingProxy->SetCustomScrollingSetting(nullptr);
    const WinScrollingSetting::ScrollingSetting* entry =
        scrollingProxy->GetScrollingSetting(balanceProxy->WinMultiple());
    // No entry, a tier below BigWin, or a return from the free game ends the job without a big
    // win.
    if (!entry || entry->winEffectType < WinScrollType::BigWin || gameStateProxy->backFromScene() == GameScene::Free) {
        SetisJobComplete(true);
        return;
    }
    // Set before the broadcasts, so that a count-up ending during them is already recognised by
    // OnScrollingEnd.
    isPlayBigWinTriggered = true;
    if (!listener) return;
    listener->Broadcast(UIEvent::REQUEST_CLEAR_WIN);
    listener->Broadcast(UIEvent::REQUEST_SCROLLING_WIN);
}

void PlayBigWinCmd::OnScrollingEnd() {
    // ON_SCROLLING_END also follows ordinary count-ups, so the flag lets through just the one
    // started by OnShowBigWin.
    if (!isPlayBigWinTriggered) return;
    isPlayBigWinTriggered = false;
    featureProxy->curBaseScrollingSetting.scrollingSoundName = FeatureSound::GAME_SCORING;
    if (listener) listener->Broadcast(FeatureEvent::ON_PLAY_BIG_WIN_COMPLETED);
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Ellowyn

ENGINE_TYPE(Korvane::Slot::Ellowyn::PlayBigWinCmd, "Korvane.Slot.Ellowyn.PlayBigWinCmd") {
    using Korvane::Slot::Ellowyn::PlayBigWinCmd;
    type.Base<Korvane::ICommand>()
        .Field("balanceProxy", &PlayBigWinCmd::balanceProxy, {{"inject"}})
        .Field("gameStateProxy", &PlayBigWinCmd::gameStateProxy, {{"inject"}})
        .Field("scrollingProxy", &PlayBigWinCmd::scrollingProxy, {{"inject"}})
        .Field("featureProxy", &PlayBigWinCmd::featureProxy, {{"inject"}})
        .Field("noWinEffectSetting", &PlayBigWinCmd::noWinEffectSetting)
        .Method("OnShowBigWin", &PlayBigWinCmd::OnShowBigWin,
                {MessageListenerAttribute(Korvane::Slot::Ellowyn::FeatureEvent::REQUEST_BIG_WIN_CHECK),
                 MessageListenerAttribute(Korvane::Slot::Ellowyn::FeatureEvent::ON_REEL_SYMBOL_EFFECT_COMPLETED)})
        .Method("OnScrollingEnd", &PlayBigWinCmd::OnScrollingEnd,
                {MessageListenerAttribute(Korvane::Slot::UIEvent::ON_SCROLLING_END)});
}
