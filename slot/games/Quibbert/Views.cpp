/*
 * Draws the respin feature: a grid of lock cells, the respin counter, the full-win presentation,
 * the reel board and the background. Events reach the mediators through the listener attributes at
 * the end; the mediators read the injected proxies and call their view, and the views broadcast a
 * completion event when a clip or delay ends. For some requests the mediator answers by itself
 * when no view is registered, so the flow goes on. The lock grid has to be built on
 * ON_SYMBOL_SETUP before any cell can be shown. Lock state lives in the feature proxy and is
 * changed in place by the colour change.
 */
#include "slot/games/Quibbert/Views.h"

#include "core/Injector.h"
#include "core/MessageListenerAttribute.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/NetFormat.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/ui/FreeBoardEvent.h"
#include "slot/framework/ui/KeptView.h"
#include "slot/games/Quibbert/FeatureEvent.h"

namespace Korvane::Slot::Quibbert {

namespace {

// Used for the fades and for the cells' follow-up delay, so a cell is hidden just as its fade
// ends.
constexpr float kSwitchSeconds = 1.0f;
// Added to the sorting order of the reel symbol a cell covers: a symbol at 5 gets a cell at 105.
constexpr int32_t kForegroundAbove = 100;

std::shared_ptr<engine::Sprite> SpriteOf(const std::shared_ptr<SymbolSettingCollection>& settings, int32_t id) {
    // With 12 settings, ids 0 to 11 find a sprite, while -1 and 12 give null.
    if (!settings || id < 0 || static_cast<size_t>(id) >= settings->symbolSettings.size()) return nullptr;
    return settings->symbolSettings[static_cast<size_t>(id)].foreground;
}

std::string WithId(const std::string& pattern, int32_t id) { return engine::NetFormat::Format(pattern, id); }

// The tween holds a liveness-checked handle: a renderer destroyed while it fades (the game closed
// mid-switch) is left alone.
void FadeTo(const engine::Ref<engine::SpriteRenderer>& renderer, float alpha, float seconds) {
    if (!renderer) return;
    // The whole colour is tweened towards white with the given alpha, so a tint on the renderer
    // fades out too.
    engine::Tweens::To([renderer] { return renderer ? renderer->color : engine::Color(1, 1, 1, 1); },
                       [renderer](const engine::Color& c) {
                           if (renderer) renderer->color = c;
                       },
                       engine::Color(1, 1, 1, alpha), seconds)
        .SetTarget(renderer.Get());
}

}  // namespace

// Lock cells.

void LockSymbolView::SetMidSprite(const std::shared_ptr<engine::Sprite>& sprite) {
    if (freeGameSymbol) freeGameSymbol->SetSprite(sprite);
}

// Fades the cell's base look in or out, then after the same time decides whether the cell stays
// visible and reports to the caller.
void LockSymbolView::SwitchSymbolState(GameScene scene, int32_t id, std::function<void()> callback) {
    const float alpha = scene == GameScene::Base ? 1.0f : 0.0f;
    FadeTo(foreground, alpha, kSwitchSeconds);
    FadeTo(baseBG, alpha, kSwitchSeconds);
    // An earlier switch is killed first, so its delayed hide cannot land in the middle of the new
    // fade.
    if (switch_) switch_.Kill();
    // The callback reaches the cell through the argument WeakBind hands it, not through a captured
    // this.
    auto switched = engine::WeakBind(this, [scene, id, callback = std::move(callback)](LockSymbolView& cell) {
        cell.switch_ = {};
        // In the Free scene ids up to M2 stay visible and higher ones hide; going back to Base
        // hides the cell whatever its id.
        if (id > static_cast<int32_t>(SymbolID::M2) || scene == GameScene::Base) cell.Hide();
        if (callback) callback();
    });
    switch_ = engine::Tweens::DelayedCall(kSwitchSeconds, std::move(switched));
}

void LockSymbolControlView::Awake() { Injector::Inject(this); }

void LockSymbolControlView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void LockSymbolControlView::OnDisable() {
    // The delayed callbacks capture this view, so they are killed before it goes out of use.
    // Finished tweens stay in the list until now, hence the test before Kill.
    for (engine::Tween& delay : delays_)
        if (delay) delay.Kill();
    delays_.clear();
    if (mediator) mediator->Deregister(this);
}

void LockSymbolControlView::Broadcast(const char* name) {
    if (mediator && mediator->listener) mediator->listener->Broadcast(name);
}

// Gives null for a position outside the grid or a cell that is gone, so a screen larger than the
// grid is harmless to callers that test the result.
LockSymbolView* LockSymbolControlView::Cell(size_t reel, size_t row) const {
    if (reel >= symbolViews.size() || row >= symbolViews[reel].size()) return nullptr;
    return symbolViews[reel][row].Get();
}

void LockSymbolControlView::InitSymbol(const std::vector<std::vector<SymbolViewInfo>>& cells) {
    // The grid is built once; a later symbol setup keeps the existing cells. Without a prefab it
    // stays empty, and Cell returns null for every position.
    if (!symbolViews.empty() || !symbolPrefab) return;
    engine::Transform* parent = symbolRoot ? symbolRoot->transform() : transform();
    for (const auto& column : cells) {
        // One entry per reel, even for an empty column, keeps the indices in line with the screen
        // grids: reel first, then row.
        auto& views = symbolViews.emplace_back();
        for (const SymbolViewInfo& info : column) {
            LockSymbolView* cell = engine::Object::Instantiate(*symbolPrefab.Get(), parent);
            cell->transform()->SetPosition({info.position.x, info.position.y, 0});
            cell->SetRuntimeAnimatorController(animatorController);
            cell->SetSortingOrder(info.sortingOrder + kForegroundAbove);
            // Cells start hidden and appear only when a lock or the final screen shows them.
            cell->Hide();
            views.emplace_back(cell);
        }
    }
}

// Keeps the id and both looks of a cell together: the base sprite in front, the respin sprite in
// the middle. An id the settings lack clears the sprite.
void LockSymbolControlView::ChangeSymbol(LockSymbolView& cell, int32_t id) {
    cell.Setid(id);
    cell.SetForeground(SpriteOf(baseSymbolSetting, id));
    cell.SetMidSprite(SpriteOf(freeSymbolSetting, id));
}

void LockSymbolControlView::FirstTimeLockSymbol(const FeatureProxy::Grid& screen) {
    // The screen is captured by value, because the delay runs after the caller's reference may
    // have changed.
    delays_.push_back(engine::Tweens::DelayedCall(beforeFirstLockDelay, [this, screen] {
        if (soundService && !firstLockSound.empty()) soundService->PlayFX(firstLockSound);
        for (size_t reel = 0; reel < screen.size(); ++reel)
            for (size_t row = 0; row < screen[reel].size(); ++row) {
                LockSymbolView* cell = Cell(reel, row);
                if (!cell) continue;
                const int32_t id = screen[reel][row];
                ChangeSymbol(*cell, id);
                cell->Show();
                // Each cell in the screen is shown, but only ids up to M2 play the hit clip.
                if (id <= static_cast<int32_t>(SymbolID::M2)) cell->PlayAnimation(WithId(hitClipName, id), 0);
            }
        // Started inside the first delay, so the answer comes after both delays added together. It
        // is stored in the same list so that OnDisable can stop it; CheckTriggerRespinCmd waits
        // for this event.
        delays_.push_back(engine::Tweens::DelayedCall(afterFirstLockDelay,
                                                      [this] { Broadcast(FeatureEvent::ON_FIRST_LOCK_COMPLETED); }));
    }));
}

// Draws the cells whose state is above 0 and leaves the others as they are. It starts no clip, so
// done is called before the method returns.
void LockSymbolControlView::LockSymbol(const FeatureProxy::Grid& state, std::function<void()> done) {
    for (size_t reel = 0; reel < state.size(); ++reel)
        for (size_t row = 0; row < state[reel].size(); ++row)
            if (LockSymbolView* cell = Cell(reel, row); cell && state[reel][row] > 0) {
                ChangeSymbol(*cell, state[reel][row]);
                cell->Show();
            }
    if (done) done();
}

// Turns the existing locks into one symbol and reports when the last cell has changed. With id 2
// and locks 0, 2, 1, 1 the count is 2: the empty cell and the one already at 2 are skipped.
void LockSymbolControlView::ChangeAllLockSymbol(int32_t id, FeatureProxy::Grid& state) {
    totalWaitChangeSymbolCount = 0;
    changeDoneSymbolCount = 0;
    if (soundService) soundService->PlayFX("Sound_Free_SymbolColorChange");
    std::vector<LockSymbolView*> changing;
    for (size_t reel = 0; reel < state.size(); ++reel)
        for (size_t row = 0; row < state[reel].size(); ++row) {
            if (state[reel][row] == 0 || state[reel][row] == id) continue;
            ++totalWaitChangeSymbolCount;
            // The shared state takes the new id at once; the picture follows in OneChangeDone when
            // the cell's clip is over.
            state[reel][row] = id;
            changing.push_back(Cell(reel, row));
        }
    // Nothing to recolour still gets an answer, after the same wait as a real change.
    if (changing.empty()) {
        delays_.push_back(engine::Tweens::DelayedCall(waitChangeSymbolTime,
                                                      [this] { Broadcast(FeatureEvent::ON_CHANGE_SYMBOL_COMPLETED); }));
        return;
    }
    // Clips start only after all cells are counted. Started during the count, a clip that ended at
    // once could match a partial total and report too early.
    for (LockSymbolView* cell : changing)
        PlayThen(cell, WithId(changeSymbolClipName, id), [this, id, cell] { OneChangeDone(id, cell); });
}

void LockSymbolControlView::OneChangeDone(int32_t id, LockSymbolView* cell) {
    if (cell) ChangeSymbol(*cell, id);
    // Only the last cell goes on: with a total of 3, the first two calls return and the third
    // starts the final wait.
    if (++changeDoneSymbolCount != totalWaitChangeSymbolCount) return;
    delays_.push_back(engine::Tweens::DelayedCall(waitChangeSymbolTime,
                                                  [this] { Broadcast(FeatureEvent::ON_CHANGE_SYMBOL_COMPLETED); }));
}

void LockSymbolControlView::SwitchSymbolState(GameScene scene, const FeatureProxy::Grid& screen) {
    bool carried = false;
    for (size_t reel = 0; reel < symbolViews.size(); ++reel)
        for (size_t row = 0; row < symbolViews[reel].size(); ++row) {
            LockSymbolView* cell = Cell(reel, row);
            if (!cell) continue;
            const int32_t id = FeatureProxy::CellOf(&screen, static_cast<int32_t>(reel), static_cast<int32_t>(row));
            // Cell (0, 0) reports the switch done.
            std::function<void()> done;
            // Each cell runs its own timer, so a single cell carries the callback and the event is
            // sent once instead of once per cell.
            if (reel == 0 && row == 0) {
                carried = true;
                done = [this] { Broadcast(FeatureEvent::ON_SWITCH_SYMBOL_DONE); };
            }
            cell->SwitchSymbolState(scene, id, std::move(done));
        }
    // With no grid, or without that first cell, the event goes out at once so that a listener is
    // not left waiting.
    if (!carried) Broadcast(FeatureEvent::ON_SWITCH_SYMBOL_DONE);
}

// Unlike LockSymbol, this draws every position the grid covers, whatever its id.
void LockSymbolControlView::ShowAfterRespinSymbol(const FeatureProxy::Grid& screen) {
    for (size_t reel = 0; reel < screen.size(); ++reel)
        for (size_t row = 0; row < screen[reel].size(); ++row)
            if (LockSymbolView* cell = Cell(reel, row)) {
                ChangeSymbol(*cell, screen[reel][row]);
                cell->Show();
            }
}

// Cells are hidden, not destroyed, because InitSymbol will not build the grid again.
void LockSymbolControlView::HideAllSymbol() {
    for (auto& column : symbolViews)
        for (auto& cell : column)
            if (cell) cell->Hide();
}

void LockSymbolControlView::PlayHit7Sound() {
    if (soundService && !hit7Sound.empty()) soundService->PlayFX(hit7Sound);
}

void LockSymbolMediator::Register(IView* registered) {
    IMediator::Register(registered);
    // KeepView is handed the typed view member that the handlers below test before use.
    KeepView(view, registered);
}

void LockSymbolMediator::Deregister(IView* leaving) {
    IMediator::Deregister(leaving);
    ForgetView(view, leaving);
}

void LockSymbolMediator::OnSymbolSetup() {
    if (view) view->InitSymbol(reelProxy->allSymbols);
}

void LockSymbolMediator::OnFirstLock() {
    if (view) view->FirstTimeLockSymbol(spinProxy->screenSymbol);
}

void LockSymbolMediator::OnLockSymbol() {
    // Serves as the view's callback and as the direct answer when there is no view or no state, so
    // CheckLockSymbolCmd gets its event either way.
    const auto complete = [this] {
        if (listener) listener->Broadcast(FeatureEvent::ON_LOCK_SYMBOL_COMPLETE);
    };
    if (view && featureProxy->screenSymbolState)
        view->LockSymbol(*featureProxy->screenSymbolState, complete);
    else
        complete();
}

void LockSymbolMediator::OnChangeSymbol() {
    // Creates an empty state if there is none, so the reference passed below is valid; with no
    // locks in it the view simply answers after its wait.
    if (!featureProxy->screenSymbolState) featureProxy->screenSymbolState.emplace();
    if (view) return view->ChangeAllLockSymbol(featureProxy->changeSymbolID, *featureProxy->screenSymbolState);
    // Without the grid the locks still take the wheel's colour.
    for (auto& column : *featureProxy->screenSymbolState)
        for (int32_t& cell : column)
            if (cell != 0) cell = featureProxy->changeSymbolID;
    if (listener) listener->Broadcast(FeatureEvent::ON_CHANGE_SYMBOL_COMPLETED);
}

void LockSymbolMediator::OnResetLockState() {
    if (view) view->HideAllSymbol();
}

void LockSymbolMediator::OnSwitchForFreeGame() {
    if (view) view->SwitchSymbolState(GameScene::Free, spinProxy->screenSymbol);
}

void LockSymbolMediator::OnSwitchForBaseGame() {
    if (view) view->SwitchSymbolState(GameScene::Base, spinProxy->screenSymbol);
}

void LockSymbolMediator::OnShowAfterRespinSymbol() {
    // Until a final respin screen has been stored there is nothing to draw, and the request is
    // ignored.
    if (view && featureProxy->finalRespinSymbol) view->ShowAfterRespinSymbol(*featureProxy->finalRespinSymbol);
}

void LockSymbolMediator::OnSingleReelStop() {
    // CheckNewLock7 stands before the view test, so in the Free scene it is called on each reel
    // stop even with no view; outside that scene it is not called. Keep this order, as
    // OnAllReelStop resets the proxy's check index once all reels have stopped.
    if (gameStateProxy->curScene == GameScene::Free && featureProxy->CheckNewLock7() && view) view->PlayHit7Sound();
}

void LockSymbolMediator::OnAllReelStop() { featureProxy->ResetNowCheckIdx(); }

// Respin counter.

void RespinTimesView::OnEnable() {
    if (respinMediator) respinMediator->Register(this);
}

void RespinTimesView::HidePanel() {
    if (animatorObj) animatorObj->PlayAnimation("Free_SpinTimesExit", 0);
}

void RespinTimesMediator::Register(IView* registered) {
    IMediator::Register(registered);
    KeepView(view, registered);
}

void RespinTimesMediator::Deregister(IView* leaving) {
    IMediator::Deregister(leaving);
    ForgetView(view, leaving);
}

void RespinTimesMediator::ShowPanel() {
    if (view) view->ShowPanel();
}

void RespinTimesMediator::SwitchSpinTime() {
    // Reads the count at the time of the event, so the proxy must be updated first.
    if (view) view->SwitchToNumber(featureProxy->hasRespinTimes);
}

void RespinTimesMediator::HidePanel() {
    if (view) view->HidePanel();
}

// Full win.

void FullWinView::Awake() { Injector::Inject(this); }

void FullWinView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void FullWinView::OnDisable() {
    // The pending delay captures this view and would otherwise broadcast after it is disabled.
    if (done_) done_.Kill();
    done_ = {};
    if (mediator) mediator->Deregister(this);
}

void FullWinView::Broadcast(const char* name) {
    if (mediator && mediator->listener) mediator->listener->Broadcast(name);
}

// Plays the win of a single symbol and reports done after a fixed delay, not at the end of a clip.
// Ids from SymbolID::empty upwards go to the mixed presentation instead.
void FullWinView::PlayBaseFullWin(int32_t id) {
    if (id >= static_cast<int32_t>(SymbolID::empty)) return ShowMixFullWin(id);
    if (soundService && !fullWinSoundClip.empty()) soundService->PlayFX(fullWinSoundClip);
    // HideFullWin plays its exit only after this has been set.
    showing = true;
    if (lockSymbolView) {
        lockSymbolView->SetForeground(SpriteOf(baseSymbolSetting, id));
        lockSymbolView->Setid(id);
        lockSymbolView->PlayAnimation(id, 0);
    }
    // Tested from the highest range down, so the order of the branches matters: M6 and above use
    // clip 1, M3 up to M6 clip 2, M1 up to M3 clip 3.
    if (id >= static_cast<int32_t>(SymbolID::M6)) {
        if (symbolView) symbolView->PlayAnimation(WithId(baseFullWin, 1), 0);
    } else if (id >= static_cast<int32_t>(SymbolID::M3)) {
        if (symbolView) symbolView->PlayAnimation(WithId(baseFullWin, 2), 0);
    } else if (id >= static_cast<int32_t>(SymbolID::M1)) {
        // The background handler reads changeSymbolID, which ShowBaseFullWin has to store before
        // it calls this view.
        Broadcast(FeatureEvent::REQUEST_SHOW_COLOR_SEVEN_BACKGROUND);
        if (symbolView) symbolView->PlayAnimation(WithId(baseFullWin, 3), 0);
    }
    // A delay left from an earlier win is killed, so it cannot report this one done too soon.
    if (done_) done_.Kill();
    done_ = engine::Tweens::DelayedCall(delayFullWinTime, [this] {
        done_ = {};
        Broadcast(FeatureEvent::ON_FULLWIN_DONE);
    });
}

void FullWinView::ShowMixFullWin(int32_t idx) {
    if (soundService && !mixFullWinSoundClip.empty()) soundService->PlayFX(mixFullWinSoundClip);
    // The last digit of idx picks the clip and wraps round a shorter list: 23 gives 3, and with
    // two clips 3 % 2 = 1.
    const std::string state =
        mixFullWin.empty() ? std::string() : mixFullWin[static_cast<size_t>(idx % 10) % mixFullWin.size()];
    // The done event is tied to the clip through PlayThen here, not to delayFullWinTime.
    PlayThen(symbolView.Get(), state, [this] { Broadcast(FeatureEvent::ON_FULLWIN_DONE); });
}

void FullWinView::HideFullWin() {
    // Keeps the exit clip from playing when nothing is up or when the request comes twice.
    if (!showing) return;
    showing = false;
    if (symbolView) symbolView->PlayAnimation(hideFullWin, 0);
}

void FullWinView::PlayFullSeven() {
    if (soundService && !fullSevenSoundClip.empty()) soundService->PlayFX(fullSevenSoundClip);
    // These three events start the respin look. FullWinMediator::PlayFullSeven sends the same
    // three without a view, so a change to one list belongs in both.
    PlayThen(symbolView.Get(), fullWinLucky7, [this] {
        Broadcast(FreeBoardEvent::ON_START_BOARD_COMPLETE);
        Broadcast(FeatureEvent::REQUEST_SWITCH_SYMBOL_STATE_FOR_FREEGAME);
        Broadcast(FeatureEvent::REQUEST_SWITCH_BACKGROUND);
    });
}

void FullWinMediator::Register(IView* registered) {
    IMediator::Register(registered);
    KeepView(view, registered);
}

void FullWinMediator::Deregister(IView* leaving) {
    IMediator::Deregister(leaving);
    ForgetView(view, leaving);
}

void FullWinMediator::ShowBaseFullWin() {
    const int32_t id = featureProxy->fullWinSymbolId();
    // Ids up to M9 become the symbol the locks change to; a higher id leaves the earlier choice in
    // place.
    if (id <= static_cast<int32_t>(SymbolID::M9)) featureProxy->changeSymbolID = id;
    // With no view the mediator reports done itself, or CheckFullWinSymbolCmd and RespinShowWinCmd
    // would keep waiting.
    if (!view) {
        if (listener) listener->Broadcast(FeatureEvent::ON_FULLWIN_DONE);
        return;
    }
    // During respins id 0 stands for a mixed win and plays the first mixed clip; in the base game
    // the id is passed on as it is.
    if (featureProxy->currentFreeExtendInfo) {
        if (id != 0)
            view->PlayBaseFullWin(id);
        else
            view->ShowMixFullWin(0);
        return;
    }
    view->PlayBaseFullWin(id);
}

void FullWinMediator::HideFullWin() {
    if (view) view->HideFullWin();
}

void FullWinMediator::PlayFullSeven() {
    // Without a view the clip is skipped and its closing events go out at once, in the same order.
    if (view) return view->PlayFullSeven();
    if (!listener) return;
    listener->Broadcast(FreeBoardEvent::ON_START_BOARD_COMPLETE);
    listener->Broadcast(FeatureEvent::REQUEST_SWITCH_SYMBOL_STATE_FOR_FREEGAME);
    listener->Broadcast(FeatureEvent::REQUEST_SWITCH_BACKGROUND);
}

// Reel board.

void ReelBoardView::Awake() { Injector::Inject(this); }

void ReelBoardView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void ReelBoardView::SwitchReelBoard(GameScene scene) {
    // Runs for the same time as the lock cells' fades, so board and cells change together.
    FadeTo(baseReelBoard, scene == GameScene::Base ? 1.0f : 0.0f, kSwitchSeconds);
}

void ReelBoardViewMediator::Register(IView* registered) {
    IMediator::Register(registered);
    KeepView(view, registered);
}

void ReelBoardViewMediator::Deregister(IView* leaving) {
    IMediator::Deregister(leaving);
    ForgetView(view, leaving);
}

void ReelBoardViewMediator::SwitchForFreeGame() {
    if (view) view->SwitchReelBoard(GameScene::Free);
}

void ReelBoardViewMediator::SwitchForBaseGame() {
    if (view) view->SwitchReelBoard(GameScene::Base);
}

// Background.

void BackgroundControlView::Awake() { Injector::Inject(this); }

void BackgroundControlView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void BackgroundControlView::Play(const std::string& state) {
    // The state is remembered even when the animator has no controller yet and nothing can be
    // played.
    shown_ = state;
    if (animator && animator->runtimeAnimatorController()) animator->Play(state, 0, 0);
}

void BackgroundControlView::SwitchBackground(GameScene scene) {
    // Base goes straight to its idle clip, while any other scene plays the transition clip.
    Play(scene == GameScene::Base ? baseIdleClip : freeTransitionClip);
}

void BackgroundControlView::WheelEnter() { Play(wheelEnterClip); }

// Id 0 gives the plain respin background, M1 the blue one and M2 the red one; any other id leaves
// the current background running.
void BackgroundControlView::ShowBackground7(int32_t id) {
    if (id == 0)
        Play(freeIdleClip);
    else if (id == static_cast<int32_t>(SymbolID::M1))
        Play(blue7Clip);
    else if (id == static_cast<int32_t>(SymbolID::M2))
        Play(red7Clip);
}

void BackgroundControlMediator::Register(IView* registered) {
    IMediator::Register(registered);
    KeepView(view, registered);
}

void BackgroundControlMediator::Deregister(IView* leaving) {
    IMediator::Deregister(leaving);
    ForgetView(view, leaving);
}

void BackgroundControlMediator::SwitchBackground() {
    // Uses the scene current when the event arrives, so a request sent before the scene changes
    // still picks the old scene's clip.
    if (view) view->SwitchBackground(gameStateProxy->curScene);
}

void BackgroundControlMediator::WheelEnter() {
    if (view) view->WheelEnter();
}

void BackgroundControlMediator::ShowBackground7() {
    if (view) view->ShowBackground7(featureProxy->changeSymbolID);
}

}  // namespace Korvane::Slot::Quibbert

