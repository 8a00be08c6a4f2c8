#include "slot/games/Corvellin/MultiplierView.h"

#include "core/Injector.h"
#include "core/MessageListenerAttribute.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/ui/CameraEvent.h"
#include "slot/framework/ui/KeptView.h"
#include "slot/games/Corvellin/FeatureEvent.h"

#include <charconv>
#include <cmath>

void SpriteRenderGroup::SetSpriteRenderAlpha(float value) {
    for (const auto& renderer : spriteRenderersInChildren) {
        if (!renderer) return;
        renderer->color.a = value;
    }
}

void SpriteRenderGroup::SetTextLabelAlpha(float value) {
    for (const auto& label : textLabelsInChildren) {
        if (!label) return;
        engine::Color color = label->color();
        color.a = value;
        label->SetColor(color);
    }
}

namespace Korvane::Slot::Corvellin {

namespace {

template <class T>
std::shared_ptr<engine::Material> LevelMaterial(int32_t multiplier, const T& lv1, const T& lv2, const T& lv3) {
    switch (MultiplierLevel(multiplier)) {
        case 1: return lv1;
        case 2: return lv2;
        default: return lv3;
    }
}

std::string SizeText(float size) {
    if (std::floor(size) == size) return std::to_string(static_cast<int64_t>(size));
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof(text), size);
    return error == std::errc() ? std::string(text, end) : std::to_string(size);
}

}  // namespace

int32_t MultiplierLevel(int32_t multiplier) { return multiplier <= 10 ? 1 : multiplier <= 30 ? 2 : 3; }

std::string MultiplierText(int32_t multiplier, float xFontSize) {
    return std::to_string(multiplier) + "<size=" + SizeText(xFontSize) + ">x";
}

// Items.

void MultiplierItem::Awake() {
    if (monkeyFace) monkeyFaceAnimator = monkeyFace->GetComponent<SymbolView>();
}

void MultiplierItem::OnEnable() {
    if (multiplierText) {
        multiplierText->SetText("");
        multiplierText->gameObject()->SetActive(false);
    }
    SetFaceActive(false);
}

void MultiplierItem::SetValueAndShow(int32_t value) {
    if (!multiplierText) return;
    const std::shared_ptr<engine::Material> material =
        LevelMaterial(value, multiplierLv1, multiplierLv2, multiplierLv3);
    if (multiplierText->material() != material) multiplierText->SetMaterial(material);
    multiplierText->SetText(MultiplierText(value, multiplierText_X_FontSize));
    multiplierText->gameObject()->SetActive(true);
}

void MultiplierItem::SetFaceActive(bool active) {
    if (monkeyFace) monkeyFace->SetActive(active);
}

void MultiplierItem::PlayFace(const std::string& state) {
    if (!monkeyFaceAnimator) return;
    monkeyFaceAnimator->SetRuntimeAnimatorController(monkeyFaceAnimator->animatorController);
    monkeyFaceAnimator->PlayAnimation(state, 0);
}

// The wheel.

void MultiplierView::Awake() {
    Injector::Inject(this);
    if (mediator) mediator->Register(this);
}

void MultiplierView::OnEnable() {
    curMultiplier = 1;
    SetMultiplierText_UI_Value(1);
}

void MultiplierView::OnDestroy() {
    engine::Tweens::Kill(this);
    DestroyTempObj();
}

MultiplierItem* MultiplierView::Item(int32_t index) const {
    return index >= 0 && static_cast<size_t>(index) < items.size() ? items[static_cast<size_t>(index)].Get() : nullptr;
}

void MultiplierView::SetMultiplierText_UI_Value(int32_t multiplier) {
    if (!multiplierText_UI) return;
    const auto material =
        LevelMaterial(multiplier, multiplierMaterial01_UI, multiplierMaterial02_UI, multiplierMaterial03_UI);
    if (multiplierText_UI->material() != material) multiplierText_UI->SetMaterial(material);
    multiplierText_UI->SetText(MultiplierText(multiplier, multiplierUI_X_FontSize));
}

void MultiplierView::WheelSpinStart(const FeatureExtendInfoForFreeGameResult& record) {
    if (backGround) backGround->SetActive(true);
    info = record;
    isClicked = false;
    facesShown_ = false;
    if (wheelAnimator) wheelAnimator->Show();
    PlayThen(wheelAnimator.Get(), ENTER, engine::WeakBind(this, &MultiplierView::OnWheelEntered));
}

