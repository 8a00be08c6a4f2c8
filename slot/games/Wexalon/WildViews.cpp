/*
 * Holds two pairs of view and mediator: a multiplier symbol shown over one cell, and an overlay of
 * locked wilds with a symbol for each reel cell. A view registers with its mediator when enabled;
 * the mediator receives the messages, passes data to the view and broadcasts when a presentation
 * has ended. The overlay is built at symbol setup, so marks arriving earlier find no cells. A show
 * request without a view or proxy is answered at once, because a command is waiting for it.
 */
#include "slot/games/Wexalon/WildViews.h"

#include "core/Injector.h"
#include "core/MessageListenerAttribute.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/reels/IndexRange.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/framework/ui/KeptView.h"
#include "slot/games/Wexalon/FeatureEvent.h"

namespace Korvane::Slot::Wexalon {

namespace {

bool HasCell(const SymbolPositions& table, int32_t reel, int32_t row) {
    // The reel is tested first, as the row test already indexes the table with it.
    return InRange(table, reel) && InRange(table[Index(reel)], row);
}

// Takes x and y from the cell and puts the result at z 0.
engine::Vector3 At(const SymbolViewInfo& cell) { return engine::Vector3(cell.position.x, cell.position.y, 0); }

}  // namespace

void WildMultiplierView::Awake() {
    Injector::Inject(this);
    if (symbol) symbol->Hide();
}

void WildMultiplierView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void WildMultiplierView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

void WildMultiplierView::ShowMultiplier(std::pair<int32_t, int32_t> cell, const std::string& clip) {
    const auto done = [this] {
        // The console text goes first, then the report, then the symbol, so the symbol is still
        // showing while the completion is handled.
        shownClip_.clear();
        if (mediator) mediator->OnWildMultiplierComplete();
        if (symbol) symbol->Hide();
    };
    if (!symbol) {
        done();
        return;
    }
    // Without this test a pair outside the table would index past its end; such a pair keeps the
    // symbol's last position and the clip still runs.
    if (HasCell(symbolPosition, cell.first, cell.second))
        symbol->transform()->SetPosition(At(symbolPosition[Index(cell.first)][Index(cell.second)]));
    symbol->Show();
    // Both numbers are raised by one for reading: the pair (2, 0) appears as "at reel 3 row 1".
    shownClip_ = clip + " at reel " + std::to_string(cell.first + 1) + " row " + std::to_string(cell.second + 1);
    PlayThen(symbol.Get(), clip, done);
}

void WildMultiplierView::AppendConsoleLines(std::vector<std::string>& lines) const {
    if (!shownClip_.empty()) lines.push_back("wild multiplier: " + shownClip_);
}

void WildMultiplierViewMediator::Register(IView* registered) {
    IMediator::Register(registered);
    // Besides the base registration, the typed view pointer is kept, which the message handlers
    // test and call.
    KeepView(view, registered);
}

void WildMultiplierViewMediator::Deregister(IView* leaving) {
    IMediator::Deregister(leaving);
    ForgetView(view, leaving);
}

void WildMultiplierViewMediator::OnSymbolSetup() {
    // The view gets the whole table at each setup, so ShowMultiplier can look up a cell without
    // asking the reels.
    if (view && reelProxy) view->symbolPosition = reelProxy->allSymbols;
}

void WildMultiplierViewMediator::ShowWildMultiplier() {
    if (!view || !featureProxy) {
        // Takes the same way out as a finished clip, so the command cannot tell the difference and
        // goes on.
        OnWildMultiplierComplete();
        return;
    }
    if (soundService) soundService->PlayFX(FeatureSound::WILD_MULTIPLIER_SOUND);
    view->ShowMultiplier(featureProxy->GetFirstWildSymbolPosition(),
                         FeatureClip::GetBaseWildMultiplierClip(featureProxy->baseExtendInfo.wildMultiper));
}

void WildMultiplierViewMediator::OnWildMultiplierComplete() {
    if (listener) listener->Broadcast(FeatureEvent::ON_SHOW_BASE_WILD_MULTIPLIER_COMPLETE);
}

void LockWildView::Awake() { Injector::Inject(this); }

void LockWildView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void LockWildView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

SymbolView* LockWildView::Cell(int32_t reel, int32_t row) const {
    // Grids come from the feature data and may not match the overlay in size, so a position
    // outside it gives nullptr and callers must test for it.
    if (!InRange(symbols, reel) || !InRange(symbols[Index(reel)], row)) return nullptr;
    return symbols[Index(reel)][Index(row)].Get();
}

void LockWildView::SetUpSymbolPosition(const SymbolPositions& table) {
    // The overlay is built once: later calls keep the existing cells at their first positions. If
    // the prefab was missing or the table empty, symbols stays empty and a later call can still
    // build it.
    if (!symbols.empty() || !symbolViewPrefab) return;
    symbolPosition = table;
    for (size_t reel = 0; reel < table.size(); ++reel) {
        // The reference is good for this reel only; the next emplace_back may move the vectors.
        auto& cells = symbols.emplace_back();
        for (size_t row = 0; row < table[reel].size(); ++row) {
            engine::Ref<SymbolView> cell = engine::Object::Instantiate(*symbolViewPrefab.Get(), transform());
            if (cell) {
                // Names count from 0, unlike the console lines: a table of 5 reels with 3 rows
                // gives LockWild_0_0 to LockWild_4_2.
                cell->gameObject()->SetName("LockWild_" + std::to_string(reel) + "_" + std::to_string(row));
                cell->transform()->SetPosition(At(table[reel][row]));
                cell->Hide();
                cell->SetRuntimeAnimatorController(animatorController);
            }
            // Added even when no object was created, so that row numbers here keep matching those
            // of the table.
            cells.push_back(cell);
        }
    }
}

// Only adds marks: a cell the grid leaves out is not hidden here. Clearing is the work of
// HideAllSymbols, which runs at symbol setup.
void LockWildView::ShowLockWild(const FeatureProxy::Grid& grid) {
    for (size_t reel = 0; reel < grid.size(); ++reel)
        for (size_t row = 0; row < grid[reel].size(); ++row) {
            SymbolView* cell = grid[reel][row] ? Cell(static_cast<int32_t>(reel), static_cast<int32_t>(row)) : nullptr;
            if (!cell) continue;
            // A cell that has played its lock comes back from newLockWildlayer here, and its clip
            // is stopped before the still sprite is set.
            cell->SetLayer(normalLockWildlayer);
            cell->StopAnimation();
            cell->Show();
            cell->SetForeground(lockWildSymbolSprite);
        }
}

// Plays the lock clip on the marked cells, with one of them carrying the report. With marks at (1,
// 0) and (3, 2), the first reports when its clip ends and the second plays with an empty done. A
// grid without marks reports nothing, so callers check HasNewLockWild before they send the
// request.
void LockWildView::ShowNewLock(const FeatureProxy::Grid& grid) {
    bool first = true;
    for (size_t reel = 0; reel < grid.size(); ++reel)
        for (size_t row = 0; row < grid[reel].size(); ++row) {
            if (!grid[reel][row]) continue;
            SymbolView* cell = Cell(static_cast<int32_t>(reel), static_cast<int32_t>(row));
            // The first marked cell ends the presentation, also when the overlay has no cell there.
            std::function<void()> done;
            // Captures a copy of the mediator pointer instead of this, so the report does not go
            // through the view.
            if (first && mediator) done = [mediator = mediator] { mediator->OnShowNewLockComplete(); };
            // Cleared at the first mark whether or not a cell exists there; otherwise the
            // completion could be broadcast more than once.
            first = false;
            if (!cell) {
                if (done) done();
                continue;
            }
            cell->SetLayer(newLockWildlayer);
            cell->Show();
            PlayThen(cell, FeatureClip::WILD_NEW_LOCK, std::move(done));
        }
}

void LockWildView::HideAllSymbols() {
    // The cells are kept for the next round, as SetUpSymbolPosition does not build them again.
    for (const auto& cells : symbols)
        for (const auto& cell : cells)
            if (cell) cell->Hide();
}

void LockWildView::AppendConsoleLines(std::vector<std::string>& lines) const {
    std::string cells;
    for (size_t reel = 0; reel < symbols.size(); ++reel)
        for (size_t row = 0; row < symbols[reel].size(); ++row)
            if (const auto& cell = symbols[reel][row]; cell && cell->gameObject()->activeInHierarchy())
                cells += (cells.empty() ? "" : ", ") + std::string("reel ") + std::to_string(reel + 1) + " row " +
                         std::to_string(row + 1);
    if (!cells.empty()) lines.push_back("locked wilds: " + cells);
}

void LockWildViewMediator::Register(IView* registered) {
    IMediator::Register(registered);
    KeepView(view, registered);
}

void LockWildViewMediator::Deregister(IView* leaving) {
    IMediator::Deregister(leaving);
    ForgetView(view, leaving);
}

void LockWildViewMediator::OnSymbolSetup() {
    if (!view || !reelProxy) return;
    view->SetUpSymbolPosition(reelProxy->allSymbols);
    // The first setup builds the cells, and later ones come down to this call, which takes the
    // previous marks off the reels.
    view->HideAllSymbols();
}

void LockWildViewMediator::OnFeatureDataComplete() {
    // Marks the current round's locks again after a setup has hidden them; it needs the cells
    // built by OnSymbolSetup.
    if (view && featureProxy) view->ShowLockWild(featureProxy->CurrentRoundLockWild());
}

void LockWildViewMediator::ShowNewLockWild() {
    // FreeIdleShowWildCmd stays open until the completion message, so a missing view must not
    // swallow the request.
    if (!view || !featureProxy) {
        OnShowNewLockComplete();
        return;
    }
    if (soundService) soundService->PlayFX(FeatureSound::WILD_LOCK_TRANSITION);
    view->ShowNewLock(featureProxy->NewLockWild());
}

// Reached from the first marked cell's done, or directly when there is nothing to play on.
void LockWildViewMediator::OnShowNewLockComplete() {
    if (listener) listener->Broadcast(FeatureEvent::ON_SHOW_NEW_LOCK_WILD_COMPLETE);
}

}  // namespace Korvane::Slot::Wexalon

