/*
 * Shows one reel's column of symbol cells and moves it down by whole symbols. Awake records where
 * the two holders rest, each slide moves one holder on from where it stands, and ResetRoot returns
 * both to rest. No slide counter is kept: the queries work out the state from the cells and from
 * how far the holders are from rest. Slides add up until ResetRoot is called.
 */
#include "slot/games/Ferrowen/SingleReelAddSymbolView.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "slot/games/Ferrowen/FeatureProxy.h"

#include <utility>

namespace Korvane::Slot::Ferrowen {

// The two slide tweens are not copied, so the copy starts with none running and its KillAll cannot
// stop one of the source's.
SingleReelAddSymbolView::SingleReelAddSymbolView(const SingleReelAddSymbolView& other)
    : engine::Behaviour(other),
      symbols(other.symbols),
      root(other.root),
      insertRoot(other.insertRoot),
      setting(other.setting),
      orginalRootPosition(other.orginalRootPosition),
      orginalInsertRootPosition(other.orginalInsertRootPosition) {}

SingleReelAddSymbolView::~SingleReelAddSymbolView() { KillAll(); }

void SingleReelAddSymbolView::Awake() {
    if (symbols.empty()) GetCustomComponents();
    // The rest positions are taken once, before any slide. ResetRoot and Slides both measure
    // against them.
    if (root) orginalRootPosition = root->localPosition();
    if (insertRoot) orginalInsertRootPosition = insertRoot->localPosition();
}

void SingleReelAddSymbolView::OnDisable() { KillAll(); }

void SingleReelAddSymbolView::KillAll() {
    for (engine::Tween* tween : {&rootSlide_, &insertRootSlide_}) {
        if (*tween) tween->Kill();
        *tween = {};
    }
}

// The order in which the children are found becomes the cell order, so the entering M1's cell has
// to come first.
void SingleReelAddSymbolView::GetCustomComponents() {
    symbols.clear();
    for (WinSymbolView* cell : GetComponentsInChildren<WinSymbolView>(true)) symbols.emplace_back(cell);
}

void SingleReelAddSymbolView::ShowAllSymbols() {
    for (const engine::Ref<WinSymbolView>& cell : symbols)
        if (cell) cell->Show();
}

void SingleReelAddSymbolView::HideAllSymbols() {
    for (const engine::Ref<WinSymbolView>& cell : symbols)
        if (cell) cell->Hide();
}

void SingleReelAddSymbolView::SetSymbol(int32_t index, const std::shared_ptr<engine::Sprite>& sp) {
    // The sign is tested before the cast, because -1 as size_t would become a huge index. With
    // four cells, 0 to 3 are accepted and anything else is ignored.
    if (index >= 0 && static_cast<size_t>(index) < symbols.size() && symbols[static_cast<size_t>(index)])
        symbols[static_cast<size_t>(index)]->SetForeground(sp);
}

// True means half transparent, not opaque. The colour is written whole, so this also clears the
// dark tint of the foregrounds, just as SetSymbolDarkness resets their alpha to 1.
void SingleReelAddSymbolView::SetAlpha(bool value) {
    for (const engine::Ref<WinSymbolView>& cell : symbols)
        if (cell && cell->foreground) cell->foreground->color = engine::Color(1, 1, 1, value ? 0.5f : 1);
}

void SingleReelAddSymbolView::SetSymbolDarkness(bool isDark) {
    const float v = isDark ? 0.5f : 1;
    for (size_t k = 1; k < symbols.size(); ++k) {
        WinSymbolView* cell = symbols[k].Get();
        if (!cell) continue;
        if (cell->foreground) cell->foreground->color = engine::Color(v, v, v, 1);
        if (cell->background) cell->background->color = engine::Color(v, v, v, 1);
    }
}

float SingleReelAddSymbolView::SymbolHeight() const {
    return setting ? setting->symbolSize.y : ReelSetting().symbolSize.y;
}

// `tween` has to be a member of this view, because the completion handler keeps a reference to it
// after this call has returned.
void SingleReelAddSymbolView::Slide(engine::Tween& tween, const engine::Ref<engine::Transform>& holder,
                                    const engine::AnimationCurve& curve, float duration,
                                    std::function<void()> callback) {
    if (tween) tween.Kill();
    // The slide is relative to the holder's present place: from y 20 with a symbol height of 100
    // it ends at y -80.
    const engine::Vector3 from = holder ? holder->localPosition() : engine::Vector3();
    const engine::Vector3 down(0, -SymbolHeight(), 0);
    // Without keys the slide runs straight.
    const engine::AnimationCurve shape = curve.length() > 0 ? curve : engine::AnimationCurve::Linear(0, 0, 1, 1);
    // Progress runs linearly because the curve already shapes the motion; another ease would
    // distort it.
    tween = engine::Tweens::Value(0.0f, 1.0f, duration,
                                  [holder, from, down, shape](float value) {
                                      if (holder) holder->SetLocalPosition(from + down * shape.Evaluate(value));
                                  })
                .SetEase(engine::Ease::Linear)
                .OnComplete([this, &tween, holder, from, down, callback = std::move(callback)] {
                    // Cleared before the callback, so that a slide started by the callback is not
                    // wiped from the member afterwards.
                    tween = {};
                    // Lands exactly one symbol down, even if the curve's last value is not 1.
                    if (holder) holder->SetLocalPosition(from + down);
                    if (callback) callback();
                });
}

void SingleReelAddSymbolView::ShowFirstSymbol(const engine::AnimationCurve& curve, float duration,
                                              std::function<void()> callback) {
    Slide(rootSlide_, root, curve, duration, std::move(callback));
}

// This holder sits inside `root`, so its own slide adds to the one it has already been carried
// through.
void SingleReelAddSymbolView::PlayInsertSymbol(const engine::AnimationCurve& curve, float duration,
                                               std::function<void()> callback) {
    Slide(insertRootSlide_, insertRoot, curve, duration, std::move(callback));
}

void SingleReelAddSymbolView::ResetRoot() {
    // A slide still running would carry the holder off its place again.
    KillAll();
    if (root) root->SetLocalPosition(orginalRootPosition);
    if (insertRoot) insertRoot->SetLocalPosition(orginalInsertRootPosition);
}

bool SingleReelAddSymbolView::IsShown() const {
    return !symbols.empty() && symbols.front() && symbols.front()->gameObject()->activeSelf();
}

// Reads cell 1, the first one that SetSymbolDarkness changes; cell 0 stays bright and would tell
// nothing.
bool SingleReelAddSymbolView::IsDark() const {
    return symbols.size() > 1 && symbols[1] && symbols[1]->foreground && symbols[1]->foreground->color.r < 1;
}

// With a symbol height of 100, a holder 60 down counts as 0 and one 100 down counts as 1. The
// small margin allows for float rounding.
int32_t SingleReelAddSymbolView::Slides() const {
    // A holder counts once it has gone the whole symbol down, as a slide leaves it at its end.
    const float whole = SymbolHeight() - 1e-4f;
    int32_t slides = 0;
    if (root && orginalRootPosition.y - root->localPosition().y >= whole) ++slides;
    if (insertRoot && orginalInsertRootPosition.y - insertRoot->localPosition().y >= whole) ++slides;
    return slides;
}

// Cell 0 is left out of the ids. Cells below it with ids 5, 6, 7 read {5, 6, 7} at rest, {M1, 5,
// 6} after one slide and {M1, M1, 5} after two. An unset cell reads as 0.
std::vector<int32_t> SingleReelAddSymbolView::Column() const {
    if (symbols.size() < 2) return {};
    const size_t rows = symbols.size() - 1;
    std::vector<int32_t> column;
    for (size_t k = 1; k < symbols.size(); ++k) column.push_back(symbols[k] ? symbols[k]->id() : 0);
    // Each slide brings one M1 in on top and moves the rows down.
    for (int32_t slide = 0; slide < Slides(); ++slide) {
        column.insert(column.begin(), FeatureProxy::kM1);
        // Cuts off the row pushed out at the bottom, so the length stays at the number of rows.
        column.resize(rows);
    }
    return column;
}

}  // namespace Korvane::Slot::Ferrowen

ENGINE_TYPE(Korvane::Slot::Ferrowen::SingleReelAddSymbolView, "Korvane.Slot.Ferrowen.SingleReelAddSymbolView") {
    using Korvane::Slot::Ferrowen::SingleReelAddSymbolView;
    using V = SingleReelAddSymbolView;
    type.Base<engine::Behaviour>()
        .Field("symbols", &V::symbols)
        .Field("root", &V::root)
        .Field("insertRoot", &V::insertRoot)
        .Field("setting", &V::setting)
        .Method("GetCustomComponents", &V::GetCustomComponents);
}