void MultiplierView::OnWheelEntered() {
    if (soundService) soundService->PlayFX(sound_WheelUp);
    for (int32_t face = 0; face < kFaces; ++face)
        if (MultiplierItem* item = Item(face)) item->SetFaceActive(true);
    if (tMP_PickMonkeyFace) tMP_PickMonkeyFace->SetActive(true);
    facesShown_ = true;
}

void MultiplierView::OnMonkeyFaceClick(int32_t index) {
    if (!info || !facesShown_ || isClicked || index < 0 || index >= kFaces) return;
    isClicked = true;
    startItemIndex = index;
    if (tMP_PickMonkeyFace) tMP_PickMonkeyFace->SetActive(false);
    for (int32_t face = 0; face < kFaces; ++face) {
        if (MultiplierItem* item = Item(face)) item->PlayFace(face == index ? ITEM_SELECTED : ITEM_NOT_SELECTED);
        if (static_cast<size_t>(face) < arrows.size() && arrows[static_cast<size_t>(face)])
            arrows[static_cast<size_t>(face)]->SetActive(face == index);
    }
    if (soundService) soundService->PlayFX(sound_Arrow);
    const auto spin = engine::WeakBind(this, [](MultiplierView& view) {
        for (int32_t face = 0; face < kFaces; ++face)
            if (MultiplierItem* item = view.Item(face)) item->SetFaceActive(false);
        view.SetItemsValue();
        if (view.spriteMask) view.spriteMask->update();
        view.WheelStartRolling();
    });
    engine::Tweens::DelayedCall(kPickToSpinSeconds, spin).SetTarget(this);
}

void MultiplierView::PikMonkeyFaceForAutoSpin() { OnMonkeyFaceClick(engine::Random::Global().Next(kFaces)); }

void MultiplierView::SetItemsValue() {
    if (!info || items.empty() || info->BonusCycleData.empty()) return;
    const auto length = static_cast<int32_t>(info->BonusCycleData.size());
    const auto count = static_cast<int32_t>(items.size());
    // A scene with fewer items than the landing place wraps round its own items.
    targetPosition = (startItemIndex + totalPassCount % length) % count;
    for (int32_t i = 0; i < length; ++i)
        if (MultiplierItem* item = Item((targetPosition + i) % count))
            item->SetValueAndShow(info->BonusCycleData[static_cast<size_t>((info->BonusOddsIndex + i) % length)]);
}

void MultiplierView::WheelStartRolling() {
    PlayThen(wheelAnimator.Get(), SPIN, engine::WeakBind(this, &MultiplierView::OnWheelRollingStop));
    if (soundService) soundService->PlayFX(sound_WheelRolling);
}

void MultiplierView::SetWheelAlpha(float alpha) {
    if (!spriteRenderGroup) return;
    spriteRenderGroup->SetSpriteRenderAlpha(alpha);
    spriteRenderGroup->SetTextLabelAlpha(alpha);
}

void MultiplierView::DestroyTempObj() {
    if (tempObj) engine::Object::Destroy(tempObj->gameObject());
    tempObj = nullptr;
}

void MultiplierView::OnWheelRollingStop() {
    if (!info) return;
    for (const auto& arrow : arrows)
        if (arrow) arrow->SetActive(false);
    if (MultiplierItem* landed = Item(targetPosition)) {
        engine::Transform* from = landed->transform();
        tempObj = engine::Object::Instantiate(*landed, from->parent());
        tempObj->transform()->SetPosition(from->position());
        tempObj->transform()->SetEulerAngles(from->eulerAngles());
        landed->gameObject()->SetActive(false);
        tempObj->SetValueAndShow(info->BonusOdds);
    }
    SetWheelAlpha(WheelAlphaStartValue);
    if (curMultiplier == info->BonusOdds) {
        const auto complete = engine::WeakBind(this, [](MultiplierView& view) {
            view.DestroyTempObj();
            view.WheelSpinComplete();
            view.SetWheelAlpha(1);
        });
        engine::Tweens::DelayedCall(WheelApphaFadeOutDuration, complete).SetTarget(this);
    } else if (info->BonusOdds == maxMultiplier) {
        if (soundService) soundService->PlayFX(sound_HitMax);
        if (mediator)
            mediator->RequestShake();
        else
            MultiplierUpdate();
    } else {
        MultiplierUpdate();
    }
}

