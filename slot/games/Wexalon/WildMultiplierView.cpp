/*
 * Plays the multiplier clip on one symbol moved over a reel cell. The view registers with its
 * mediator while enabled, and reports back through it when the clip ends, which lets the waiting
 * command finish.
 */
#include "slot/games/Wexalon/WildMultiplierView.h"

#include "core/Injector.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/reels/IndexRange.h"
#include "slot/games/Wexalon/WildMultiplierViewMediator.h"

namespace Korvane::Slot::Wexalon {

namespace {

bool HasCell(const SymbolPositions& table, int32_t reel, int32_t row) {
    return InRange(table, reel) && InRange(table[Index(reel)], row);
}

}  // namespace

void WildMultiplierView::Awake() {
    // Fills mediator; as long as it is null, OnEnable skips the registration.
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
        shownClip_.clear();
        if (mediator) mediator->OnWildMultiplierComplete();
        if (symbol) symbol->Hide();
    };
    // Nothing can play without a symbol, so the end is reported at once.
    if (!symbol) {
        done();
        return;
    }
    // A cell outside the table leaves the symbol where it was, and the clip plays there.
    if (HasCell(symbolPosition, cell.first, cell.second))
        symbol->transform()->SetPosition(CellPosition(symbolPosition[Index(cell.first)][Index(cell.second)]));
    symbol->Show();
    // Cells count from 0 and the console from 1: cell (0, 2) reads "at reel 1 row 3".
    shownClip_ = clip + " at reel " + std::to_string(cell.first + 1) + " row " + std::to_string(cell.second + 1);
    PlayThen(symbol.Get(), clip, done);
}

void WildMultiplierView::AppendConsoleLines(std::vector<std::string>& lines) const {
    if (!shownClip_.empty()) lines.push_back("wild multiplier: " + shownClip_);
}

}  // namespace Korvane::Slot::Wexalon

ENGINE_TYPE(Korvane::Slot::Wexalon::WildMultiplierView, "Korvane.Slot.Wexalon.WildMultiplierView") {
    using Korvane::Slot::Wexalon::WildMultiplierView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &WildMultiplierView::mediator, {{"inject"}})
        .Field("symbol", &WildMultiplierView::symbol);
}
