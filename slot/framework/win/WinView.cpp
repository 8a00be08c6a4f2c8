/*
 * Runs the win cells through two timed presentations. ShowWin stores the wins, lights the
 * keep-playing symbols and enters a loop in which BlinkSymbol shows the current win, schedules
 * itself through timerTween and moves on to the next win after enough ticks. TriggerScatter lights
 * a single win, then a coroutine measures its animation and scatterTween_ calls
 * TriggerScatterComplete. InitWinSymbol has to build the cells first, since positions without a
 * cell are skipped. Clear ends the blink loop and returns every cell to its idle state.
 */
#include "slot/framework/win/WinView.h"

#include "core/Injector.h"
#include "core/Waiter.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/bases/LoggerContext.h"
#include "slot/framework/reels/IndexRange.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/win/WinViewMediator.h"

#include <algorithm>

namespace Korvane::Slot {

namespace {

// A win position carries the reel in x and the row in y; the cast drops any fraction.
int32_t Reel(engine::Vector2 position) { return static_cast<int32_t>(position.x); }
int32_t Row(engine::Vector2 position) { return static_cast<int32_t>(position.y); }

}  // namespace

// Copies only the configured fields. The injected services, the cells, the recorded wins and the
// tweens stay at their defaults, so a copy does not share a running timer or cells with its
// source. A new configured field has to be added here too, or copies fall back to its default.
WinView::WinView(const WinView& other)
    : engine::Behaviour(other),
      symbolSettingCollection(other.symbolSettingCollection),
      winSymbolPrefab(other.winSymbolPrefab),
      symbolRoot(other.symbolRoot),
      maxBlinkCount(other.maxBlinkCount),
      bigWinMultiple(other.bigWinMultiple),
      symbolBlinkInterval(other.symbolBlinkInterval),
      scatterTriggerTimes(other.scatterTriggerTimes),
      scatterMask(other.scatterMask),
      defaultLayer(other.defaultLayer),
      showingLayer(other.showingLayer),
      playScatterAlarmWithSuperSound(other.playScatterAlarmWithSuperSound),
      scatterAlarmSound(other.scatterAlarmSound),
      stopScatterAfterTriggerComplete(other.stopScatterAfterTriggerComplete),
      fiveOfKindSymbols(other.fiveOfKindSymbols),
      fiveOfKindSoundName(other.fiveOfKindSoundName),
      fiveOfKindBlinkCount(other.fiveOfKindBlinkCount) {}

void WinView::Awake() {
    Injector::Inject(this);
    // SettingOf reads only the runtime collection, so without this step every symbol gets the
    // plain, silent setting.
    if (symbolSettingCollection)
        runtimeSymbolSettingCollection = symbolSettingCollection->GetInstance<SymbolSettingCollection>(true);
}

void WinView::Start() { NameLoggerAfter(logger, this); }

void WinView::OnEnable() {
    // Registration follows the enabled state: OnDisable undoes it with the matching Deregister.
    if (mediator) mediator->Register(this);
}

void WinView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

void WinView::OnDestroy() {
    // Both delayed calls capture this, so they must not outlive the view.
    if (timerTween) timerTween.Kill();
    if (scatterTween_) scatterTween_.Kill();
}

WinSymbolView* WinView::CellAt(engine::Vector2 position) const {
    const int32_t reel = Reel(position), row = Row(position);
    // The reel is checked before the row, because the row check already indexes by reel. A slot
    // whose cell could not be created also yields null.
    if (!InRange(winSymbols, reel) || !InRange(winSymbols[Index(reel)], row)) return nullptr;
    return winSymbols[Index(reel)][Index(row)].Get();
}

const SymbolSetting& WinView::SettingOf(int32_t id) const {
    // Static because the method returns a reference, and curPlaySymbolSetting keeps the address
    // beyond the call.
    static const SymbolSetting none;
    const SymbolSetting* setting = runtimeSymbolSettingCollection ? runtimeSymbolSettingCollection->Find(id) : nullptr;
    return setting ? *setting : none;
}

void WinView::InitWinSymbol(const std::vector<std::vector<SymbolViewInfo>>& symbolView) {
    if (!winSymbolPrefab) {
        if (logger) logger->LogError("InitWinSymbol: no win cell template; no win can be shown");
        return;
    }
    // The grid only grows and existing cells are reused, so a repeated call creates just the
    // missing ones and resets those the new layout covers.
    if (winSymbols.size() < symbolView.size()) winSymbols.resize(symbolView.size());
    engine::Transform* root = symbolRoot ? symbolRoot.Get() : transform();
    for (size_t i = 0; i < symbolView.size(); ++i) {
        std::vector<engine::Ref<WinSymbolView>>& reel = winSymbols[i];
        if (reel.size() < symbolView[i].size()) reel.resize(symbolView[i].size());
        for (size_t j = 0; j < symbolView[i].size(); ++j) {
            if (!reel[j]) {
                WinSymbolView* copy = engine::Object::Instantiate(*winSymbolPrefab.Get(), root);
                // The slot stays empty, and CellAt then reports null for this position.
                if (!copy) continue;
                copy->gameObject()->SetName(copy->gameObject()->name() + "_" + std::to_string(i) + "_" +
                                            std::to_string(j));
                reel[j] = copy;
            }
            WinSymbolView* cell = reel[j].Get();
            const SymbolViewInfo& info = symbolView[i][j];
            cell->SetSortingOrder(info.sortingOrder);
            cell->transform()->SetPosition(engine::Vector3(info.position.x, info.position.y, 0));
            if (runtimeSymbolSettingCollection)
                cell->SetRuntimeAnimatorController(runtimeSymbolSettingCollection->animatorController);
            // Takes the cell out of the searches by symbol id until a win assigns it one.
            cell->SetSymbolID(-1);
            cell->gameObject()->SetActive(false);
            cell->SetCredit(0);
            // Init records the background's current order as the one to reset to, so it has to
            // follow SetSortingOrder above.
            cell->Init();
        }
    }
}

void WinView::ShowAllWin(const WinParseData& winParseData, float) {
    // Taken as a copy, so the cycle does not depend on the caller's data staying alive.
    winInfos = winParseData.winInfos;
    curWinInfoIndex = lastWinInfoIndex = blinkCounter = 0;
}

void WinView::ShowWin(const WinParseData& winParseData) {
    winInfos = winParseData.winInfos;
    curWinInfoIndex = lastWinInfoIndex = blinkCounter = 0;
    // An empty result starts no timer and reports no win to the mediator.
    if (winInfos->empty()) return;
    PlayKeepPlayingSymbol(*winInfos);
    DoShowWinRecurring();
}

void WinView::PlayFromStart(WinSymbolView& cell, int32_t id, engine::Vector2 position) {
    cell.PlayAnimation(id, 0);
    // The raised order lasts until ResetSortingOrder, which StopWinInfo and Clear call.
    if (runtimeSymbolSettingCollection && runtimeSymbolSettingCollection->animationOnTop)
        cell.SetSortingOrder(SymbolSettingCollection::GetAnimationOnTopOrder(Reel(position), Row(position)));
}

// Lights the keep-playing cells of all wins together, before the cycle takes the wins one by one,
// then picks a single symbol whose sound stands for the whole result.
void WinView::PlayKeepPlayingSymbol(const std::vector<WinInfo>& wins) {
    for (const WinInfo& win : wins) {
        for (const WinSymbolInfo& info : win.winSymbolPos) {
            const SymbolSetting& setting = SettingOf(info.id);
            WinSymbolView* cell = CellAt(info.positions);
            if (!setting.keepPlaying || !cell) continue;
            // These cells start in the default layer; ShowWinInfo lifts them to the showing layer
            // when their own win has its turn.
            cell->SetLayer(defaultLayer);
            cell->SetSymbolID(info.id);
            cell->Show();
            cell->SetBackground(setting.background);
            PlayFromStart(*cell, info.id, info.positions);
            if (mediator) mediator->OnShowWinSymbol(info.positions);
        }
    }
    if (wins.empty()) return;
    // The lowest symbol id supplies the sound, and the strict comparison keeps the earlier win on
    // a tie: of symbols 7, 3 and 3, the first win with 3 is taken.
    const WinInfo* lowest = &wins.front();
    for (const WinInfo& win : wins)
        if (win.winSymbol < lowest->winSymbol) lowest = &win;
    curPlaySymbolSetting = &SettingOf(lowest->winSymbol);
    if (PlaySymbolSound(curPlaySymbolSetting)) return;
    // When that symbol has no sound of its own, the ids in its winning cells are tried in order,
    // and the first with a clip is played.
    for (const WinSymbolInfo& info : lowest->winSymbolPos) {
        curPlaySymbolSetting = &SettingOf(info.id);
        if (PlaySymbolSound(curPlaySymbolSetting)) return;
    }
}

bool WinView::PlaySymbolSound(const SymbolSetting* setting) {
    // The result tells whether the setting lists clips, not whether they were heard: PlayFX
    // silently drops empty names and does nothing without a sound service.
    if (!setting || setting->audioClipName.empty()) return false;
    for (const std::string& name : setting->audioClipName) PlayFX(name);
    return true;
}

void WinView::DoShowWinRecurring() {
    // Runs once at the start of each win's turn, before its first tick, not on every blink.
    if (mediator) mediator->OnShowWinRecurring(curWinInfoIndex);
    BlinkSymbol();
}

// One tick of the cycle. With maxBlinkCount 4 and an interval of 0.4, ticks 0 to 3 show the win,
// and the next one finds the counter at 4 and starts the following win at once, so each win holds
// for 1.6.
void WinView::BlinkSymbol() {
    if (!winInfos || winInfos->empty()) return;
    // The old win is put out only when the index has changed, so a result with a single win
    // repeats without being cleared in between.
    if (lastWinInfoIndex != curWinInfoIndex) {
        ClearLastWinInfo();
        lastWinInfoIndex = curWinInfoIndex;
    }
    // A count below 1 would move on without ever showing a win, and without end.
    if (blinkCounter >= std::max(1, maxBlinkCount)) {
        // Has to be reset before DoShowWinRecurring, which calls back into BlinkSymbol; with the
        // old count that call would take this branch again.
        blinkCounter = 0;
        // Wraps round to the first win: with three wins, index 2 is followed by 0.
        curWinInfoIndex = (curWinInfoIndex + 1) % static_cast<int32_t>(winInfos->size());
        DoShowWinRecurring();
        return;
    }
    // Shown before the counter goes up, because ShowWinInfo derives the blink phase from it.
    ShowWinInfo((*winInfos)[Index(curWinInfoIndex)], true);
    ++blinkCounter;
    timerTween = engine::Tweens::DelayedCall(symbolBlinkInterval, [this] { BlinkSymbol(); });
}

float WinView::PlayFrameOf(int32_t id) const {
    float frame = 0;
    // Reels are walked from last to first and each match overwrites the one before, so the lowest
    // reel's frame stands. Within a reel the break keeps the highest row index. The result is 0
    // when no cell carries the id.
    for (size_t i = winSymbols.size(); i-- > 0;) {
        for (size_t j = winSymbols[i].size(); j-- > 0;) {
            WinSymbolView* cell = winSymbols[i][j].Get();
            if (!cell || cell->id() != id) continue;
            frame = cell->GetCurrentPlayFrame();
            break;
        }
    }
    return frame;
}

// Called again on every tick of the same win, so it has to leave running animations alone while
// still symbols change their blink phase.
void WinView::ShowWinInfo(const WinInfo& winInfo, bool showWinCredit) {
    for (size_t k = 0; k < winInfo.winSymbolPos.size(); ++k) {
        const WinSymbolInfo& info = winInfo.winSymbolPos[k];
        WinSymbolView* cell = CellAt(info.positions);
        if (!cell) {
            if (logger)
                logger->LogError("ShowWinInfo: no win cell at reel " + std::to_string(Reel(info.positions)) + ", row " +
                                 std::to_string(Row(info.positions)) + "; it is not shown");
            continue;
        }
        const SymbolSetting& setting = SettingOf(info.id);
        cell->SetLayer(showingLayer);
        cell->Show();
        cell->SetBackground(setting.background);
        if (!setting.isAnimation) {
            cell->SetSymbolID(info.id);
            cell->SetForeground(setting.foreground);
            // Still symbols blink by parity: counts 0 and 2 hide the foreground, 1 and 3 show it.
            cell->SetForegroundSpriteActive(blinkCounter % 2 == 1);
        } else if (!(cell->isPlaying() && cell->id() == info.id)) {
            // Reached only when the cell is not already playing this id, so later ticks do not
            // restart the animation. The id is set before the search below, which picks cells by
            // id.
            cell->SetSymbolID(info.id);
            // The first cell of a win starts at frame 0; later keep-playing cells join at the
            // frame the symbol has already reached.
            if (k > 0 && setting.keepPlaying) {
                // Every copy of the symbol in the layer runs its animation in step.
                const float frame = PlayFrameOf(info.id);
                for (const auto& reel : winSymbols)
                    for (const auto& ref : reel)
                        if (WinSymbolView* same = ref.Get(); same && same->id() == info.id) {
                            same->SetSymbolID(info.id);
                            same->PlayAnimation(info.id, frame);
                        }
            } else {
                cell->PlayAnimation(info.id, 0);
            }
            if (runtimeSymbolSettingCollection && runtimeSymbolSettingCollection->animationOnTop)
                cell->SetSortingOrder(
                    SymbolSettingCollection::GetAnimationOnTopOrder(Reel(info.positions), Row(info.positions)));
        }
        if (mediator) mediator->OnShowWinSymbol(info.positions);
        // Only cells flagged for it carry the text, and each of them shows the credit of the whole
        // win.
        if (showWinCredit && info.showWinCredit) cell->SetCredit(winInfo.winCredit);
    }
}

void WinView::StopWinInfo(const WinInfo& winInfo, bool force) {
    for (const WinSymbolInfo& info : winInfo.winSymbolPos) {
        WinSymbolView* cell = CellAt(info.positions);
        if (!cell) continue;
        cell->SetCredit(0);
        cell->SetLayer(defaultLayer);
        // An unforced stop takes only the credit and the raised layer from a keep-playing cell. It
        // goes on animating, and the mediator is not told that it was hidden.
        if (SettingOf(info.id).keepPlaying && !force) continue;
        // Blinking can end on a hidden phase, for example with a maxBlinkCount of 3, whose last
        // tick is 2; the next use of the cell needs the foreground back.
        cell->SetForegroundSpriteActive(true);
        cell->StopAnimation();
        cell->Hide();
        cell->ResetSortingOrder();
        if (mediator) mediator->OnHideWinSymbol(info.positions);
    }
}

void WinView::ClearLastWinInfo() {
    // The wins may be gone after Clear, and the index is checked against the current list.
    if (winInfos && InRange(*winInfos, lastWinInfoIndex)) StopWinInfo((*winInfos)[Index(lastWinInfoIndex)], false);
}

void WinView::Clear() {
    if (logger) logger->Log("Clear Win");
    blinkCounter = 0;
    // With no wins recorded, BlinkSymbol returns at its first check and schedules nothing more.
    winInfos.reset();
    if (timerTween) timerTween.Kill();
    // Goes through the whole grid rather than the recorded wins, so keep-playing cells go out as
    // well.
    for (const auto& reel : winSymbols) {
        for (const auto& ref : reel) {
            WinSymbolView* cell = ref.Get();
            if (!cell) continue;
            cell->SetForegroundSpriteActive(true);
            cell->SetCredit(0);
            cell->StopAnimation();
            cell->SetSymbolID(-1);
            cell->SetLayer(defaultLayer);
            cell->ResetSortingOrder();
            cell->Hide();
        }
    }
    // Stops the clips of the last remembered symbol setting; the scatter alarm is stopped in
    // TriggerScatterComplete.
    if (curPlaySymbolSetting)
        for (const std::string& name : curPlaySymbolSetting->audioClipName) StopFX(name);
}

void WinView::TriggerScatter(const WinInfo& winInfo) {
    if (scatterMask) scatterMask->SetActive(true);
    ShowWinInfo(winInfo, true);
    if (logger) logger->LogWarning("Trigger Scatter....");
    WinSymbolView* first = nullptr;
    if (!winInfo.winSymbolPos.empty()) {
        // Remembered so that Clear can stop this symbol's sound later.
        curPlaySymbolSetting = &SettingOf(winInfo.winSymbolPos.front().id);
        first = CellAt(winInfo.winSymbolPos.front().positions);
    }
    // A trigger without a cell to time it by ends at the end of this frame, so the flow goes on.
    StartCoroutine(DelayGetAnimationDuration(first));
    for (const std::string& name : scatterAlarmSound) {
        if (playScatterAlarmWithSuperSound && soundService)
            soundService->PlaySuperFX(name);
        else
            PlayFX(name);
    }
    PlaySymbolSound(curPlaySymbolSetting);
}

engine::Coroutine WinView::DelayGetAnimationDuration(engine::Ref<WinSymbolView> cell) {
    // The animation was started in this same frame, so its length is read only after the frame has
    // ended. The cell is tested after the wait, not before it.
    co_yield Waiter::endOffFrame;
    const float length = cell ? cell->GetAnimationDuration() : 0.0f;
    // A newer trigger replaces the pending end of an older one, so completion is not reported
    // twice.
    if (scatterTween_) scatterTween_.Kill();
    // A length of 2.5 with scatterTriggerTimes 2 gives a delay of 5; without a cell the delay is
    // 0.
    scatterTween_ = engine::Tweens::DelayedCall(length * static_cast<float>(scatterTriggerTimes),
                                                [this] { TriggerScatterComplete(); });
}

void WinView::TriggerScatterComplete() {
    if (scatterMask) scatterMask->SetActive(false);
    for (const std::string& name : scatterAlarmSound) StopFX(name);
    // Told last, when the mask is down and the alarm has been stopped.
    if (mediator) mediator->OnTriggerScatterComplete();
}

const WinInfo* WinView::ParseFiveOfKind() {
    if (!fiveOfKindSymbols || !winInfos) return nullptr;
    const WinInfo* best = nullptr;
    for (const WinInfo& win : *winInfos) {
        if (win.winCombo != 5) continue;
        if (std::find(fiveOfKindSymbols->begin(), fiveOfKindSymbols->end(), win.winSymbol) == fiveOfKindSymbols->end())
            continue;
        // On equal credits the earlier win stays. The pointer leads into winInfos, so it holds
        // only until the next ShowWin, ShowAllWin or Clear.
        if (!best || win.winCredit > best->winCredit) best = &win;
    }
    return best;
}

void WinView::PlayFX(const std::string& name) {
    if (soundService && !name.empty()) soundService->PlayFX(name, Sound::Channel::Effets);
}

void WinView::StopFX(const std::string& name) {
    if (soundService && !name.empty()) soundService->StopFX(name, Sound::Channel::Effets);
}

}  // namespace Korvane::Slot