namespace {
using L = MessageListenerAttribute;
namespace Q = Korvane::Slot::Quibbert;
using Korvane::Slot::ReelEvent;
using Korvane::Slot::ReelProxyEvent;
using QE = Korvane::Slot::Quibbert::FeatureEvent;
}  // namespace

ENGINE_TYPE(Korvane::Slot::Quibbert::LockSymbolView, "Korvane.Slot.Quibbert.LockSymbolView") {
    type.Base<Korvane::Slot::SymbolView>()
        .Field("freeGameSymbol", &Q::LockSymbolView::freeGameSymbol)
        .Field("baseBG", &Q::LockSymbolView::baseBG);
}

ENGINE_TYPE(Korvane::Slot::Quibbert::LockSymbolControlView, "Korvane.Slot.Quibbert.LockSymbolControlView") {
    using V = Q::LockSymbolControlView;
    // The cell grid itself is not registered, as InitSymbol fills it at run time from the prefab.
    type.Base<engine::Behaviour>()
        .Field("mediator", &V::mediator, {{"inject"}})
        .Field("soundService", &V::soundService, {{"inject"}})
        .Field("symbolPrefab", &V::symbolPrefab)
        .Field("symbolRoot", &V::symbolRoot)
        .Field("animatorController", &V::animatorController)
        .Field("baseSymbolSetting", &V::baseSymbolSetting)
        .Field("freeSymbolSetting", &V::freeSymbolSetting)
        .Field("hitClipName", &V::hitClipName)
        .Field("changeSymbolClipName", &V::changeSymbolClipName)
        .Field("beforeFirstLockDelay", &V::beforeFirstLockDelay)
        .Field("afterFirstLockDelay", &V::afterFirstLockDelay)
        .Field("waitChangeSymbolTime", &V::waitChangeSymbolTime)
        .Field("hit7Sound", &V::hit7Sound)
        .Field("firstLockSound", &V::firstLockSound);
}

