/*
 * Builds a grid of lock cells over the reels and runs their lock, recolour and scene-switch steps.
 * LockSymbolMediator calls in with a grid of symbol ids, addressed as [reel][row] like the cells,
 * and the steps that take time answer with a message once they end. InitSymbol has to come first:
 * until then Cell gives null, and the steps pass over the missing cells. Pending delays are kept
 * in one list so that disabling the view can stop them together.
 */
#include "slot/games/Quibbert/LockSymbolControlView.h"

#include "core/Injector.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/NetFormat.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/games/Quibbert/FeatureEvent.h"
#include "slot/games/Quibbert/LockSymbolMediator.h"
#include "slot/games/Quibbert/SymbolSprites.h"

namespace Korvane::Slot::Quibbert {
namespace {
// Added to the reel symbol's own sorting order: a symbol at 5 gets its lock cell at 105, and the
// cells keep the reels' order among themselves.
constexpr int32_t kForegroundAbove = 100;

}  // namespace
}  // namespace Korvane::Slot::Quibbert

namespace {
namespace Q = Korvane::Slot::Quibbert;

}  // namespace

namespace Korvane::Slot::Quibbert {

void LockSymbolControlView::Awake() { Injector::Inject(this); }

void LockSymbolControlView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void LockSymbolControlView::OnDisable() {
    // The delayed callbacks capture this view, so they are killed before it leaves the mediator. A
    // step cut off here does not send its closing message.
    for (engine::Tween& delay : delays_)
        if (delay) delay.Kill();
    delays_.clear();
    if (mediator) mediator->Deregister(this);
}

void LockSymbolControlView::Broadcast(const char* name) {
    if (mediator && mediator->listener) mediator->listener->Broadcast(name);
}

LockSymbolView* LockSymbolControlView::Cell(size_t reel, size_t row) const {
    if (reel >= symbolViews.size() || row >= symbolViews[reel].size()) return nullptr;
    return symbolViews[reel][row].Get();
}

void LockSymbolControlView::InitSymbol(const std::vector<std::vector<SymbolViewInfo>>& cells) {
    // The grid is built once; a later setup message finds it filled and keeps the cells and what
    // they show.
    if (!symbolViews.empty() || !symbolPrefab) return;
    engine::Transform* parent = symbolRoot ? symbolRoot->transform() : transform();
    for (const auto& column : cells) {
        auto& views = symbolViews.emplace_back();
        for (const SymbolViewInfo& info : column) {
            LockSymbolView* cell = engine::Object::Instantiate(*symbolPrefab.Get(), parent);
            cell->transform()->SetPosition({info.position.x, info.position.y, 0});
            cell->SetRuntimeAnimatorController(animatorController);
            cell->SetSortingOrder(info.sortingOrder + kForegroundAbove);
            // Cells start hidden and come into view when a lock step shows them.
            cell->Hide();
            views.emplace_back(cell);
        }
    }
}

// The foreground sprite comes from the base setting and the middle one from the free setting, both
// for the same id, so the cell suits either scene.
void LockSymbolControlView::ChangeSymbol(LockSymbolView& cell, int32_t id) {
    cell.Setid(id);
    cell.SetForeground(SpriteOf(baseSymbolSetting, id));
    cell.SetMidSprite(SpriteOf(freeSymbolSetting, id));
}

void LockSymbolControlView::FirstTimeLockSymbol(const FeatureProxy::Grid& screen) {
    // The screen is captured by value because the caller's grid may have changed by the time the
    // delay ends.
    delays_.push_back(engine::Tweens::DelayedCall(beforeFirstLockDelay, [this, screen] {
        if (soundService && !firstLockSound.empty()) soundService->PlayFX(firstLockSound);
        for (size_t reel = 0; reel < screen.size(); ++reel)
            for (size_t row = 0; row < screen[reel].size(); ++row) {
                LockSymbolView* cell = Cell(reel, row);
                if (!cell) continue;
                const int32_t id = screen[reel][row];
                ChangeSymbol(*cell, id);
                cell->Show();
                // The hit clip plays for ids up to M2; the other cells are shown without it.
                if (id <= static_cast<int32_t>(SymbolID::M2)) cell->PlayAnimation(WithId(hitClipName, id), 0);
            }
        // Started inside the first delay, so the two add up: with the defaults the message goes
        // out 0.5 + 1.0 = 1.5 after the call.
        delays_.push_back(engine::Tweens::DelayedCall(afterFirstLockDelay,
                                                      [this] { Broadcast(FeatureEvent::ON_FIRST_LOCK_COMPLETED); }));
    }));
}

void LockSymbolControlView::LockSymbol(const FeatureProxy::Grid& state, std::function<void()> done) {
    // A cell whose state is 0 is left as it is, not hidden, and `done` runs before this method
    // returns.
    for (size_t reel = 0; reel < state.size(); ++reel)
        for (size_t row = 0; row < state[reel].size(); ++row)
            if (LockSymbolView* cell = Cell(reel, row); cell && state[reel][row] > 0) {
                ChangeSymbol(*cell, state[reel][row]);
                cell->Show();
            }
    if (done) done();
}

void LockSymbolControlView::ChangeAllLockSymbol(int32_t id, FeatureProxy::Grid& state) {
    totalWaitChangeSymbolCount = 0;
    changeDoneSymbolCount = 0;
    if (soundService) soundService->PlayFX("Sound_Free_SymbolColorChange");
    // Cells are gathered first and played afterwards, so the total is final before OneChangeDone
    // can compare against it. Otherwise an early callback could match a half-counted total and end
    // the step too soon.
    std::vector<LockSymbolView*> changing;
    for (size_t reel = 0; reel < state.size(); ++reel)
        for (size_t row = 0; row < state[reel].size(); ++row) {
            // Skips unlocked cells and those that already have the colour: for ids 0, 4 and 2 with
            // a new id of 4, just the last one changes and the total is 1.
            if (state[reel][row] == 0 || state[reel][row] == id) continue;
            ++totalWaitChangeSymbolCount;
            state[reel][row] = id;
            changing.push_back(Cell(reel, row));
        }
    // With nothing to recolour no clip would ever report back, so the wait and the message are
    // started directly.
    if (changing.empty()) {
        delays_.push_back(engine::Tweens::DelayedCall(waitChangeSymbolTime,
                                                      [this] { Broadcast(FeatureEvent::ON_CHANGE_SYMBOL_COMPLETED); }));
        return;
    }
    for (LockSymbolView* cell : changing)
        PlayThen(cell, WithId(changeSymbolClipName, id), [this, id, cell] { OneChangeDone(id, cell); });
}

void LockSymbolControlView::OneChangeDone(int32_t id, LockSymbolView* cell) {
    // The sprites change in the clip's callback, while `state` already holds the new id from the
    // start of the step.
    if (cell) ChangeSymbol(*cell, id);
    // With three cells changing, the first two calls return here and the third starts the closing
    // wait.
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
            if (reel == 0 && row == 0) {
                carried = true;
                done = [this] { Broadcast(FeatureEvent::ON_SWITCH_SYMBOL_DONE); };
            }
            // The other cells get an empty function, so the switch is reported by one cell and not
            // once for each.
            cell->SwitchSymbolState(scene, id, std::move(done));
        }
    // Without a cell at (0, 0) nobody carries the callback, and the message goes out at once to
    // keep the flow moving.
    if (!carried) Broadcast(FeatureEvent::ON_SWITCH_SYMBOL_DONE);
}

// Unlike LockSymbol this makes no test for 0: each cell that exists takes the screen's id and is
// shown.
void LockSymbolControlView::ShowAfterRespinSymbol(const FeatureProxy::Grid& screen) {
    for (size_t reel = 0; reel < screen.size(); ++reel)
        for (size_t row = 0; row < screen[reel].size(); ++row)
            if (LockSymbolView* cell = Cell(reel, row)) {
                ChangeSymbol(*cell, screen[reel][row]);
                cell->Show();
            }
}

void LockSymbolControlView::HideAllSymbol() {
    for (auto& column : symbolViews)
        for (auto& cell : column)
            if (cell) cell->Hide();
}

void LockSymbolControlView::PlayHit7Sound() {
    if (soundService && !hit7Sound.empty()) soundService->PlayFX(hit7Sound);
}

}  // namespace Korvane::Slot::Quibbert

// symbolViews and the two change counters are not registered here, as InitSymbol and
// ChangeAllLockSymbol fill them at run time.
ENGINE_TYPE(Korvane::Slot::Quibbert::LockSymbolControlView, "Korvane.Slot.Quibbert.LockSymbolControlView") {
    using V = Q::LockSymbolControlView;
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
