#include "slot/games/Ferrowen/SingleReelAddSymbolView.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "slot/games/Ferrowen/FeatureProxy.h"

#include <algorithm>
#include <utility>

namespace Korvane::Slot::Ferrowen {

SingleReelAddSymbolView::SingleReelAddSymbolView(const SingleReelAddSymbolView& other)
    : engine::Behaviour(other), symbolCount(other.symbolCount) {}

SingleReelAddSymbolView::~SingleReelAddSymbolView() { KillAll(); }

void SingleReelAddSymbolView::Awake() { symbols_.assign(static_cast<size_t>(std::max(symbolCount, 0)), 0); }

void SingleReelAddSymbolView::OnDisable() { KillAll(); }

void SingleReelAddSymbolView::KillAll() {
    for (engine::Tween* tween : {&rootSlide_, &insertRootSlide_}) {
        if (*tween) tween->Kill();
        *tween = {};
    }
}

void SingleReelAddSymbolView::SetSymbol(int32_t index, int32_t symbolId) {
    if (index >= 0 && static_cast<size_t>(index) < symbols_.size()) symbols_[static_cast<size_t>(index)] = symbolId;
}

void SingleReelAddSymbolView::Slide(engine::Tween& tween, bool& slid, float duration, std::function<void()> callback) {
    if (tween) tween.Kill();
    tween = engine::Tweens::DelayedCall(duration, [this, &tween, &slid, callback = std::move(callback)] {
        tween = {};
        slid = true;
        if (callback) callback();
    });
}

void SingleReelAddSymbolView::ShowFirstSymbol(float duration, std::function<void()> callback) {
    Slide(rootSlide_, rootSlid_, duration, std::move(callback));
}

void SingleReelAddSymbolView::PlayInsertSymbol(float duration, std::function<void()> callback) {
    Slide(insertRootSlide_, insertRootSlid_, duration, std::move(callback));
}

void SingleReelAddSymbolView::ResetRoot() {
    // A slide still running would carry the holder off its place again.
    KillAll();
    rootSlid_ = insertRootSlid_ = false;
}

std::vector<int32_t> SingleReelAddSymbolView::Column() const {
    if (symbols_.size() < 2) return {};
    const size_t rows = symbols_.size() - 1;
    std::vector<int32_t> column(symbols_.begin() + 1, symbols_.end());
    // Each slide brings one M1 in on top and moves the rows down.
    for (int32_t slide = 0; slide < Slides(); ++slide) {
        column.insert(column.begin(), FeatureProxy::kM1);
        column.resize(rows);
    }
    return column;
}

}  // namespace Korvane::Slot::Ferrowen

ENGINE_TYPE(Korvane::Slot::Ferrowen::SingleReelAddSymbolView, "Korvane.Slot.Ferrowen.SingleReelAddSymbolView") {
    using Korvane::Slot::Ferrowen::SingleReelAddSymbolView;
    type.Base<engine::Behaviour>().Field("symbolCount", &SingleReelAddSymbolView::symbolCount);
}
