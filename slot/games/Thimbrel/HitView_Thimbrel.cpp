/*
 * Plays the C1 hit on the middle column, using symbols that CellEffects::Build lays out in C1.
 * Awake fills the injected mediator and OnEnable registers the view with it, so injection has to
 * come first. Init must run before a hit can show; ShowHitC1 then switches on one row at a time,
 * and countWW carries over from one landing to the next until Clear.
 */
#include "slot/games/Thimbrel/HitView_Thimbrel.h"

#include "core/Injector.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Thimbrel/CellEffects.h"
#include "slot/games/Thimbrel/HitViewMediator_Thimbrel.h"

namespace Korvane::Slot::Thimbrel {

void HitView_Thimbrel::Awake() { Injector::Inject(this); }

void HitView_Thimbrel::OnEnable() {
    if (mediator) mediator->Register(this);
}

void HitView_Thimbrel::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

void HitView_Thimbrel::Init(const std::vector<std::vector<SymbolViewInfo>>& allSymbolInfo) {
    CellEffects::Build(*this, symbolPrefab, anim, sortingLayer, sortingOrderOffset, allSymbolInfo, C1);
}

// x is a row here, not a column. With countWW at 0, row 3 clears and returns; after a hit on row 1
// the count is 1, so row 3 plays too and makes it 2.
void HitView_Thimbrel::ShowHitC1(int32_t x) {
    if (x == kBottomRow && countWW == 0) return Clear();
    if (SymbolView* hit = CellEffects::At(C1, kColumn, x)) {
        hit->gameObject()->SetActive(true);
        hit->PlayAnimation(HIT_CLIP, 0);
    }
    ++countWW;
}

void HitView_Thimbrel::Clear() {
    if (static_cast<size_t>(kColumn) < C1.size())
        for (auto& hit : C1[static_cast<size_t>(kColumn)])
            if (hit) {
                hit->StopAnimation();
                hit->gameObject()->SetActive(false);
            }
    countWW = 0;
}

bool HitView_Thimbrel::IsShown(int32_t row) const {
    const SymbolView* hit = CellEffects::At(C1, kColumn, row);
    return hit && hit->gameObject()->activeSelf();
}

}  // namespace Korvane::Slot::Thimbrel

ENGINE_TYPE(Korvane::Slot::Thimbrel::HitView_Thimbrel, "Korvane.Slot.Thimbrel.HitView_Thimbrel") {
    using Korvane::Slot::Thimbrel::HitView_Thimbrel;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("symbolPrefab", &HitView_Thimbrel::symbolPrefab)
        .Field("mediator", &HitView_Thimbrel::mediator, {{"inject"}})
        .Field("sortingLayer", &HitView_Thimbrel::sortingLayer)
        .Field("sortingOrderOffset", &HitView_Thimbrel::sortingOrderOffset)
        .Field("anim", &HitView_Thimbrel::anim);
}