ENGINE_TYPE(Korvane::Slot::Quibbert::LockSymbolMediator, "Korvane.Slot.Quibbert.LockSymbolMediator") {
    using M = Q::LockSymbolMediator;
    type.Base<Korvane::IMediator>()
        .Field("reelProxy", &M::reelProxy, {{"inject"}})
        .Field("spinProxy", &M::spinProxy, {{"inject"}})
        .Field("featureProxy", &M::featureProxy, {{"inject"}})
        .Field("gameStateProxy", &M::gameStateProxy, {{"inject"}})
        .Method("OnSymbolSetup", &M::OnSymbolSetup, {L(ReelProxyEvent::ON_SYMBOL_SETUP)})
        .Method("OnFirstLock", &M::OnFirstLock, {L(QE::REQUEST_FIRST_LOCK)})
        .Method("OnLockSymbol", &M::OnLockSymbol, {L(QE::REQUEST_LOCK_SYMBOL)})
        .Method("OnChangeSymbol", &M::OnChangeSymbol, {L(QE::REQUEST_CHANGE_SYMBOL)})
        .Method("OnResetLockState", &M::OnResetLockState, {L(QE::RESET_SYMBOL_LOCK_STATE)})
        .Method("OnSwitchForFreeGame", &M::OnSwitchForFreeGame, {L(QE::REQUEST_SWITCH_SYMBOL_STATE_FOR_FREEGAME)})
        .Method("OnSwitchForBaseGame", &M::OnSwitchForBaseGame, {L(QE::REQUEST_SWITCH_SYMBOL_STATE_FOR_BASEGAME)})
        .Method("OnShowAfterRespinSymbol", &M::OnShowAfterRespinSymbol, {L(QE::REQUEST_SHOW_AFTER_RESPIN_SYMBOL)})
        .Method("OnSingleReelStop", &M::OnSingleReelStop, {L(ReelEvent::ON_SINGLE_REEL_STOP)})
        .Method("OnAllReelStop", &M::OnAllReelStop, {L(ReelEvent::ON_ALL_REEL_STOP)});
}

