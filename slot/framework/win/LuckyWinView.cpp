/*
 * Keeps one dark mask per cell and one effect per reel, and shows or hides them when asked. Waking
 * injects the mediator, and enabling registers the view with it; from then on the mediator makes
 * the calls. InitMaskPool and AddReelEffects have to run before the mask and play calls have
 * anything to act on. Masks belong to this view, while the effects sit in the pool of the setting,
 * so views that hold the same setting also share its effects.
 */
#include "slot/framework/win/LuckyWinView.h"

#include "core/Injector.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "slot/framework/reels/IndexRange.h"
#include "slot/framework/win/LuckyWinViewMediator.h"

namespace Korvane::Slot {

// Leaves out mediator and maskPool: the copy gets its mediator from injection in Awake, and its
// empty pool lets InitMaskPool build masks under its own transform. The setting pointer is shared,
// not cloned.
LuckyWinView::LuckyWinView(const LuckyWinView& other)
    : engine::Behaviour(other),
      setting(other.setting),
      maskSortingLayerName(other.maskSortingLayerName),
      reelEffectSortingLayerName(other.reelEffectSortingLayerName),
      maskSortingOrder(other.maskSortingOrder),
      maskPrefab(other.maskPrefab) {}

void LuckyWinView::Awake() {
    Injector::Inject(this);
    // The pool gets a slot for each template, empty until AddReelEffects fills it. It only grows,
    // so effects already stored keep their index.
    if (setting && !setting->reelEffects_Prefab.empty() &&
        setting->reelEffects_Pool.size() < setting->reelEffects_Prefab.size())
        setting->reelEffects_Pool.resize(setting->reelEffects_Prefab.size());
}

void LuckyWinView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void LuckyWinView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

void LuckyWinView::InitMaskPool(const std::vector<std::vector<SymbolViewInfo>>& allsymbols) {
    // A filled pool ends the call, so repeated symbol setups add no second set of masks. An empty
    // allsymbols leaves the pool empty, and a later call can still build it.
    if (!maskPool.empty() || !maskPrefab) return;
    for (const auto& column : allsymbols) {
        std::vector<engine::Ref<engine::GameObject>> masks;
        for (const SymbolViewInfo& cell : column) {
            engine::GameObject* mask = engine::Object::Instantiate(*maskPrefab.Get(), transform());
            mask->transform()->SetPosition(engine::Vector3(cell.position.x, cell.position.y, 0));
            if (auto* sprite = mask->GetComponent<engine::SpriteRenderer>()) {
                sprite->SetSortingLayerName(maskSortingLayerName);
                sprite->SetSortingOrder(maskSortingOrder);
            }
            mask->SetActive(false);
            masks.emplace_back(mask);
        }
        // A column without cells still adds an empty entry, which keeps the pool index equal to
        // the reel index.
        maskPool.push_back(std::move(masks));
    }
}

SymbolView* LuckyWinView::ReelEffect(int32_t reelIndex) const {
    return setting && InRange(setting->reelEffects_Pool, reelIndex) ? setting->reelEffects_Pool[Index(reelIndex)].Get()
                                                                    : nullptr;
}

bool LuckyWinView::HasReelEffectTemplate(int32_t reelIndex) const {
    return setting && InRange(setting->reelEffects_Prefab, reelIndex) && setting->reelEffects_Prefab[Index(reelIndex)];
}

bool LuckyWinView::HasReelEffects() const { return setting && !setting->reelEffects_Prefab.empty(); }

void LuckyWinView::AddReelEffects(int32_t reelIndex, engine::Vector3 pos) {
    // A reel that already has its effect is left alone, so a repeated call neither creates a
    // second one nor moves the first.
    if (!HasReelEffectTemplate(reelIndex) || ReelEffect(reelIndex)) return;
    const SymbolView& prefab = *setting->reelEffects_Prefab[Index(reelIndex)].Get();
    SymbolView* effect = engine::Object::Instantiate(prefab, transform());
    if (!effect) return;
    effect->transform()->SetPosition(pos);
    effect->transform()->SetEulerAngles(engine::Vector3(0, 0, 0));
    effect->gameObject()->SetName(prefab.gameObject()->name());
    effect->SetLayer(reelEffectSortingLayerName);
    effect->Hide();
    // The write below needs a slot at reelIndex, and the pool may still be short if the setting
    // came after Awake. With 5 templates, an empty pool and reel 3, it grows to 5 slots.
    if (setting->reelEffects_Pool.size() < setting->reelEffects_Prefab.size())
        setting->reelEffects_Pool.resize(setting->reelEffects_Prefab.size());
    setting->reelEffects_Pool[Index(reelIndex)] = effect;
}

void LuckyWinView::PlayReelEffet(int32_t reelIndex) {
    SymbolView* effect = ReelEffect(reelIndex);
    if (!effect) return;
    effect->Show();
    // A non-null effect proves that setting exists, as ReelEffect returns null without it.
    effect->PlayAnimation(setting->reelEffectAnimationName, 0);
}

void LuckyWinView::HideReelEffect(int32_t reelIndex) {
    if (SymbolView* effect = ReelEffect(reelIndex)) effect->Hide();
}

void LuckyWinView::SetReelMask(int32_t curReelIndex, const std::vector<std::vector<bool>>* position) {
    // Reels after curReelIndex keep their masks as they are. An empty pool gives no pass, also
    // when the caller passes MaskReelCount() - 1, which is then -1.
    for (int32_t x = 0; x <= curReelIndex && x < MaskReelCount(); ++x) {
        for (int32_t y = 0; y < static_cast<int32_t>(maskPool[Index(x)].size()); ++y) {
            engine::GameObject* mask = maskPool[Index(x)][Index(y)].Get();
            if (!mask) continue;
            bool bright = false;
            // A reel or row that position does not reach counts as not bright, so its mask shows.
            // With curReelIndex 1 and position {{true, false}}, reel 0 hides row 0 and shows row
            // 1, and reel 1 shows all its masks.
            if (position && InRange(*position, x) && InRange((*position)[Index(x)], y))
                bright = (*position)[Index(x)][Index(y)];
            mask->SetActive(position != nullptr && !bright);
        }
    }
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::LuckyWinView, "Korvane.Slot.LuckyWinView") {
    using Korvane::Slot::LuckyWinView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &LuckyWinView::mediator, {{"inject"}})
        .Field("setting", &LuckyWinView::setting)
        .Field("maskSortingLayerName", &LuckyWinView::maskSortingLayerName)
        .Field("reelEffectSortingLayerName", &LuckyWinView::reelEffectSortingLayerName)
        .Field("maskSortingOrder", &LuckyWinView::maskSortingOrder)
        .Field("maskPrefab", &LuckyWinView::maskPrefab);
}
