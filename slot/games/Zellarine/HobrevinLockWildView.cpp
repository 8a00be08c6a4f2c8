/*
 * Lays a grid of wild symbols over the reels and shows the locked ones, either at once or by
 * dropping them in. InitWinSymbol must build the grid first; until then cell lookups find nothing
 * and the other calls pass over it. PlayFalls waits, then runs a coroutine that drops the listed
 * cells in random order and tells the mediator when it is done. The delay, the coroutine and the
 * tweens are kept as members, so StopFalls can end a run at any stage.
 */
#include "slot/games/Zellarine/HobrevinLockWildView.h"

#include "core/Injector.h"
#include "core/Waiter.h"
#include "engine/object/GameObject.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Random.h"
#include "engine/tween/TransformTweens.h"
#include "slot/framework/reels/IndexRange.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/games/Zellarine/FeatureEvent.h"
#include "slot/games/Zellarine/LockWildViewMediator.h"

#include <algorithm>

namespace Korvane::Slot::Zellarine {
namespace {

// Overlay cells draw above the reel cell they cover.
constexpr int32_t OVERLAY_ORDER = 100;
// A falling wild starts this far up and to the left of its cell, four times its size.
const engine::Vector3 FALL_OFFSET(-6, 10, 0);
constexpr float FALL_SCALE = 4;
// After the last fall, before the finish.
constexpr float AFTER_FALLS = 1;

}  // namespace

void HobrevinLockWildView::Awake() {
    // Injection has to come before OnEnable, which registers with the injected mediator.
    Injector::Inject(this);
    if (symbolSettingCollection)
        runtimeSymbolSettingCollection = symbolSettingCollection->GetInstance<SymbolSettingCollection>(true);
}

void HobrevinLockWildView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void HobrevinLockWildView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

void HobrevinLockWildView::OnDestroy() { StopFalls(); }

// Shortens the time by one gap per symbol down to a floor. With a standard of 1, a gap of 0.1 and
// a minimum of 0.3, n = 3 gives 0.7 and n = 9 gives 0.3.
float HobrevinLockWildView::FallingLockedSymbolTimeEvaluation(float standard, int32_t n) const {
    return std::max(standard - static_cast<float>(n) * gapOfFallingLockedSymbol, fallingLockedSymbolMinTime);
}

// Null stands both for a position outside the grid and for a cell whose object is gone, so callers
// need one test.
SymbolView* HobrevinLockWildView::Cell(int32_t reel, int32_t row) const {
    if (!InRange(symbolViews, reel) || !InRange(symbolViews[Index(reel)], row)) return nullptr;
    return symbolViews[Index(reel)][Index(row)].Get();
}

void HobrevinLockWildView::InitWinSymbol(const std::vector<std::vector<SymbolViewInfo>>& positions) {
    // Builds once: a later call with other positions changes nothing. A call with no positions
    // leaves the grid empty, so a later one can still build it.
    if (!symbolViews.empty() || positions.empty() || !symbolPrefab) return;
    engine::Transform* parent = symbolRoot ? symbolRoot.Get() : transform();
    const SymbolSetting* wild =
        runtimeSymbolSettingCollection ? runtimeSymbolSettingCollection->Find(FeatureProxy::WILD_ID) : nullptr;
    symbolViews.resize(positions.size());
    for (size_t reel = 0; reel < positions.size(); ++reel)
        for (size_t row = 0; row < positions[reel].size(); ++row) {
            const SymbolViewInfo& under = positions[reel][row];
            engine::Ref<SymbolView> cell = engine::Object::Instantiate(*symbolPrefab.Get(), parent);
            // Stored even when empty, so that the index in the list stays equal to the row.
            symbolViews[reel].push_back(cell);
            if (!cell) continue;
            cell->gameObject()->SetName(cell->gameObject()->name() + "_" + std::to_string(reel) + "_" +
                                        std::to_string(row));
            cell->transform()->SetPosition(engine::Vector3(under.position.x, under.position.y, 0));
            cell->SetRuntimeAnimatorController(animatorController);
            if (wild) cell->SetForeground(wild->foreground);
            // Keeps the reel cells' order among themselves: symbols at 3 and 5 get overlays at 103
            // and 105.
            cell->SetSortingOrder(under.sortingOrder + OVERLAY_ORDER);
            cell->Hide();
        }
}

// Adds wilds without hiding any; a cell whose lock is 0 stays as it was. New locks (1) are left
// out because they arrive by falling.
void HobrevinLockWildView::ShowLockedSymbols(const FeatureProxy::LockGrid& grid) {
    for (size_t reel = 0; reel < grid.size(); ++reel)
        for (size_t row = 0; row < grid[reel].size(); ++row) {
            const int32_t lock = grid[reel][row];
            SymbolView* cell = lock == FeatureProxy::HELD_LOCK || lock == FeatureProxy::ENTRY_LOCK
                                   ? Cell(static_cast<int32_t>(reel), static_cast<int32_t>(row))
                                   : nullptr;
            if (!cell) continue;
            cell->Show();
            cell->SetLayer(normalLayer);
            cell->Setid(FeatureProxy::WILD_ID);
            cell->PlayAnimation(lockedSymbolClip03, 0);
        }
}

void HobrevinLockWildView::SetReelAlpha(int32_t reel, bool dim) {
    if (!InRange(symbolViews, reel)) return;
    // Halves the opacity or restores it in full; the white tint leaves the picture's colours
    // unchanged.
    for (const auto& cell : symbolViews[Index(reel)])
        if (cell && cell->foreground) cell->foreground->color = engine::Color(1, 1, 1, dim ? 0.5f : 1.0f);
}

void HobrevinLockWildView::ToggleLockWild(int32_t reel, int32_t row, bool on) {
    SymbolView* cell = Cell(reel, row);
    if (!cell) return;
    if (on) {
        cell->Show();
        cell->PlayAnimation(lockedSymbolClip03, 0);
    } else {
        cell->Hide();
    }
}

void HobrevinLockWildView::StopFalls() {
    // A pending delay would start a fresh coroutine later, so it is ended along with the running
    // one. Emptying the handles makes a second call harmless.
    if (fallDelay_) fallDelay_.Kill();
    fallDelay_ = {};
    if (falls_) StopCoroutine(falls_);
    falls_ = {};
    for (engine::Tween& tween : fallTweens_)
        if (tween) tween.Kill();
    fallTweens_.clear();
}

void HobrevinLockWildView::ResetAllSymbol() {
    // Comes first, since a fall that still landed would play its clip and shake the camera for a
    // cell already hidden.
    StopFalls();
    for (const auto& cells : symbolViews)
        for (const auto& cell : cells)
            if (cell) {
                cell->StopAnimation();
                cell->Hide();
            }
}

void HobrevinLockWildView::DoFallingLockedSymbols(SymbolView& symbol) {
    symbol.Show();
    symbol.SetLayer(fallingLayer);
    symbol.PlayAnimation(fallingSymbolClip01, 0);
    engine::Transform* moving = symbol.transform();
    // Taken before the symbol is moved away, as it is the point the tween returns to. A home of
    // (2, 1) starts the fall at (-4, 11).
    const engine::Vector3 home = moving->localPosition();
    moving->SetLocalScale(engine::Vector3(FALL_SCALE, FALL_SCALE, FALL_SCALE));
    moving->SetLocalPosition(home + FALL_OFFSET);
    engine::Ref<SymbolView> falling(&symbol);
    // Runs as long as the move and with the same easing, so the symbol reaches normal size just as
    // it lands.
    fallTweens_.push_back(engine::TweenScale(moving, 1.0f, fallingShowForEachTime).SetEase(engine::Ease::Linear));
    // The symbol is held by Ref and tested on landing, because it may be destroyed while the tween
    // runs.
    const auto landed = engine::WeakBind(this, [falling](HobrevinLockWildView& view) {
        if (falling) view.ShakeCameraAndplayFallingSymbol02(*falling);
    });
    fallTweens_.push_back(
        engine::TweenLocalMove(moving, home, fallingShowForEachTime).SetEase(engine::Ease::Linear).OnComplete(landed));
}

void HobrevinLockWildView::ShakeCameraAndplayFallingSymbol02(SymbolView& symbol) {
    symbol.PlayAnimation(fallingSymbolClip02, 0);
    if (mediator) mediator->ShakeCamera();
    if (soundservice) soundservice->PlayFX(FeatureSound::LockedWild_Hit_Sound);
}

// Takes its own copy of the cells and removes each as it is drawn, so none falls twice. An empty
// list goes straight to the closing wait and still reports the finish, which keeps the flow
// moving.
engine::Coroutine HobrevinLockWildView::DoPlayFallingSymbol(Cells cells, int32_t count) {
    while (!cells.empty()) {
        const auto at = static_cast<size_t>(engine::Random::Global().Next(static_cast<int32_t>(cells.size())));
        const engine::Vector2 cell = cells[at];
        cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(at));
        // A position without a cell drops nothing but still uses up its pause.
        if (SymbolView* symbol = Cell(static_cast<int32_t>(cell.x), static_cast<int32_t>(cell.y)))
            DoFallingLockedSymbols(*symbol);
        // A count that differs from the list, or a list longer than the table, keeps within it.
        const int32_t pause = count - static_cast<int32_t>(cells.size()) - 1;
        // With a count of 3, the cells left are 2, 1 and 0, so the pauses come from entries 0, 1
        // and 2. With a count of 2 for three cells, the first works out as -1 and is raised to 0.
        co_yield Waiter::WaitForSeconds(fallingTimeArray[static_cast<size_t>(
            std::clamp(pause, 0, static_cast<int32_t>(fallingTimeArray.size()) - 1))]);
    }
    co_yield Waiter::WaitForSeconds(AFTER_FALLS);
    // Let go before the finish is reported, so that a reset or new falls set off by it do not stop
    // this coroutine while it is still running.
    falls_ = {};
    if (mediator) mediator->FinishFallingSymbol();
}

