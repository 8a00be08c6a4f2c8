/*
 * Plays the wins of a ways result: first all of them blinking together, then, on a separate call,
 * one after another. The blink loop calls itself through a delayed call, counts in blinkCounter
 * and reports its end to the mediator. ShowWin resets the shared counters before it starts the
 * cycle.
 */
#include "slot/framework/win/WinWayView.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/reels/IndexRange.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/win/WinViewMediator.h"

namespace Korvane::Slot {

void WinWayView::ShowAllWin(const WinParseData& winParseData, float winMultiple) {
    WinView::ShowAllWin(winParseData, winMultiple);
    // The big-win test comes first, so a single big win blinks 4 times; otherwise one win gives 0
    // blinks and several give 2. With 0 the loop below reports completion at once.
    int32_t total = winMultiple >= static_cast<float>(bigWinMultiple) ? 4 : (winInfos->size() == 1 ? 0 : 2);
    // A five of a kind replaces the count chosen above, even that of a big win. Its sound plays
    // only when the list has an entry for the symbol.
    if (const WinInfo* five = ParseFiveOfKind()) {
        total = fiveOfKindBlinkCount;
        if (soundService && InRange(fiveOfKindSoundName, five->winSymbol))
            soundService->PlayFX(fiveOfKindSoundName[Index(five->winSymbol)], Sound::Channel::Effets);
    }
    PlayKeepPlayingSymbol(*winInfos);
    BlinkAllWinSymbol(total);
}

void WinWayView::BlinkAllWinSymbol(int32_t totalBlinkCount) {
    // With a total of 2, the calls find the counter at 0 and 1 and blink, and the third finds 2
    // and completes, one interval after the last blink. The counter returns to 0 for the next
    // show-all.
    if (!winInfos || blinkCounter >= totalBlinkCount) {
        blinkCounter = 0;
        if (mediator) mediator->OnShowAllWinComplete();
        return;
    }
    for (size_t i = 0; i < winInfos->size(); ++i) {
        curWinInfoIndex = static_cast<int32_t>(i);
        ShowWinInfo((*winInfos)[i], false);
    }
    ++blinkCounter;
    timerTween = engine::Tweens::DelayedCall(symbolBlinkInterval,
                                             [this, totalBlinkCount] { BlinkAllWinSymbol(totalBlinkCount); });
}

void WinWayView::ShowWin(const WinParseData& winParseData) {
    winInfos = winParseData.winInfos;
    // All three restart at 0, so the cycle begins with the first win and no count is left over
    // from a show-all that was cut short.
    curWinInfoIndex = lastWinInfoIndex = blinkCounter = 0;
    if (!winInfos->empty()) DoShowWinRecurring();
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::WinWayView, "Korvane.Slot.WinWayView") { type.Base<Korvane::Slot::WinView>(); }