// Lists the injected services and the configured fields. The cells, counters, recorded wins and
// runtime collection are left out, as they are built while the view runs.
ENGINE_TYPE(Korvane::Slot::WinView, "Korvane.Slot.WinView") {
    using Korvane::Slot::WinView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &WinView::mediator, {{"inject"}})
        .Field("logger", &WinView::logger, {{"inject-as-value"}})
        .Field("soundService", &WinView::soundService, {{"inject"}})
        .Field("symbolSettingCollection", &WinView::symbolSettingCollection)
        .Field("winSymbolPrefab", &WinView::winSymbolPrefab)
        .Field("symbolRoot", &WinView::symbolRoot)
        .Field("maxBlinkCount", &WinView::maxBlinkCount)
        .Field("bigWinMultiple", &WinView::bigWinMultiple)
        .Field("symbolBlinkInterval", &WinView::symbolBlinkInterval)
        .Field("scatterTriggerTimes", &WinView::scatterTriggerTimes)
        .Field("scatterMask", &WinView::scatterMask)
        .Field("defaultLayer", &WinView::defaultLayer)
        .Field("showingLayer", &WinView::showingLayer)
        .Field("playScatterAlarmWithSuperSound", &WinView::playScatterAlarmWithSuperSound)
        .Field("scatterAlarmSound", &WinView::scatterAlarmSound)
        .Field("stopScatterAfterTriggerComplete", &WinView::stopScatterAfterTriggerComplete)
        .Field("fiveOfKindSymbols", &WinView::fiveOfKindSymbols)
        .Field("fiveOfKindSoundName", &WinView::fiveOfKindSoundName)
        .Field("fiveOfKindBlinkCount", &WinView::fiveOfKindBlinkCount);
}