void HobrevinLockWildView::PlayFalls(Cells cells, int32_t count, float delay) {
    // A new request replaces the one in progress, whose finish is then not reported.
    StopFalls();
    auto fall = engine::WeakBind(this, [cells = std::move(cells), count](HobrevinLockWildView& view) {
        // The delay has fired, so its handle is dropped before the coroutine takes over as the
        // thing to stop.
        view.fallDelay_ = {};
        view.falls_ = view.StartCoroutine(view.DoPlayFallingSymbol(cells, count));
    });
    fallDelay_ = engine::Tweens::DelayedCall(delay, std::move(fall));
}

// Positions are written counting from 1, so index reel 4, row 0 reads "reel 5 row 1". Cells under
// an inactive parent are left out, and with none active the text is empty.
std::string HobrevinLockWildView::ConsoleLine() const {
    std::string cells;
    for (size_t reel = 0; reel < symbolViews.size(); ++reel)
        for (size_t row = 0; row < symbolViews[reel].size(); ++row)
            if (const auto& cell = symbolViews[reel][row]; cell && cell->gameObject()->activeInHierarchy())
                cells += (cells.empty() ? "" : ", ") + std::string("reel ") + std::to_string(reel + 1) + " row " +
                         std::to_string(row + 1);
    return cells.empty() ? std::string() : "locked wilds: " + cells;
}

