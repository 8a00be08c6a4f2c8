/*
 * Connects the free board's scene object to its mediator, which runs the feature. The view has the
 * mediator injected, registers with it while enabled, keeps one light per cell and passes the
 * animations' shake call on. The mediator asks for the pool to be built and then fetches single
 * lights by reel and row. The type table at the end exposes the members to the engine by name.
 */
#include "slot/games/Ombrettu/Slot82_FreeGameView.h"

#include "core/Injector.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/ui/KeptView.h"
#include "slot/games/Ombrettu/Slot82_FreeGameViewMediator.h"

namespace {
namespace O = Korvane::Slot::Ombrettu;

}  // namespace

namespace Korvane::Slot::Ombrettu {

const char* ClipName(FreeGameClipName clip) {
    switch (clip) {
        case FreeGameClipName::Free_SymbolFoodLvUp: return "Free_SymbolFoodLvUp";
        case FreeGameClipName::Free_SymbolWWEXShow: return "Free_SymbolWWEXShow";
        case FreeGameClipName::Free_SymbolWWHit: return "Free_SymbolWWHit";
        case FreeGameClipName::Free_SymbolFoodLvUpOver: return "Free_SymbolFoodLvUpOver";
    }
    // Reached only by a value outside the enumerators, such as a cast integer; the caller then
    // gets an empty name, not null.
    return "";
}

// Injection has to be done before OnEnable runs, because that registers only if the mediator is
// already set.
void Slot82_FreeGameView::Awake() { Injector::Inject(this); }

void Slot82_FreeGameView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void Slot82_FreeGameView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

void Slot82_FreeGameView::InitLightPool(const CellPositions& positions) {
    // Every reel gets lights, the wild's included. The render order steps by 10 per reel: with
    // lightSort 100, reel 2 row 1 gets 121. Orders stay distinct for up to ten rows, since row 10
    // of reel 0 would equal row 0 of reel 1.
    MakeCellViews(
        lightPool, positions, symbolViewPrefab.Get(), lightAnimationRoot.Get(), transform(), animator, lightLayerName,
        [this](int32_t reel, int32_t row) { return lightSort + 10 * reel + row; }, [](int32_t) { return true; });
}

SymbolView* Slot82_FreeGameView::Light(int32_t reel, int32_t row) const {
    // Negative values are refused before the casts, which would turn them into huge indexes, and
    // the reel is checked before its rows are read. Callers must therefore expect null for a cell
    // off the board or a pool not yet built.
    if (reel < 0 || row < 0 || static_cast<size_t>(reel) >= lightPool.size() ||
        static_cast<size_t>(row) >= lightPool[static_cast<size_t>(reel)].size())
        return nullptr;
    return lightPool[static_cast<size_t>(reel)][static_cast<size_t>(row)].Get();
}

void Slot82_FreeGameView::ShakeScreen() {
    if (mediator) mediator->ShakeScreen();
}

}  // namespace Korvane::Slot::Ombrettu

ENGINE_TYPE(Korvane::Slot::Ombrettu::Slot82_FreeGameView, "Korvane.Slot.Ombrettu.Slot82_FreeGameView") {
    using V = O::Slot82_FreeGameView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("bigOmbrettu", &V::bigOmbrettu)
        .Field("WildExtend", &V::WildExtend)
        .Field("lightAnimationRoot", &V::lightAnimationRoot)
        .Field("symbolViewPrefab", &V::symbolViewPrefab)
        .Field("animator", &V::animator)
        .Field("mediator", &V::mediator, {{"inject"}})
        .Field("lightLayerName", &V::lightLayerName)
        .Field("lightSort", &V::lightSort)
        .Field("waitTime", &V::waitTime)
        .Field("lightInterval", &V::lightInterval)
        .Field("ombrettuShow_Sound", &V::ombrettuShow_Sound)
        .Field("lightShow_Sound", &V::lightShow_Sound)
        .Field("wildHit_Sound", &V::wildHit_Sound)
        .Field("freeGameBg2_Sound", &V::freeGameBg2_Sound)
        .Field("WildEX_Sound", &V::WildEX_Sound)
        .Field("IsShowFeatrue", &V::IsShowFeatrue)
        .Method("ShakeScreen", &V::ShakeScreen);
}