ENGINE_TYPE(Korvane::Slot::Quibbert::RespinTimesView, "Korvane.Slot.Quibbert.RespinTimesView") {
    type.Base<Korvane::Slot::LinkRespinTimesView>().Field("respinMediator", &Q::RespinTimesView::respinMediator,
                                                          {{"inject"}});
}

ENGINE_TYPE(Korvane::Slot::Quibbert::RespinTimesMediator, "Korvane.Slot.Quibbert.RespinTimesMediator") {
    using M = Q::RespinTimesMediator;
    type.Base<Korvane::IMediator>()
        .Field("featureProxy", &M::featureProxy, {{"inject"}})
        .Method("ShowPanel", &M::ShowPanel, {L(QE::REQUEST_SHOW_SPIN_TIME_PANEL)})
        .Method("SwitchSpinTime", &M::SwitchSpinTime, {L(QE::REQUEST_SWITCH_SPIN_TIME)})
        .Method("HidePanel", &M::HidePanel, {L(QE::REQUEST_HIDE_SPIN_TIME_PANEL)});
}

ENGINE_TYPE(Korvane::Slot::Quibbert::FullWinView, "Korvane.Slot.Quibbert.FullWinView") {
    using V = Q::FullWinView;
    type.Base<engine::Behaviour>()
        .Field("mediator", &V::mediator, {{"inject"}})
        .Field("soundService", &V::soundService, {{"inject"}})
        .Field("symbolView", &V::symbolView)
        .Field("lockSymbolView", &V::lockSymbolView)
        .Field("baseSymbolSetting", &V::baseSymbolSetting)
        .Field("delayFullWinTime", &V::delayFullWinTime)
        .Field("fullWinSoundClip", &V::fullWinSoundClip)
        .Field("fullSevenSoundClip", &V::fullSevenSoundClip)
        .Field("mixFullWinSoundClip", &V::mixFullWinSoundClip)
        .Field("baseFullWin", &V::baseFullWin)
        .Field("hideFullWin", &V::hideFullWin)
        .Field("fullWinLucky7", &V::fullWinLucky7)
        .Field("mixFullWin", &V::mixFullWin);
}

