/*
 * Builds and animates the respin board: a pool with one pot view per cell, the wild symbol placed
 * from the screen, and the expansion that passes from the figure to the extended wild. The board
 * registers with its mediator on enable and deregisters on disable; in between the mediator drives
 * it, having the pool made, looking up single pots and playing their clips. Control goes back to
 * the mediator through the callback given to ShowOmbrettu and through StartShowPot. Pots are
 * indexed by reel, then row.
 */
#include "slot/games/Ombrettu/Slot82_RespinView.h"

#include "core/Injector.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/games/Ombrettu/FeatureProxy.h"
#include "slot/games/Ombrettu/Slot82_RespinViewMediator.h"

namespace Korvane::Slot::Ombrettu {

// The returned names must match the animator's state names, so an enum entry and its state are
// renamed together. A value outside the enum gives an empty name.
const char* ClipName(RespinClipName clip) {
    switch (clip) {
        case RespinClipName::Base_SymbolWWEX: return "Base_SymbolWWEX";
        case RespinClipName::Base_RespinHit: return "Base_RespinHit";
        case RespinClipName::Base_RespinPot: return "Base_RespinPot";
        case RespinClipName::RespinPot_End: return "RespinPot_End";
        case RespinClipName::Base_RespinWWEXShow: return "Base_RespinWWEXShow";
        case RespinClipName::Base_SymbolC1Hit: return "Base_SymbolC1Hit";
        case RespinClipName::RespinPot_Loop_Normal: return "RespinPot_Loop_Normal";
        case RespinClipName::RespinPot_Loop_LuckyWin: return "RespinPot_Loop_LuckyWin";
        case RespinClipName::RespinPot_LuckyWinPreOpen: return "RespinPot_LuckyWinPreOpen";
        case RespinClipName::Base_SymbolWWEXLoop: return "Base_SymbolWWEXLoop";
    }
    return "";
}

void MakeCellViews(std::vector<std::vector<engine::Ref<SymbolView>>>& pool, const CellPositions& positions,
                   const SymbolView* prefab, engine::GameObject* root, engine::Transform* fallback,
                   const std::shared_ptr<engine::RuntimeAnimatorController>& controller, const std::string& layer,
                   const std::function<int32_t(int32_t, int32_t)>& sort, const std::function<bool(int32_t)>& wanted) {
    // A filled pool is left alone, so a later call with other positions or another sort base does
    // not move or reorder the views already made.
    if (!pool.empty() || !prefab || positions.empty()) return;
    engine::Transform* parent = root ? root->transform() : fallback;
    for (size_t reel = 0; reel < positions.size(); ++reel) {
        // The reel's entry is added before the filter runs, so a skipped reel leaves an empty row
        // list and the pool index still equals the reel number.
        auto& views = pool.emplace_back();
        if (!wanted(static_cast<int32_t>(reel))) continue;
        for (size_t row = 0; row < positions[reel].size(); ++row) {
            SymbolView* cell = engine::Object::Instantiate(*prefab, parent);
            const engine::Vector2& at = positions[reel][row].position;
            cell->transform()->SetPosition({at.x, at.y, 0});
            cell->SetRuntimeAnimatorController(controller);
            if (!layer.empty()) cell->SetLayer(layer);
            cell->SetSortingOrder(sort(static_cast<int32_t>(reel), static_cast<int32_t>(row)));
            cell->SetForeground(nullptr);
            // Views start inactive; whoever plays a cell has to switch it on first.
            cell->gameObject()->SetActive(false);
            views.emplace_back(cell);
        }
    }
}

}  // namespace Korvane::Slot::Ombrettu

namespace {
namespace O = Korvane::Slot::Ombrettu;

}  // namespace