void HobrevinLockWildView::AppendConsoleLines(std::vector<std::string>& lines) const {
    if (std::string line = ConsoleLine(); !line.empty()) lines.push_back(std::move(line));
}

void HobrevinLockWildView::Show() { gameObject()->SetActive(true); }

// Switches the whole overlay without clearing it; ResetAllSymbol is the call that stops the falls
// and hides the cells.
void HobrevinLockWildView::Hide() { gameObject()->SetActive(false); }

}  // namespace Korvane::Slot::Zellarine

ENGINE_TYPE(Korvane::Slot::Zellarine::HobrevinLockWildView, "Korvane.Slot.Zellarine.HobrevinLockWildView") {
    using V = Korvane::Slot::Zellarine::HobrevinLockWildView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("symbolPrefab", &V::symbolPrefab)
        .Field("symbolRoot", &V::symbolRoot)
        .Field("animatorController", &V::animatorController)
        .Field("symbolSettingCollection", &V::symbolSettingCollection)
        .Field("mediator", &V::mediator, {{"inject"}})
        .Field("soundservice", &V::soundservice, {{"inject"}})
        .Field("fallingLayer", &V::fallingLayer)
        .Field("normalLayer", &V::normalLayer)
        .Field("wildSortingLayer", &V::wildSortingLayer)
        .Field("fallingSymbolClip01", &V::fallingSymbolClip01)
        .Field("fallingSymbolClip02", &V::fallingSymbolClip02)
        .Field("lockedSymbolClip03", &V::lockedSymbolClip03)
        .Field("fallingShowForEachTime", &V::fallingShowForEachTime)
        .Field("fallingLockedSymbolMinTime", &V::fallingLockedSymbolMinTime)
        .Field("gapOfFallingLockedSymbol", &V::gapOfFallingLockedSymbol)
        .Field("standardTimeOfFallingLockedSymbol", &V::standardTimeOfFallingLockedSymbol);
}