void MultiplierView::MultiplierUpdate() {
    if (!info) return;
    curMultiplier = info->BonusOdds;
    engine::Tweens::Value(WheelAlphaStartValue, 0.0f, WheelApphaFadeOutDuration,
                          engine::WeakBind(this, &MultiplierView::SetWheelAlpha))
        .OnComplete(engine::WeakBind(this, [](MultiplierView& view) { view.SetWheelAlpha(1); }))
        .SetTarget(this);
    const auto moveItem = engine::WeakBind(this, [](MultiplierView& view) {
        const auto settle = [](MultiplierView& shown) {
            shown.DestroyTempObj();
            shown.UpdateMultiplierText_UI();
        };
        if (!view.tempObj || !view.multiplierText_UI) return settle(view);
        engine::TweenMove(view.tempObj->transform(), view.multiplierText_UI->transform()->position(),
                          view.WheelItemMoveToUIDuration)
            .SetEase(engine::Ease::OutQuad)
            .OnComplete(engine::WeakBind(&view, settle))
            .SetTarget(&view);
    });
    engine::Tweens::DelayedCall(WheelIdleForItemMoveDuration, moveItem).SetTarget(this);
}

void MultiplierView::UpdateMultiplierText_UI() {
    const int32_t level = MultiplierLevel(curMultiplier);
    if (soundService) soundService->PlayFX(level == 1 ? sound_Hit01 : level == 2 ? sound_Hit02 : sound_Hit03);
    SetMultiplierText_UI_Value(curMultiplier);
    PlayThen(multiplierText_UIAnimator.Get(), UPDATE_NUMBER,
             engine::WeakBind(this, &MultiplierView::WheelSpinComplete));
}

void MultiplierView::WheelSpinComplete() {
    if (!info) return;
    if (backGround) backGround->SetActive(false);
    isClicked = false;
    facesShown_ = false;
    if (MultiplierItem* landed = Item(targetPosition)) landed->gameObject()->SetActive(true);
    if (wheelAnimator) {
        wheelAnimator->Hide();
        wheelAnimator->SetRuntimeAnimatorController(wheelAnimator->animatorController);
    }
    info.reset();
    if (mediator) mediator->WheelSpinComplete();
}

// The mediator.

void MultiplierMediator::Register(IView* registered) {
    IMediator::Register(registered);
    KeepView(view, registered);
}

void MultiplierMediator::OnCheckMultiplier() {
    myShakeFlag = false;
    if (!featureProxy->freeExtendInfo) {
        WheelSpinComplete();
        return;
    }
    const FeatureExtendInfoForFreeGameResult record = *featureProxy->freeExtendInfo;
    recoveryProxy->recoveryInfo.extraInfo = std::to_string(record.BonusOdds);
    if (view)
        view->WheelSpinStart(record);
    else
        WheelSpinComplete();
}

std::optional<int32_t> MultiplierMediator::RecoveredMultiplier(const std::string& extraInfo) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(extraInfo.data(), extraInfo.data() + extraInfo.size(), value);
    if (error != std::errc() || end != extraInfo.data() + extraInfo.size() || value < 1) return std::nullopt;
    return value;
}

void MultiplierMediator::OnRecoveryStart() {
    const std::string& extra = recoveryProxy->recoveryInfo.extraInfo;
    if (!extra.empty()) {
        if (const std::optional<int32_t> multiplier = RecoveredMultiplier(extra)) {
            if (view) {
                view->curMultiplier = *multiplier;
                view->SetMultiplierText_UI_Value(*multiplier);
            }
        } else if (logger) {
            logger->LogError("The recovery record's multiplier \"" + extra +
                             "\" is no multiplier; the free game shows 1");
        }
    }
    if (listener) listener->Broadcast(FeatureEvent::RECOVERY_COMPLETE);
}

void MultiplierMediator::RequestShake() {
    myShakeFlag = true;
    if (listener) listener->Broadcast(CameraEvent::REQUEST_SHAKE);
}

void MultiplierMediator::OnScreenShakeComplete() {
    if (!myShakeFlag) return;
    myShakeFlag = false;
    if (view) view->MultiplierUpdate();
}

void MultiplierMediator::WheelSpinComplete() {
    if (listener) listener->Broadcast(FeatureEvent::FREEGAME_MULTIPLIER_COMPLETE);
}

}  // namespace Korvane::Slot::Corvellin

ENGINE_TYPE(SpriteRenderGroup, "SpriteRenderGroup") {
    type.Base<engine::Behaviour>()
        .Field("spriteRenderersInChildren", &SpriteRenderGroup::spriteRenderersInChildren)
        .Field("textLabelsInChildren", &SpriteRenderGroup::textLabelsInChildren)
        .Method("SetSpriteRenderAlpha", &SpriteRenderGroup::SetSpriteRenderAlpha)
        .Method("SetTextLabelAlpha", &SpriteRenderGroup::SetTextLabelAlpha);
}