ENGINE_TYPE(Korvane::Slot::Quibbert::FullWinMediator, "Korvane.Slot.Quibbert.FullWinMediator") {
    using M = Q::FullWinMediator;
    type.Base<Korvane::IMediator>()
        .Field("featureProxy", &M::featureProxy, {{"inject"}})
        .Method("ShowBaseFullWin", &M::ShowBaseFullWin, {L(QE::REQUEST_SHOW_FULLWIN)})
        .Method("HideFullWin", &M::HideFullWin, {L(QE::REQUEST_HIDE_FULLWIN)})
        .Method("PlayFullSeven", &M::PlayFullSeven, {L(QE::REQUEST_SHOW_FULLSEVEN)});
}

ENGINE_TYPE(Korvane::Slot::Quibbert::ReelBoardView, "Korvane.Slot.Quibbert.ReelBoardView") {
    type.Base<engine::Behaviour>()
        .Field("mediator", &Q::ReelBoardView::mediator, {{"inject"}})
        .Field("baseReelBoard", &Q::ReelBoardView::baseReelBoard);
}

ENGINE_TYPE(Korvane::Slot::Quibbert::ReelBoardViewMediator, "Korvane.Slot.Quibbert.ReelBoardViewMediator") {
    using M = Q::ReelBoardViewMediator;
    // LockSymbolMediator listens for the same two events, so one broadcast switches both the cells
    // and the board.
    type.Base<Korvane::IMediator>()
        .Method("SwitchForFreeGame", &M::SwitchForFreeGame, {L(QE::REQUEST_SWITCH_SYMBOL_STATE_FOR_FREEGAME)})
        .Method("SwitchForBaseGame", &M::SwitchForBaseGame, {L(QE::REQUEST_SWITCH_SYMBOL_STATE_FOR_BASEGAME)});
}

