/*
 * Plays the waves that new C3 cells send over the lock grid and keeps the shown numbers in step
 * with them. ParseLockSymbol compares the C3 cells with those of the previous parse, lists the new
 * ones and shows values reduced by the doublings to come. CheckShouldWave then plays that list one
 * wave at a time: StartWave, DoSymbolWave once per ring of cells, EndWave, and on to the next or
 * to the done callback. It must therefore follow the parse of the same round. Delayed steps are
 * bound weakly to the view and do nothing once it is destroyed.
 */
#include "slot/games/NorvessaFire/LockSymbolControlView.h"

#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/link/LinkCollectPointView.h"
#include "slot/games/NorvessaFire/FeatureEvent.h"
#include "slot/games/NorvessaFire/LockSymbolControlMediator.h"

#include <algorithm>

namespace Korvane::Slot::Norvessa_Fire {

namespace {

constexpr int32_t kC2 = static_cast<int32_t>(SymbolID::C2);
constexpr int32_t kC3 = static_cast<int32_t>(SymbolID::C3);

// Gives -1 for a missing grid or a cell outside it, so callers can walk the views without checking
// the state's size.
int32_t CodeOf(const LinkLockSymbolControlView::Grid* grid, size_t reel, size_t row) {
    if (!grid || reel >= grid->size() || row >= (*grid)[reel].size()) return -1;
    return (*grid)[reel][row];
}

bool Contains(const std::vector<LockSymbolControlView::Cell>& cells, LockSymbolControlView::Cell cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

}  // namespace

LockSymbolControlView::LockSymbolControlView() = default;

LockSymbolControlView::LockSymbolControlView(const LockSymbolControlView&) = default;

LockSymbolControlView::~LockSymbolControlView() = default;

void LockSymbolControlView::Awake() {
    LinkLockSymbolControlView::Awake();
    if (fireMediator) mediator = fireMediator;
    // Fifteen cells at most: the waves' lists never grow while they play.
    for (auto* cells : {&waveCenters, &alreadyWave, &ring, &lastC3Pos, &currentC3Pos, &shouldWaveC3Pos})
        cells->reserve(16);
}

void LockSymbolControlView::HideAllMiGrandEffect() {
    for (const auto& reel : symbolViews())
        for (const auto& cell : reel)
            if (cell) cell->HideMiEffect();
}

// Null for a position outside the grid as well as for a cell of another view type, so each caller
// has to test the result.
LockSymbolView* LockSymbolControlView::At(Cell cell) const {
    const auto& views = symbolViews();
    const auto reel = static_cast<size_t>(cell.first), row = static_cast<size_t>(cell.second);
    if (cell.first < 0 || cell.second < 0 || reel >= views.size() || row >= views[reel].size()) return nullptr;
    return dynamic_cast<LockSymbolView*>(views[reel][row].Get());
}

// canWave is what lets ParseLockSymbol leave a C2 or C3 number visible. Clearing it keeps marks
// from one feature out of the next.
void LockSymbolControlView::ResetView() {
    LinkLockSymbolControlView::ResetView();
    for (const auto& reel : symbolViews())
        for (const auto& cell : reel)
            if (auto* fire = dynamic_cast<LockSymbolView*>(cell.Get())) fire->canWave = false;
}

// Handles the cells of one reel that were open in the earlier copy and are locked now. With {true,
// false, false} before and {true, true, false} after, only row 1 is touched. The earlier copy must
// have the same rows as the current flags, since its row index is not checked.
void LockSymbolControlView::MarkNewlyLocked(const std::vector<std::vector<bool>>& before, const Grid* state,
                                            size_t reel) {
    const auto& locked = symbolHasLocked();
    if (reel >= locked.size() || reel >= before.size()) return;
    for (size_t row = 0; row < locked[reel].size(); ++row) {
        if (before[reel][row] || !locked[reel][row]) continue;
        LockSymbolView* cell = At({static_cast<int32_t>(reel), static_cast<int32_t>(row)});
        if (!cell) continue;
        const int32_t code = CodeOf(state, reel, row);
        if (code == kC2) cell->canWave = true;
        // A new C3 shows its value only once its own wave has gone off.
        if (code == kC3) cell->HideNumber();
    }
}

void LockSymbolControlView::ShowLockSymbolWhenStop(const Grid* state, int32_t reel) {
    // The copy has to be taken before the base call, which does the locking; afterwards new and
    // old locks could not be told apart.
    lockedBefore = symbolHasLocked();
    LinkLockSymbolControlView::ShowLockSymbolWhenStop(state, reel);
    // A negative reel goes to the base but is not marked, as it would turn into a huge index here.
    if (reel >= 0) MarkNewlyLocked(lockedBefore, state, static_cast<size_t>(reel));
}

void LockSymbolControlView::ShowLockSymbolWhenStopOutsideLink(const Grid* state, int32_t reel) {
    lockedBefore = symbolHasLocked();
    LinkLockSymbolControlView::ShowLockSymbolWhenStopOutsideLink(state, reel);
    if (reel >= 0) MarkNewlyLocked(lockedBefore, state, static_cast<size_t>(reel));
}

// Covers the first lock, which does not pass through the stop methods that mark cells as they
// lock.
void LockSymbolControlView::MarkWaveCells(const Grid& screen) {
    for (size_t reel = 0; reel < screen.size(); ++reel)
        for (size_t row = 0; row < screen[reel].size(); ++row)
            if (LockSymbolView* cell = At({static_cast<int32_t>(reel), static_cast<int32_t>(row)});
                cell && screen[reel][row] == kC2)
                cell->canWave = true;
}

// Two passes are needed, because the number of new C3 cells must be known before any value can be
// divided. Take a value of 800 in every cell and two new C3 cells: C2 cells and old C3 cells show
// 800 >> 2 = 200, the first new C3 gets 400 and the second 800. The first wave brings the 200s to
// 400 and the second brings all the 400s to 800.
void LockSymbolControlView::ParseLockSymbol(const Grid* state, const std::array<std::array<int64_t, 3>, 5>& values) {
    currentC3Pos.clear();
    const auto& views = symbolViews();
    for (size_t reel = 0; reel < views.size(); ++reel)
        for (size_t row = 0; row < views[reel].size(); ++row) {
            const int32_t code = CodeOf(state, reel, row);
            const Cell cell{static_cast<int32_t>(reel), static_cast<int32_t>(row)};
            if (code == kC3) currentC3Pos.push_back(cell);
            // Codes from 10000 up change the symbol but get no number, as the second pass skips
            // them.
            if (code >= 10000)
                if (LockSymbolView* view = At(cell)) ChangeSymbol(*view, code);
        }
    shouldWaveC3Pos.clear();
    for (const Cell& cell : currentC3Pos)
        if (!Contains(lastC3Pos, cell)) shouldWaveC3Pos.push_back(cell);
    const int32_t n = static_cast<int32_t>(shouldWaveC3Pos.size());
    int32_t waiting = n;  // the new C3 cells not yet met, in grid order
    for (size_t reel = 0; reel < views.size() && reel < values.size(); ++reel)
        for (size_t row = 0; row < views[reel].size() && row < values[reel].size(); ++row) {
            const Cell at{static_cast<int32_t>(reel), static_cast<int32_t>(row)};
            LockSymbolView* cell = At(at);
            const int32_t code = CodeOf(state, reel, row);
            if (!cell || (code != kC2 && code != kC3)) continue;
            const int64_t v = values[reel][row];
            ChangeSymbol(*cell, code);
            cell->SetTextMaterial(code);
            if (code == kC2) {
                cell->SetLinkNum(v >> n);
                continue;
            }
            // The k-th new C3 of n waits for the n - k waves after its own; the others for all n.
            if (Contains(shouldWaveC3Pos, at)) {
                // waiting falls from n to 1 in the grid order that also fills shouldWaveC3Pos, so
                // the shift matches the order in which the waves play. With n = 3 the shifts are
                // 2, 1 and 0.
                cell->SetLinkNum(waiting > 1 ? v >> (waiting - 1) : v);
                --waiting;
            } else {
                cell->SetLinkNum(v >> n);
            }
            // The number is set even if hidden: a new C3 gets its mark in EndWave, and its own
            // explosion shows the number prepared here.
            if (!cell->canWave) cell->HideNumber();
        }
    // From here on these cells count as old, so another parse of the same state would leave the
    // wave list empty.
    lastC3Pos = currentC3Pos;
}

void LockSymbolControlView::CheckShouldWave(std::function<void()> done) {
    allWaveComplete = false;
    wavesDone = std::move(done);
    if (shouldWaveC3Pos.empty()) {
        allWaveComplete = true;
        // Moved to a local first, so that the callback may start another round and assign
        // wavesDone while it is still running.
        if (auto finished = std::move(wavesDone)) finished();
        return;
    }
    const auto start = engine::WeakBind(this, [](LockSymbolControlView& view) { view.StartWave(0); });
    engine::Tweens::DelayedCall(waitBeforeShake, start).SetTarget(this);
}

// The index must be inside shouldWaveC3Pos. allWaveComplete already turns true when the last wave
// starts, while singleWaveComplete waits for the end of each wave.
void LockSymbolControlView::StartWave(size_t index) {
    waveIndex = index;
    allWaveComplete = index + 1 == shouldWaveC3Pos.size();
    singleWaveComplete = false;
    startPos = shouldWaveC3Pos[index];
    for (const auto& reel : symbolViews())
        for (const auto& cell : reel)
            if (cell && cell->id() == kC2) cell->StopAnimation();
    waveCenters.clear();
    alreadyWave.clear();
    // The origin begins as the first ring and as already visited, so its own wave never reaches
    // it.
    waveCenters.push_back(startPos);
    alreadyWave.push_back(startPos);
    if (LockSymbolView* origin = At(startPos)) {
        origin->SetlinkGameSymbolLayer("Game5");
        origin->PlayAnimation(Link_SymbolC3Start, 0, 0);
        origin->PlayAnimation(Link_SymbolC3Explode, 1, 0);
    }
    if (soundService && !c3Start.empty()) soundService->PlayFX(c3Start, Sound::Channel::Effets);
    const auto explodeSound = engine::WeakBind(this, [](LockSymbolControlView& view) {
        if (view.soundService && !view.c3Explode.empty())
            view.soundService->PlayFX(view.c3Explode, Sound::Channel::Effets);
    });
    engine::Tweens::DelayedCall(waitExplodeTime, explodeSound).SetTarget(this);
    // The C3 shows its number as it explodes, before the first ring moves.
    const auto explode = engine::WeakBind(this, [](LockSymbolControlView& view) {
        if (view.fireMediator) view.fireMediator->C3ShakeCamera();
        if (LockSymbolView* origin = view.At(view.startPos)) origin->ShowNumber();
        view.DoSymbolWave();
    });
    engine::Tweens::DelayedCall(kExplodeAt, explode).SetTarget(this);
}

// Spreads one step up, down, left and right per call. On a grid of 5 reels and 3 rows with the
// origin at (2,1), the rings hold 4, 6 and 4 cells; the fourth call finds none and goes on to the
// end.
void LockSymbolControlView::DoSymbolWave() {
    // The finished ring is swapped out because new cells are added to waveCenters during the loop.
    // Swapping also keeps both reserved buffers.
    ring.swap(waveCenters);
    waveCenters.clear();
    const int32_t reels = static_cast<int32_t>(symbolViews().size());
    const int32_t rows = reels > 0 ? static_cast<int32_t>(symbolViews().front().size()) : 0;
    for (const Cell& c : ring)
        for (const Cell& step : {Cell{1, 0}, Cell{-1, 0}, Cell{0, -1}, Cell{0, 1}}) {
            const Cell p{c.first + step.first, c.second + step.second};
            if (p.first < 0 || p.first >= reels || p.second < 0 || p.second >= rows || Contains(alreadyWave, p))
                continue;
            // A position without a cell view is still recorded, so the wave passes over the gap.
            if (LockSymbolView* cell = At(p)) cell->DoWave();
            waveCenters.push_back(p);
            alreadyWave.push_back(p);
        }
    if (!waveCenters.empty()) {
        engine::Tweens::DelayedCall(delayTime, engine::WeakBind(this, &LockSymbolControlView::DoSymbolWave))
            .SetTarget(this);
        return;
    }
    if (LockSymbolView* origin = At(startPos)) {
        // The reference lets the callback see whether the cell still exists before returning it to
        // its usual layer.
        engine::Ref<LockSymbolView> cell(origin);
        origin->PlayAnimation(Link_SymbolC3End, 0.0f, SymbolView::CallBack([cell](SymbolView*) {
                                  if (cell) cell->SetlinkGameSymbolLayer("Game4");
                              }));
    }
    engine::Tweens::DelayedCall(afterSymbolWaveDelay, engine::WeakBind(this, &LockSymbolControlView::EndWave))
        .SetTarget(this);
}

// Runs on a timer, not on the end animation's callback. The mark is set only now, so the C3 counts
// as having played its wave and the next parse leaves its number visible.
void LockSymbolControlView::EndWave() {
    if (LockSymbolView* origin = At(startPos)) {
        origin->StopAnimation();
        origin->canWave = true;
    }
    singleWaveComplete = true;
    if (waveIndex + 1 < shouldWaveC3Pos.size()) return StartWave(waveIndex + 1);
    if (auto finished = std::move(wavesDone)) finished();
}

}  // namespace Korvane::Slot::Norvessa_Fire

namespace {
namespace Fire = Korvane::Slot::Norvessa_Fire;
}  // namespace

// kExplodeAt is not among the registered fields: a changed waitExplodeTime shifts the explosion's
// sound but not the explosion, and the two have to be kept together by hand.
ENGINE_TYPE(Korvane::Slot::Norvessa_Fire::LockSymbolControlView, "Korvane.Slot.Norvessa_Fire.LockSymbolControlView") {
    using V = Fire::LockSymbolControlView;
    type.Base<Korvane::Slot::LinkLockSymbolControlView>()
        .Field("fireMediator", &V::fireMediator, {{"inject"}})
        .Field("afterFirstLockDelay", &V::afterFirstLockDelay)
        .Field("waitBeforeShake", &V::waitBeforeShake)
        .Field("waitExplodeTime", &V::waitExplodeTime)
        .Field("afterSymbolWaveDelay", &V::afterSymbolWaveDelay)
        .Field("delayTime", &V::delayTime)
        .Field("c3Start", &V::c3Start)
        .Field("c3Explode", &V::c3Explode);
}