ENGINE_TYPE(Korvane::Slot::Wexalon::WildMultiplierView, "Korvane.Slot.Wexalon.WildMultiplierView") {
    using Korvane::Slot::Wexalon::WildMultiplierView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &WildMultiplierView::mediator, {{"inject"}})
        .Field("symbol", &WildMultiplierView::symbol);
}

ENGINE_TYPE(Korvane::Slot::Wexalon::WildMultiplierViewMediator, "Korvane.Slot.Wexalon.WildMultiplierViewMediator") {
    using Korvane::Slot::Wexalon::WildMultiplierViewMediator;
    using L = MessageListenerAttribute;
    type.Base<Korvane::IMediator>()
        .Field("reelProxy", &WildMultiplierViewMediator::reelProxy, {{"inject"}})
        .Field("featureProxy", &WildMultiplierViewMediator::featureProxy, {{"inject"}})
        .Field("soundService", &WildMultiplierViewMediator::soundService, {{"inject"}})
        .Method("OnSymbolSetup", &WildMultiplierViewMediator::OnSymbolSetup,
                {L(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP)})
        .Method("ShowWildMultiplier", &WildMultiplierViewMediator::ShowWildMultiplier,
                {L(Korvane::Slot::Wexalon::FeatureEvent::REQUEST_SHOW_BASE_WILD_MULTIPLIER)});
}