ENGINE_TYPE(Korvane::Slot::Corvellin::MultiplierItem, "Korvane.Slot.Corvellin.MultiplierItem") {
    using Korvane::Slot::Corvellin::MultiplierItem;
    type.Base<engine::Behaviour>()
        .Field("multiplierText", &MultiplierItem::multiplierText)
        .Field("monkeyFace", &MultiplierItem::monkeyFace)
        .Field("multiplierLv1", &MultiplierItem::multiplierLv1)
        .Field("multiplierLv2", &MultiplierItem::multiplierLv2)
        .Field("multiplierLv3", &MultiplierItem::multiplierLv3)
        .Field("multiplierText_X_FontSize", &MultiplierItem::multiplierText_X_FontSize);
}

ENGINE_TYPE(Korvane::Slot::Corvellin::MultiplierView, "Korvane.Slot.Corvellin.MultiplierView") {
    using Korvane::Slot::Corvellin::MultiplierView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &MultiplierView::mediator, {{"inject"}})
        .Field("soundService", &MultiplierView::soundService, {{"inject"}})
        .Field("backGround", &MultiplierView::backGround)
        .Field("tMP_PickMonkeyFace", &MultiplierView::tMP_PickMonkeyFace)
        .Field("wheelAnimator", &MultiplierView::wheelAnimator)
        .Field("spriteMask", &MultiplierView::spriteMask)
        .Field("spriteRenderGroup", &MultiplierView::spriteRenderGroup)
        .Field("multiplierText_UI", &MultiplierView::multiplierText_UI)
        .Field("multiplierText_UIAnimator", &MultiplierView::multiplierText_UIAnimator)
        .Field("multiplierMaterial01_UI", &MultiplierView::multiplierMaterial01_UI)
        .Field("multiplierMaterial02_UI", &MultiplierView::multiplierMaterial02_UI)
        .Field("multiplierMaterial03_UI", &MultiplierView::multiplierMaterial03_UI)
        .Field("items", &MultiplierView::items)
        .Field("arrows", &MultiplierView::arrows)
        .Field("WheelAlphaStartValue", &MultiplierView::WheelAlphaStartValue)
        .Field("WheelApphaFadeOutDuration", &MultiplierView::WheelApphaFadeOutDuration)
        .Field("WheelIdleForItemMoveDuration", &MultiplierView::WheelIdleForItemMoveDuration)
        .Field("WheelItemMoveToUIDuration", &MultiplierView::WheelItemMoveToUIDuration)
        .Field("multiplierUI_X_FontSize", &MultiplierView::multiplierUI_X_FontSize)
        .Field("maxMultiplier", &MultiplierView::maxMultiplier)
        .Field("sound_WheelUp", &MultiplierView::sound_WheelUp)
        .Field("sound_WheelRolling", &MultiplierView::sound_WheelRolling)
        .Field("sound_Arrow", &MultiplierView::sound_Arrow)
        .Field("sound_Hit01", &MultiplierView::sound_Hit01)
        .Field("sound_Hit02", &MultiplierView::sound_Hit02)
        .Field("sound_Hit03", &MultiplierView::sound_Hit03)
        .Field("sound_HitMax", &MultiplierView::sound_HitMax)
        .Field("curMultiplier", &MultiplierView::curMultiplier)
        .Method("OnMonkeyFaceClick", &MultiplierView::OnMonkeyFaceClick)
        .Method("PikMonkeyFaceForAutoSpin", &MultiplierView::PikMonkeyFaceForAutoSpin);
}

ENGINE_TYPE(Korvane::Slot::Corvellin::MultiplierMediator, "Korvane.Slot.Corvellin.MultiplierMediator") {
    using Korvane::Slot::Corvellin::FeatureEvent;
    using Korvane::Slot::Corvellin::MultiplierMediator;
    type.Base<Korvane::IMediator>()
        .Field("featureProxy", &MultiplierMediator::featureProxy, {{"inject"}})
        .Field("recoveryProxy", &MultiplierMediator::recoveryProxy, {{"inject"}})
        .Method("OnCheckMultiplier", &MultiplierMediator::OnCheckMultiplier,
                {MessageListenerAttribute(FeatureEvent::FREEGAME_MULTIPLIER_START)})
        .Method("OnRecoveryStart", &MultiplierMediator::OnRecoveryStart,
                {MessageListenerAttribute(FeatureEvent::RECOVERY_START)})
        .Method("OnScreenShakeComplete", &MultiplierMediator::OnScreenShakeComplete,
                {MessageListenerAttribute(Korvane::Slot::CameraEvent::ON_SHAKE_COMPLETE)});
}