ENGINE_TYPE(Korvane::Slot::Quibbert::BackgroundControlView, "Korvane.Slot.Quibbert.BackgroundControlView") {
    using V = Q::BackgroundControlView;
    type.Base<engine::Behaviour>()
        .Field("mediator", &V::mediator, {{"inject"}})
        .Field("animator", &V::animator)
        .Field("baseIdleClip", &V::baseIdleClip)
        .Field("freeTransitionClip", &V::freeTransitionClip)
        .Field("freeIdleClip", &V::freeIdleClip)
        .Field("wheelEnterClip", &V::wheelEnterClip)
        .Field("blue7Clip", &V::blue7Clip)
        .Field("red7Clip", &V::red7Clip);
}

ENGINE_TYPE(Korvane::Slot::Quibbert::BackgroundControlMediator, "Korvane.Slot.Quibbert.BackgroundControlMediator") {
    using M = Q::BackgroundControlMediator;
    type.Base<Korvane::IMediator>()
        .Field("featureProxy", &M::featureProxy, {{"inject"}})
        .Field("gameStateProxy", &M::gameStateProxy, {{"inject"}})
        .Method("SwitchBackground", &M::SwitchBackground, {L(QE::REQUEST_SWITCH_BACKGROUND)})
        .Method("WheelEnter", &M::WheelEnter, {L(QE::REQUEST_SHOW_WHEELENTER_BACKGROUND)})
        .Method("ShowBackground7", &M::ShowBackground7, {L(QE::REQUEST_SHOW_COLOR_SEVEN_BACKGROUND)});
}
