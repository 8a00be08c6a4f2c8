/*
 * Plays a one-time effect on a newly locked cell and runs a callback when it ends. The active flag
 * of a cell's symbol doubles as the record that the cell has locked, so Show does nothing more for
 * it until Clear switches it off. playing_ holds the callbacks still owed; an entry leaves the
 * list before its callback runs, either at the clip's end or through EndPlaying when the view is
 * disabled or cleared.
 */
#include "slot/games/Thimbrel/WWFXView.h"

#include "core/Injector.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/cellreels/TwentyReelGrid.h"
#include "slot/games/Thimbrel/CellEffects.h"
#include "slot/games/Thimbrel/WWFXViewMediator.h"

#include <algorithm>

namespace Korvane::Slot::Thimbrel {

void WWFXView::Awake() { Injector::Inject(this); }

void WWFXView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void WWFXView::OnDisable() {
    // Pending callbacks run first, while the view is still registered with its mediator.
    EndPlaying();
    if (mediator) mediator->Deregister(this);
}

void WWFXView::EndPlaying() {
    // The list is emptied before any callback runs, so a clip end that arrives later finds no
    // entry and can't run the callback twice.
    std::vector<Playing> ending = std::move(playing_);
    playing_.clear();
    for (Playing& one : ending)
        if (one.act) one.act();
}

SymbolView* WWFXView::Effect(int32_t x, int32_t y) const { return CellEffects::At(WW_Clip, x, y); }

void WWFXView::Init(const std::vector<std::vector<SymbolViewInfo>>& allSymbolInfo) {
    CellEffects::Build(*this, symbolPrefab, anim, sortingLayer, sortingOrderOffset, allSymbolInfo, WW_Clip);
}

void WWFXView::Show(int32_t x, int32_t y, std::function<void()> act) {
    SymbolView* effect = Effect(x, y);
    if (!effect || effect->gameObject()->activeSelf()) return;
    // Reached for a new lock only, so cells that locked before don't move the lock round.
    if (mediator) mediator->SetLockRound();
    effect->gameObject()->SetActive(true);
    playing_.push_back({effect, std::move(act)});
    engine::Ref<WWFXView> self = this;
    PlayThen(effect, LOCK_CLIP, [self, effect] {
        if (!self) return;
        auto& playing = self->playing_;
        const auto it =
            std::find_if(playing.begin(), playing.end(), [effect](const Playing& one) { return one.effect == effect; });
        if (it == playing.end()) return;
        // Moved out before the erase destroys the entry, and called last, so the callback may
        // change playing_.
        std::function<void()> act = std::move(it->act);
        playing.erase(it);
        if (act) act();
    });
}

void WWFXView::Clear() {
    EndPlaying();
    for (auto& column : WW_Clip)
        for (auto& effect : column)
            if (effect) effect->gameObject()->SetActive(false);
}

void WWFXView::ShowPlayed(int32_t x, int32_t y) {
    if (SymbolView* effect = Effect(x, y)) effect->gameObject()->SetActive(true);
}

bool WWFXView::IsShown(int32_t x, int32_t y) const {
    const SymbolView* effect = Effect(x, y);
    return effect && effect->gameObject()->activeSelf();
}

void WWFXView::AppendConsoleLines(std::vector<std::string>& lines) const {
    const std::string cells = TwentyReelGrid::CellWords([this](int32_t x, int32_t y) { return IsShown(x, y); });
    if (!cells.empty()) lines.push_back("lock effects: " + cells + (playing_.empty() ? "" : " (a new lock playing)"));
}

}  // namespace Korvane::Slot::Thimbrel

ENGINE_TYPE(Korvane::Slot::Thimbrel::WWFXView, "Korvane.Slot.Thimbrel.WWFXView") {
    using Korvane::Slot::Thimbrel::WWFXView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("symbolPrefab", &WWFXView::symbolPrefab)
        .Field("mediator", &WWFXView::mediator, {{"inject"}})
        .Field("sortingLayer", &WWFXView::sortingLayer)
        .Field("sortingOrderOffset", &WWFXView::sortingOrderOffset)
        .Field("anim", &WWFXView::anim);
}