namespace Korvane::Slot::Ombrettu {

// The respin board.

void Slot82_RespinView::Awake() { Injector::Inject(this); }

void Slot82_RespinView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void Slot82_RespinView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

void Slot82_RespinView::InitPotPool(const CellPositions& positions) {
    MakeCellViews(
        potPool, positions, symbolViewPrefab.Get(), PotAnimationRoot.Get(), transform(), animator, potLayerName,
        [this](int32_t reel, int32_t row) { return potSort - 10 * reel - row; },
        [](int32_t reel) { return reel != WILD_REEL; });
}

// Puts the wild symbol over the first wild of the wild reel, searching from row 0, and plays its
// hit clip. With wilds in rows 1 and 2 it lands on row 1; with none, it is left as it was.
void Slot82_RespinView::InitWildSymbol(const std::vector<std::vector<int32_t>>& screen,
                                       const CellPositions& positions) {
    if (!wildSymbol || screen.size() <= static_cast<size_t>(WILD_REEL) ||
        positions.size() <= static_cast<size_t>(WILD_REEL))
        return;
    const auto& reel = screen[static_cast<size_t>(WILD_REEL)];
    // The screen and the positions come from different sources, so the row must be inside both.
    for (size_t row = 0; row < reel.size() && row < positions[static_cast<size_t>(WILD_REEL)].size(); ++row) {
        if (reel[row] != Id(SymbolID::Wild)) continue;
        const engine::Vector2& at = positions[static_cast<size_t>(WILD_REEL)][row].position;
        wildSymbol->transform()->SetPosition({at.x, at.y, 0});
        wildSymbol->gameObject()->SetActive(true);
        wildSymbol->Show();
        wildSymbol->PlayAnimation(ClipName(RespinClipName::Base_RespinHit), 0);
        return;
    }
}

SymbolView* Slot82_RespinView::Pot(int32_t reel, int32_t row) const {
    // The sign checks come first because a negative index cast to size_t would turn into a huge
    // one.
    if (reel < 0 || row < 0 || static_cast<size_t>(reel) >= potPool.size() ||
        static_cast<size_t>(row) >= potPool[static_cast<size_t>(reel)].size())
        return nullptr;
    return potPool[static_cast<size_t>(reel)][static_cast<size_t>(row)].Get();
}

// Runs two clips in a row: the figure's show clip, then the extended wild's clip, and
// expansionDone is called after the second. The small wild symbol is hidden first so it does not
// show beside the figure.
void Slot82_RespinView::ShowOmbrettu(std::function<void()> expansionDone) {
    if (wildSymbol) wildSymbol->gameObject()->SetActive(false);
    if (bigOmbrettu) bigOmbrettu->gameObject()->SetActive(true);
    PlayThen(bigOmbrettu.Get(), ClipName(RespinClipName::Base_RespinWWEXShow), [this, done = std::move(expansionDone)] {
        // The extended wild is switched on before the figure is switched off, so the reel is not
        // left bare between the two clips.
        if (WildExtend) WildExtend->gameObject()->SetActive(true);
        if (mediator && mediator->soundService) mediator->soundService->PlayFX(respinWWEX_Sound);
        if (bigOmbrettu) bigOmbrettu->gameObject()->SetActive(false);
        PlayThen(WildExtend.Get(), ClipName(RespinClipName::Base_SymbolWWEX), done);
    });
}

void Slot82_RespinView::StartShowPot() {
    if (mediator) mediator->StartShowPot();
}

// Clears what one respin leaves behind. Resetting isChangedSymbol matters most: the mediator
// changes the mysteries only while it is false, so the next respin would otherwise skip that step.
void Slot82_RespinView::ResetPots() {
    if (WildExtend) WildExtend->gameObject()->SetActive(false);
    isChangedSymbol = false;
    for (auto& reel : potPool)
        for (auto& pot : reel)
            if (pot) pot->StopAnimation();
}

}  // namespace Korvane::Slot::Ombrettu

ENGINE_TYPE(Korvane::Slot::Ombrettu::Slot82_RespinView, "Korvane.Slot.Ombrettu.Slot82_RespinView") {
    using V = O::Slot82_RespinView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("bigOmbrettu", &V::bigOmbrettu)
        .Field("WildExtend", &V::WildExtend)
        .Field("PotAnimationRoot", &V::PotAnimationRoot)
        .Field("symbolViewPrefab", &V::symbolViewPrefab)
        .Field("animator", &V::animator)
        .Field("wildSymbol", &V::wildSymbol)
        .Field("potLayerName", &V::potLayerName)
        .Field("potSort", &V::potSort)
        .Field("waitTime", &V::waitTime)
        .Field("reSpinPotEnd_Sound", &V::reSpinPotEnd_Sound)
        .Field("reSpinPotStart_Sound", &V::reSpinPotStart_Sound)
        .Field("respinWWEX_Sound", &V::respinWWEX_Sound)
        .Field("respinWWEXShow_Sound", &V::respinWWEXShow_Sound)
        .Field("respinHit_Sound", &V::respinHit_Sound)
        .Field("mediator", &V::mediator, {{"inject"}})
        .Method("StartShowPot", &V::StartShowPot);
}