// The cell table and the created symbols are not registered, as SetUpSymbolPosition fills them at
// run time.
ENGINE_TYPE(Korvane::Slot::Wexalon::LockWildView, "Korvane.Slot.Wexalon.LockWildView") {
    using Korvane::Slot::Wexalon::LockWildView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &LockWildView::mediator, {{"inject"}})
        .Field("symbolViewPrefab", &LockWildView::symbolViewPrefab)
        .Field("animatorController", &LockWildView::animatorController)
        .Field("lockWildSymbolSprite", &LockWildView::lockWildSymbolSprite)
        .Field("newLockWildlayer", &LockWildView::newLockWildlayer)
        .Field("normalLockWildlayer", &LockWildView::normalLockWildlayer);
}

// Three messages drive the overlay: setup builds or clears it, feature data marks the held locks,
// and the show request plays the new ones.
ENGINE_TYPE(Korvane::Slot::Wexalon::LockWildViewMediator, "Korvane.Slot.Wexalon.LockWildViewMediator") {
    using Korvane::Slot::Wexalon::FeatureEvent;
    using Korvane::Slot::Wexalon::LockWildViewMediator;
    using L = MessageListenerAttribute;
    type.Base<Korvane::IMediator>()
        .Field("featureProxy", &LockWildViewMediator::featureProxy, {{"inject"}})
        .Field("soundService", &LockWildViewMediator::soundService, {{"inject"}})
        .Field("reelProxy", &LockWildViewMediator::reelProxy, {{"inject"}})
        .Method("OnSymbolSetup", &LockWildViewMediator::OnSymbolSetup,
                {L(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP)})
        .Method("OnFeatureDataComplete", &LockWildViewMediator::OnFeatureDataComplete,
                {L(FeatureEvent::ON_FEATURE_DATA_COMPLETE)})
        .Method("ShowNewLockWild", &LockWildViewMediator::ShowNewLockWild,
                {L(FeatureEvent::REQUEST_SHOW_NEW_LOCK_WILD)});
}
