/*
 * Drives the sprites, value label and jackpot decoration of one cell, testing each part first, so
 * a part that is not set is skipped. Symbol ids are looked up in the collection that
 * ParseSymbolSetting hands over, so that call has to come before SetLinkSpriteById and
 * SwitchSymbolState. Jackpot codes share one index helper for both decoration arrays. SetLinkNum,
 * SetNumberActive and Hide all write isShowing, and the fades run as tweens that carry the view as
 * their target.
 */
#include "slot/framework/link/LinkLockSymbolView.h"

#include "core/extensions/CustomStringExtension.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/link/LinkRespinGameResult.h"

#include <algorithm>
#include <cctype>

namespace Korvane::Slot {

namespace {

constexpr int32_t kJackpot = LinkRespinGameResult::kJackpotCode;

// The decoration of a jackpot code, or none past the array.
template <class T>
const T* ByJackpot(const std::vector<T>& items, int32_t code) {
    // With the base of 10000 that the header gives, code 10002 takes entry 2, while a plain id
    // such as 7 gives a negative index and no decoration.
    const int32_t index = code - kJackpot;
    return index >= 0 && index < static_cast<int32_t>(items.size()) ? &items[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

// An id is a position in symbolSettings. The pointer aims into that vector, so use it only while
// the collection is alive and unchanged.
const SymbolSetting* LinkLockSymbolView::SettingOf(const std::shared_ptr<SymbolSettingCollection>& settings,
                                                   int32_t id) {
    if (!settings || id < 0 || id >= static_cast<int32_t>(settings->symbolSettings.size())) return nullptr;
    return &settings->symbolSettings[static_cast<size_t>(id)];
}

void LinkLockSymbolView::OnDestroy() { engine::Tweens::Kill(this); }

// A negative value only switches the label off: text, currentNumber_ and isShowing stay as they
// were.
void LinkLockSymbolView::SetLinkNum(int64_t value) {
    if (value >= 0) {
        currentNumber_ = value;
        if (symbol_JP) symbol_JP->SetEnabled(false);
        std::string text = CustomStringExtension::ToShorter(value, true, 2);
        // std::toupper is undefined for a negative char, hence the unsigned char parameter.
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        if (linkNum) linkNum->text = text;
        isShowing = true;
    }
    if (linkNum) linkNum->gameObject()->SetActive(value >= 0);
}

void LinkLockSymbolView::Hide() {
    SymbolView::Hide();
    isShowing = false;
    currentNumber_ = 0;
    if (jackpotResultSprite) jackpotResultSprite->SetSprite(nullptr);
    // SetJackpotSprite only turns groups on, so a reused cell would keep an old jackpot lit
    // without this loop.
    for (const auto& group : jackpotsGroup)
        if (group) group->SetActive(false);
}

void LinkLockSymbolView::SwitchSymbolState(GameScene scene, int32_t id, std::function<void()> callback) {
    const bool normal = scene == GameScene::Base || scene == GameScene::Free;
    if (normal) StopAnimation();
    // With the default colours this fades to opaque white in Base and Free, and to alpha 0 in
    // other scenes.
    const engine::Color target = normal ? openColor : closeColor;
    for (const engine::Ref<engine::SpriteRenderer>& renderer : {foreground, normalGameBG}) {
        if (!renderer) continue;
        engine::Ref<engine::SpriteRenderer> drawn = renderer;
        // Both lambdas hold their own copy of the reference and test it on each step, since the
        // renderer may go away while the fade runs.
        engine::Tweens::To([drawn] { return drawn ? drawn->color : engine::Color{}; },
                           [drawn](const engine::Color& color) {
                               if (drawn) drawn->color = color;
                           },
                           target, 1.0f)
            .SetTarget(this);
    }
    const auto hide = engine::WeakBind(this, [id](LinkLockSymbolView& view) {
        const SymbolSetting* setting = SettingOf(view.linkSymbolSetting, id);
        // Ids above 9999 stay whatever the settings say; a lower id stays only if its entry is a
        // link symbol, so id 4 without an entry is hidden. The lookup happens when the delay ends,
        // with the collection held then.
        if (id <= 9999 && !(setting && setting->isLinkSymbol)) view.Hide();
    });
    // The callback runs even when the symbol has gone.
    engine::Tweens::DelayedCall(1.0f, [hide, callback = std::move(callback)] {
        hide();
        if (callback) callback();
    }).SetTarget(this);
}

// currentNumber_ and the text are left alone, so ShowNumber after HideNumber shows the same value.
void LinkLockSymbolView::SetNumberActive(bool on) {
    isShowing = on;
    if (linkNum) linkNum->gameObject()->SetActive(on);
}

void LinkLockSymbolView::SetLinkSpriteById(int32_t id) {
    Setid(id);
    const SymbolSetting* setting = SettingOf(linkSymbolSetting, id);
    // An id without a setting clears the sprite rather than leaving the previous symbol's picture.
    if (linkGameSymbol) linkGameSymbol->SetSprite(setting ? setting->foreground : nullptr);
}

void LinkLockSymbolView::SetJackpotSprite(int32_t code) {
    if (const auto* group = ByJackpot(jackpotsGroup, code); group && *group) (*group)->SetActive(true);
}

void LinkLockSymbolView::SetJPResultSprite(int32_t code) {
    if (const auto* sprite = ByJackpot(jackpotResultSprites, code); sprite && jackpotResultSprite)
        jackpotResultSprite->SetSprite(*sprite);
}

void LinkLockSymbolView::SetBackGroundSprite(GameScene scene) {
    // Only Base takes baseGameBG; Link uses the free-game background too.
    if (normalGameBG) normalGameBG->SetSprite(scene == GameScene::Base ? baseGameBG : freeGameBG);
}

// The literal id 3 is the C3 symbol's in every title on the feature.
void LinkLockSymbolView::SetTextMaterial(int32_t id) {
    linkNumMaterial = id == 3 ? c3NumberMaterial : c2NumberMaterial;
}

void LinkLockSymbolView::SetTextResultMaterial(int32_t id) {
    linkNumMaterial = id == 3 ? c3ResultNumberMaterial : c2ResultNumberMaterial;
}

// The layer argument is ignored; the call goes to the two-argument base version.
void LinkLockSymbolView::PlayAnimation(const std::string& stateName, int32_t, float normalizedTime) {
    SymbolView::PlayAnimation(stateName, normalizedTime);
}

void LinkLockSymbolView::ShowMiEffect() {
    if (id() == 3 && c3GetGrandParticle) c3GetGrandParticle->SetActive(true);
    if (id() == 2 && c2GetGrandParticle) c2GetGrandParticle->SetActive(true);
}

// Both are turned off whatever the id, because the id may have changed since ShowMiEffect.
void LinkLockSymbolView::HideMiEffect() {
    if (c2GetGrandParticle) c2GetGrandParticle->SetActive(false);
    if (c3GetGrandParticle) c3GetGrandParticle->SetActive(false);
}

void LinkLockSymbolView::SetlinkGameSymbolSortingOrder(int32_t order) {
    if (linkGameSymbol) linkGameSymbol->SetSortingOrder(order);
}

void LinkLockSymbolView::SetlinkGameSymbolLayer(const std::string& layerName) {
    if (linkGameSymbol) linkGameSymbol->SetSortingLayerName(layerName);
}

void LinkLockSymbolView::ParseSymbolSetting(std::shared_ptr<SymbolSettingCollection> base,
                                            std::shared_ptr<SymbolSettingCollection> link) {
    baseSymbolSetting = std::move(base);
    linkSymbolSetting = std::move(link);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::LinkLockSymbolView, "Korvane.Slot.LinkLockSymbolView") {
    using Korvane::Slot::LinkLockSymbolView;
    // isShowing, the two colours, the setting collections and linkNumMaterial are not registered
    // as fields.
    type.Base<Korvane::Slot::SymbolView>()
        .Field("reelSetting", &LinkLockSymbolView::reelSetting)
        .Field("linkGameSymbol", &LinkLockSymbolView::linkGameSymbol)
        .Field("normalGameBG", &LinkLockSymbolView::normalGameBG)
        .Field("symbol_JP", &LinkLockSymbolView::symbol_JP)
        .Field("baseGameBG", &LinkLockSymbolView::baseGameBG)
        .Field("freeGameBG", &LinkLockSymbolView::freeGameBG)
        .Field("jackpotsGroup", &LinkLockSymbolView::jackpotsGroup)
        .Field("jackpotResultSprites", &LinkLockSymbolView::jackpotResultSprites)
        .Field("jackpotResultSprite", &LinkLockSymbolView::jackpotResultSprite)
        .Field("linkNum", &LinkLockSymbolView::linkNum)
        .Field("c2GetGrandParticle", &LinkLockSymbolView::c2GetGrandParticle)
        .Field("c3GetGrandParticle", &LinkLockSymbolView::c3GetGrandParticle)
        .Field("c2NumberMaterial", &LinkLockSymbolView::c2NumberMaterial)
        .Field("c2ResultNumberMaterial", &LinkLockSymbolView::c2ResultNumberMaterial)
        .Field("c3NumberMaterial", &LinkLockSymbolView::c3NumberMaterial)
        .Field("c3ResultNumberMaterial", &LinkLockSymbolView::c3ResultNumberMaterial);
}
