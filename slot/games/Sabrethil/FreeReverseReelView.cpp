/*
 * Turns single reels by 180 degrees and back, keeping three things in step: the reel's pose, the
 * pictures in its column and the reversed flags. OnReelViewReverse and OnReelViewPositive check
 * the index, call Turn only when the state changes, then set the flags. The same index means the
 * same reel in singleReelView, freeSingleReverseReelView and isReverse. Awake must run first,
 * since it sizes isReverse, and ReelCount is 0 until then.
 */
#include "slot/games/Sabrethil/FreeReverseReelView.h"

#include "core/Injector.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "slot/games/Sabrethil/FreeReverseReelViewMediator.h"

#include <utility>

namespace Korvane::Slot::Sabrethil {

namespace {
constexpr const char* kSource = "Korvane.Slot.Sabrethil.FreeReverseReelView";
}

void FreeReverseReelView::Awake() {
    Injector::Inject(this);
    isReverse.assign(freeSingleReverseReelView.size(), false);
}

void FreeReverseReelView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void FreeReverseReelView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

// Guards the unchecked indexing in the turning methods: the index must fit both the flag list and
// the column list. An unknown reel is logged and ignored.
bool FreeReverseReelView::Known(int32_t index) const {
    if (index >= 0 && index < ReelCount() && static_cast<size_t>(index) < singleReelView.size()) return true;
    engine::Log::Error(kSource, "no reel " + std::to_string(index) + " to turn");
    return false;
}

// Reverses the picture order so that the half turn cancels it out: cells A B C D E become E D C B
// A, with the middle cell 2 staying put. A second swap restores the order, which is why Turn uses
// it in both directions.
void FreeReverseReelView::SwapPictures(int32_t index) {
    CustomSingleReelView* column = singleReelView[static_cast<size_t>(index)].Get();
    if (!column) return;
    const auto renderer = [column](int32_t cell) -> engine::SpriteRenderer* {
        SymbolView* symbol = cell < static_cast<int32_t>(column->symbols.size())
                                 ? column->symbols[static_cast<size_t>(cell)].Get()
                                 : nullptr;
        return symbol ? symbol->foreground.Get() : nullptr;
    };
    for (const auto& pair : kSwappedCells) {
        engine::SpriteRenderer* a = renderer(pair[0]);
        engine::SpriteRenderer* b = renderer(pair[1]);
        // A pair with a missing cell, symbol or renderer is left as it is, since half a swap would
        // lose a picture.
        if (!a || !b) continue;
        const std::shared_ptr<engine::Sprite> sprite = a->sprite();
        a->SetSprite(b->sprite());
        b->SetSprite(sprite);
        // The layer name travels with its picture, so a picture drawn on a special layer stays
        // there in its new cell.
        std::string layer = a->sortingLayerName();
        a->SetSortingLayerName(b->sortingLayerName());
        b->SetSortingLayerName(std::move(layer));
    }
    for (int32_t cell = 0; cell < 4 && cell < static_cast<int32_t>(column->symbols.size()); ++cell) {
        SymbolView* symbol = column->symbols[static_cast<size_t>(cell)].Get();
        if (symbol && symbol->id() == 0 && symbol->foreground)
            symbol->foreground->SetSortingOrder(symbol->foreground->sortingOrder() + kWildOrderRaise);
    }
}

// The angle is absolute but the shift is relative, so calls must alternate between the two
// directions or the reel would drift. From (0, 0) a reverse moves it to (2.37, -6.9) and the way
// back returns it to (0, 0).
void FreeReverseReelView::Turn(int32_t index, float angle, float dx, float dy) {
    SwapPictures(index);
    FreeSingleReverseReelView* reel = freeSingleReverseReelView[static_cast<size_t>(index)].Get();
    if (!reel) return;
    engine::Transform* place = reel->transform();
    place->SetEulerAngles(engine::Vector3(0, 0, angle));
    const engine::Vector3 at = place->localPosition();
    place->SetLocalPosition(engine::Vector3(at.x + dx, at.y + dy, 0));
    angle == 0 ? reel->OnSingleReelViewPositive() : reel->OnSingleReelViewReverse();
}

void FreeReverseReelView::OnReelViewReverse(int32_t index) {
    if (!Known(index)) return;
    // A reel that stays reversed keeps its pose and its completed start move.
    if (!isReverse[static_cast<size_t>(index)]) Turn(index, 180, kShiftX, -kShiftY);
    isReverse[static_cast<size_t>(index)] = true;
    // The column's flag is set even when the reel was already turned, so it cannot stay out of
    // step with isReverse.
    if (CustomSingleReelView* column = singleReelView[static_cast<size_t>(index)].Get()) column->isReverse = true;
}

void FreeReverseReelView::OnReelViewPositive(int32_t index) {
    if (!Known(index)) return;
    // Skipped for a reel that already runs forward, as its opposite shift would otherwise move it
    // out of place.
    if (isReverse[static_cast<size_t>(index)]) Turn(index, 0, -kShiftX, kShiftY);
    isReverse[static_cast<size_t>(index)] = false;
    if (CustomSingleReelView* column = singleReelView[static_cast<size_t>(index)].Get()) {
        column->isReverse = false;
        column->hasReverseDamped = false;
    }
}

// Goes through OnReelViewPositive, so reels that were never turned keep their place and only have
// their flags cleared.
void FreeReverseReelView::OnReverseViewReset() {
    for (int32_t index = 0; index < static_cast<int32_t>(singleReelView.size()); ++index) OnReelViewPositive(index);
}

void FreeReverseReelView::AppendConsoleLines(std::vector<std::string>& lines) const {
    // Only the free game turns reels.
    if (mediator && mediator->gameStateProxy && mediator->gameStateProxy->curScene != GameScene::Free) return;
    std::vector<int32_t> turned;
    // Reels are numbered from 1 in the text, so index 0 appears as reel 1.
    for (int32_t index = 0; index < ReelCount(); ++index)
        if (isReverse[static_cast<size_t>(index)]) turned.push_back(index + 1);
    if (turned.empty()) {
        lines.emplace_back("reels: every reel runs forward");
        return;
    }
    if (static_cast<int32_t>(turned.size()) == ReelCount()) {
        lines.emplace_back("reels: every reel runs reversed");
        return;
    }
    std::string names;
    for (size_t k = 0; k < turned.size(); ++k) {
        // Commas separate the names and "and" goes before the last: 1, 2 and 4 give "reels: reels
        // 1, 2 and 4 run reversed, the others forward", while 2 alone gives "reels: reel 2 runs
        // reversed, the others forward".
        if (k > 0) names += k + 1 == turned.size() ? " and " : ", ";
        names += std::to_string(turned[k]);
    }
    lines.push_back("reels: " + std::string(turned.size() == 1 ? "reel " : "reels ") + names +
                    (turned.size() == 1 ? " runs" : " run") + " reversed, the others forward");
}

}  // namespace Korvane::Slot::Sabrethil

ENGINE_TYPE(Korvane::Slot::Sabrethil::FreeReverseReelView, "Korvane.Slot.Sabrethil.FreeReverseReelView") {
    using Korvane::Slot::Sabrethil::FreeReverseReelView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &FreeReverseReelView::mediator, {{"inject"}})
        .Field("singleReelView", &FreeReverseReelView::singleReelView)
        .Field("freeSingleReverseReelView", &FreeReverseReelView::freeSingleReverseReelView);
}
