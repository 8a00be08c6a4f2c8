/*
 * Draws the locked wilds over the reels as a grid of overlay cells and animates them as they lock
 * and as they move one column to the right. InitWinSymbol has to build the grid first; until then
 * Cell finds nothing and both play methods return false. A play method counts its cells into a
 * counter, each finished clip lowers it, and the last one tells the mediator that the phase is
 * over. ResetAllSymbol breaks off either phase without such a notice.
 */
#include "slot/games/Glimmerak/LockWildView.h"

#include "core/Injector.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "slot/framework/reels/IndexRange.h"
#include "slot/games/Glimmerak/FeatureEvent.h"
#include "slot/games/Glimmerak/LockWildViewMediator.h"

namespace Korvane::Slot::Glimmerak {

namespace {
// Overlay cells draw above the reel cell they cover.
constexpr int32_t OVERLAY_ORDER = 100;
}  // namespace

void LockWildView::Awake() {
    // Injection comes first because OnEnable hands this view to the mediator, which is itself an
    // injected field.
    Injector::Inject(this);
    if (symbolSettingCollection)
        runtimeSymbolSettingCollection = symbolSettingCollection->GetInstance<SymbolSettingCollection>(true);
    mask = GetComponentInChildren<engine::SpriteMask>(true);
    if (lockViewMask) lockViewMask->SetActive(false);
}

void LockWildView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void LockWildView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

void LockWildView::OnDestroy() { KillDelays(); }

// The queued calls hold raw pointers to this view and its cells, so they have to be killed before
// the view goes away.
void LockWildView::KillDelays() {
    for (engine::Tween& delay : delays_)
        if (delay) delay.Kill();
    delays_.clear();
}

// Both indexes are checked because the grid may not be built yet and columns may differ in length.
SymbolView* LockWildView::Cell(int32_t column, int32_t row) const {
    if (!InRange(symbolViews, column) || !InRange(symbolViews[Index(column)], row)) return nullptr;
    return symbolViews[Index(column)][Index(row)].Get();
}

// May run again for a new set-up: the grid only grows, and existing cells are reused with a fresh
// order, place and controller. Each cell visited ends hidden, so locked wilds have to be shown
// again afterwards. Without cells or a prefab the grid stays as it was.
void LockWildView::InitWinSymbol(const std::vector<std::vector<SymbolViewInfo>>& cells) {
    if (cells.empty() || !symbolPrefab) return;
    if (symbolViews.size() < cells.size() + 1) symbolViews.resize(cells.size() + 1);
    engine::Transform* parent = symbolRoot ? symbolRoot.Get() : transform();
    const auto make = [&](int32_t column, int32_t row, const SymbolViewInfo& under, engine::Vector3 at) {
        std::vector<engine::Ref<SymbolView>>& cellsOfColumn = symbolViews[Index(column)];
        if (cellsOfColumn.size() <= Index(row)) cellsOfColumn.resize(Index(row) + 1);
        engine::Ref<SymbolView>& cell = cellsOfColumn[Index(row)];
        if (!cell) {
            cell = engine::Object::Instantiate(*symbolPrefab.Get(), parent);
            if (!cell) return;
            cell->gameObject()->SetName(cell->gameObject()->name() + "_" + std::to_string(column) + "_" +
                                        std::to_string(row));
        }
        cell->SetSortingOrder(under.sortingOrder + OVERLAY_ORDER);
        cell->transform()->SetPosition(at);
        cell->SetRuntimeAnimatorController(animatorController);
        cell->Hide();
    };
    const std::vector<SymbolViewInfo>& first = cells.front();
    for (size_t row = 0; row < first.size(); ++row) {
        // One reel spacing left of the first reel, from the first two reels' cells.
        const engine::Vector2 at = first[row].position;
        // With the first two reels at x 100 and 220, the extra column lands at 2 * 100 - 220 =
        // -20. With a single reel, or a second reel too short for this row, nextX equals at.x and
        // the extra cell lies on the first reel itself.
        const float nextX = cells.size() > 1 && row < cells[1].size() ? cells[1][row].position.x : at.x;
        make(0, static_cast<int32_t>(row), first[row], engine::Vector3(2 * at.x - nextX, at.y, 0));
    }
    for (size_t reel = 0; reel < cells.size(); ++reel)
        for (size_t row = 0; row < cells[reel].size(); ++row) {
            const SymbolViewInfo& under = cells[reel][row];
            make(static_cast<int32_t>(reel) + 1, static_cast<int32_t>(row), under,
                 engine::Vector3(under.position.x, under.position.y, 0));
        }
    if (mask) mask->update();
}

// If the settings hold no entry for the wild, the cell keeps its old foreground but is still
// shown.
void LockWildView::ShowWild(SymbolView& cell, const std::string& layer) {
    cell.Setid(FeatureProxy::WILD_ID);
    cell.SetLayer(layer);
    if (runtimeSymbolSettingCollection)
        if (const SymbolSetting* wild = runtimeSymbolSettingCollection->Find(FeatureProxy::WILD_ID))
            cell.SetForeground(wild->foreground);
    cell.Show();
}

// True can come back after the phase has already ended: when every cell locks at once, the
// mediator is told from inside this call. A caller therefore has to be ready for the end notice
// before calling.
bool LockWildView::PlayNewLockWildAnimation(const std::vector<bool>& wildPosition) {
    std::vector<SymbolView*> locking;
    for (size_t row = 0; row < wildPosition.size(); ++row)
        if (SymbolView* cell = wildPosition[row] ? Cell(1, static_cast<int32_t>(row)) : nullptr)
            locking.push_back(cell);
    // Counted whole first: a lock that ends at once must not end the phase before the others start.
    glimmerakShowCounter = static_cast<int32_t>(locking.size());
    for (SymbolView* cell : locking) {
        ShowWild(*cell, normalLayer);
        cell->PlayAnimation(FeatureGlimmerakClip::GLIMMERAK_SHOW, 0,
                            [this](SymbolView* played) { OnShowOneComplete(played); });
        // A cell without an animation to play ends its lock at once.
        if (!cell->callBackCoroutine) OnShowOneComplete(cell);
    }
    return !locking.empty();
}

void LockWildView::OnShowOneComplete(SymbolView* cell) {
    // Ends that arrive after ResetAllSymbol has zeroed the counter are dropped here. With three
    // locks the counter runs 3, 2, 1, 0, and the notice goes out once.
    if (glimmerakShowCounter <= 0) return;
    cell->StopAnimation();
    if (--glimmerakShowCounter == 0 && mediator) mediator->OnGlimmerakShowComplete();
}

void LockWildView::SetMasksActive(bool active) {
    if (lockViewMask) lockViewMask->SetActive(active);
    for (const auto& part : maskParts)
        if (part) part->SetActive(active);
}

bool LockWildView::PlayShiftAnimation(const Grid& shiftPosition) {
    // Calls still queued from an earlier shift would lower the new counter, so they go first.
    KillDelays();
    glimmerakShiftCounter = 0;
    SetMasksActive(true);
    // From the right, so a wild moves out of a cell before its left neighbour moves in.
    for (auto column = static_cast<int32_t>(shiftPosition.size()) - 1; column >= 0; --column) {
        const std::vector<bool>& rows = shiftPosition[Index(column)];
        for (auto row = static_cast<int32_t>(rows.size()) - 1; row >= 0; --row) {
            SymbolView* cell = rows[Index(row)] ? Cell(column, row) : nullptr;
            if (!cell) continue;
            cell->Show();
            cell->StopAnimation();
            ShowWild(*cell, shiftLayer);
            // The counter is both the place in the queue and the number of moves still to end.
            // With the default delay, wilds in columns 5 and 0 of one row start after 0.1 and 0.2
            // seconds. Counting at queue time keeps an early end from reaching zero while later
            // moves wait.
            const int32_t order = ++glimmerakShiftCounter;
            delays_.push_back(
                engine::Tweens::DelayedCall(static_cast<float>(order) * shiftDelayPerSymbol, [this, cell, column, row] {
                    cell->PlayAnimation(FeatureGlimmerakClip::GLIMMERAK_SHIFT, 0,
                                        [this, column, row](SymbolView*) { OnShiftOneComplete(column, row); });
                    if (!cell->callBackCoroutine) OnShiftOneComplete(column, row);
                }));
        }
    }
    // The masks went on before any cell was looked up; with nothing queued, no end will come to
    // switch them off.
    if (glimmerakShiftCounter == 0) SetMasksActive(false);
    return glimmerakShiftCounter > 0;
}

// Take wilds in columns 1 and 2 of one row. Column 2 ends first, shows column 3 and hides itself;
// then column 1 shows column 2 and hides itself. In the opposite order the second end would hide
// the wild that had just arrived. Column 5 has no right neighbour, so its wild only disappears;
// its return is the separate move out of column 0.
void LockWildView::OnShiftOneComplete(int32_t column, int32_t row) {
    if (glimmerakShiftCounter <= 0) return;
    if (column != FeatureProxy::REELS)
        if (SymbolView* next = Cell(column + 1, row)) ShowWild(*next, shiftLayer);
    --glimmerakShiftCounter;
    if (SymbolView* cell = Cell(column, row)) cell->Hide();
    if (glimmerakShiftCounter > 0) return;
    // Layers, masks and delays are settled before the mediator hears of the end, so a listener
    // that starts the next phase from that call does not have its state undone here.
    for (const auto& cells : symbolViews)
        for (const auto& cell : cells)
            if (cell) cell->SetLayer(normalLayer);
    SetMasksActive(false);
    delays_.clear();
    if (mediator) mediator->OnGlimmerakShiftComplete();
}

// The position counts reels and rows from 0, so reel 2 is overlay column 3.
void LockWildView::ToggleLockWild(engine::Vector2 pos, bool toggle) {
    SymbolView* cell = Cell(static_cast<int32_t>(pos.x) + 1, static_cast<int32_t>(pos.y));
    if (!cell) return;
    if (toggle)
        cell->Show();
    else
        cell->Hide();
}

// Nothing undoes the half transparency by itself: a call with true needs a later one with false,
// and ResetAllSymbol does not make it.
void LockWildView::SetReelAphla(int32_t reelIndex, bool isAphla) {
    if (!InRange(symbolViews, reelIndex + 1)) return;
    for (const auto& cell : symbolViews[Index(reelIndex + 1)]) {
        if (!cell) continue;
        for (engine::SpriteRenderer* sprite : cell->GetComponentsInChildren<engine::SpriteRenderer>(true))
            sprite->color.a = isAphla ? 0.5f : 1.0f;
    }
}

void LockWildView::ResetAllSymbol() {
    // With the delays killed and both counters at zero, clip ends still on their way are ignored
    // by the completion handlers.
    KillDelays();
    glimmerakShowCounter = 0;
    glimmerakShiftCounter = 0;
    SetMasksActive(false);
    for (const auto& cells : symbolViews)
        for (const auto& cell : cells)
            if (cell) cell->Hide();
}

std::string LockWildView::ConsoleLine() const {
    std::string cells;
    // The extra column is left out, since it lies over no reel. A cell under an inactive parent is
    // not listed either.
    for (int32_t reel = 0; reel < FeatureProxy::REELS; ++reel)
        for (int32_t row = 0; row < FeatureProxy::ROWS; ++row)
            if (SymbolView* cell = Cell(reel + 1, row); cell && cell->gameObject()->activeInHierarchy())
                cells += (cells.empty() ? "" : ", ") + std::string("reel ") + std::to_string(reel + 1) + " row " +
                         std::to_string(row + 1);
    return cells.empty() ? std::string() : "locked wilds: " + cells;
}

void LockWildView::AppendConsoleLines(std::vector<std::string>& lines) const {
    if (std::string line = ConsoleLine(); !line.empty()) lines.push_back(std::move(line));
}

void LockWildView::Show() { gameObject()->SetActive(true); }

void LockWildView::Hide() { gameObject()->SetActive(false); }

}  // namespace Korvane::Slot::Glimmerak

// The cell grid, the mask and the runtime settings have no entry because Awake and InitWinSymbol
// fill them.
ENGINE_TYPE(Korvane::Slot::Glimmerak::LockWildView, "Korvane.Slot.Glimmerak.LockWildView") {
    using Korvane::Slot::Glimmerak::LockWildView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("shiftDelayPerSymbol", &LockWildView::shiftDelayPerSymbol)
        .Field("symbolPrefab", &LockWildView::symbolPrefab)
        .Field("symbolRoot", &LockWildView::symbolRoot)
        .Field("animatorController", &LockWildView::animatorController)
        .Field("symbolSettingCollection", &LockWildView::symbolSettingCollection)
        .Field("mediator", &LockWildView::mediator, {{"inject"}})
        .Field("shiftLayer", &LockWildView::shiftLayer)
        .Field("normalLayer", &LockWildView::normalLayer)
        .Field("maskParts", &LockWildView::maskParts)
        .Field("lockViewMask", &LockWildView::lockViewMask);
}
