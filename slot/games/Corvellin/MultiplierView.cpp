/*
 * Plays one multiplier wheel as a chain of callbacks, driven by clip ends, timers and the pick of
 * a face. WheelSpinStart stores the record and plays the rise, OnWheelEntered opens the pick,
 * OnMonkeyFaceClick leads to the spin, and OnWheelRollingStop either sends the landed value to the
 * label or goes straight to the end. WheelSpinComplete tidies up and tells the mediator. The
 * optional info ties the steps together: it is set for the whole run, and several later steps
 * return at once without it. The picked face decides where the wheel stops, not which multiplier
 * it shows there.
 */
#include "slot/games/Corvellin/MultiplierView.h"

#include "core/Injector.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/ui/HangingBehavior.h"
#include "slot/games/Corvellin/FeatureEvent.h"
#include "slot/games/Corvellin/MultiplierLevel.h"
#include "slot/games/Corvellin/MultiplierMediator.h"

namespace Korvane::Slot::Corvellin {

void MultiplierView::Awake() {
    // Injection comes first because it fills mediator, through which the next line registers this
    // view.
    Injector::Inject(this);
    if (mediator) mediator->Register(this);
    // The prompt shows while the wheel waits for its pick; a timer on it picks for auto play.
    if (tMP_PickMonkeyFace)
        if (auto* hanging = tMP_PickMonkeyFace->GetComponent<HangingBehavior>())
            hanging->onHangingComplete.AddListener(engine::WeakBind(this, &MultiplierView::PikMonkeyFaceForAutoSpin));
}

// Disabling and enabling the board puts the multiplier back to 1, so a recovered value has to be
// set after the board is enabled.
void MultiplierView::OnEnable() {
    curMultiplier = 1;
    SetMultiplierText_UI_Value(1);
}

void MultiplierView::OnDestroy() {
    // The delayed calls and tweens started here have this object as their target, so one Kill
    // stops a run that is destroyed half way.
    engine::Tweens::Kill(this);
    DestroyTempObj();
}

// Gives null for an index outside the list, so callers test the pointer and a scene with too few
// items still plays on.
MultiplierItem* MultiplierView::Item(int32_t index) const {
    return index >= 0 && static_cast<size_t>(index) < items.size() ? items[static_cast<size_t>(index)].Get() : nullptr;
}

void MultiplierView::SetMultiplierText_UI_Value(int32_t multiplier) {
    if (!multiplierText_UI) return;
    const auto material =
        LevelMaterial(multiplier, multiplierMaterial01_UI, multiplierMaterial02_UI, multiplierMaterial03_UI);
    // The comparison leaves the label's material alone while the level stays the same, as between
    // 1 and 10.
    if (multiplierText_UI->material() != material) multiplierText_UI->SetMaterial(material);
    multiplierText_UI->SetText(MultiplierText(multiplier, multiplierUI_X_FontSize));
}

void MultiplierView::WheelSpinStart(const FeatureExtendInfoForFreeGameResult& record) {
    if (backGround) backGround->SetActive(true);
    // The record is copied because callbacks read it long after this call has returned. Clearing
    // facesShown_ below shuts out taps until the rise has ended.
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
    // Refuses a tap without a record, before the rise has ended, after a first pick, or with an
    // index outside 0 to 2. A tap and the auto play timer can both arrive, and isClicked lets just
    // the first through.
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
    // The faces stay up for kPickToSpinSeconds while their clips play, then give way to the
    // numbers. SetItemsValue has to run before the roll, because it fixes the targetPosition that
    // OnWheelRollingStop reads.
    const auto spin = engine::WeakBind(this, [](MultiplierView& view) {
        for (int32_t face = 0; face < kFaces; ++face)
            if (MultiplierItem* item = view.Item(face)) item->SetFaceActive(false);
        view.SetItemsValue();
        if (view.spriteMask) view.spriteMask->update();
        view.WheelStartRolling();
    });
    engine::Tweens::DelayedCall(kPickToSpinSeconds, spin).SetTarget(this);
}

// Goes through the tap's own path, so a timer that fires after the player has picked is dropped by
// the same guards.
void MultiplierView::PikMonkeyFaceForAutoSpin() { OnMonkeyFaceClick(engine::Random::Global().Next(kFaces)); }

void MultiplierView::SetItemsValue() {
    // Both sizes are divisors below, so an empty list has to leave here.
    if (!info || items.empty() || info->BonusCycleData.empty()) return;
    const auto length = static_cast<int32_t>(info->BonusCycleData.size());
    const auto count = static_cast<int32_t>(items.size());
    // A scene with fewer items than the landing place wraps round its own items.
    targetPosition = (startItemIndex + totalPassCount % length) % count;
    // With 8 values, 8 items and face 1 picked, 21 % 8 is 5 and targetPosition is 6. If
    // BonusOddsIndex is 3, item 6 takes value 3, item 7 value 4 and item 0 value 5.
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
    // tempObj refers to a component, so its game object is destroyed to remove the whole copy.
    // Without a copy the call does nothing.
    if (tempObj) engine::Object::Destroy(tempObj->gameObject());
    tempObj = nullptr;
}

void MultiplierView::OnWheelRollingStop() {
    if (!info) return;
    for (const auto& arrow : arrows)
        if (arrow) arrow->SetActive(false);
    if (MultiplierItem* landed = Item(targetPosition)) {
        // The copy takes the item's place and rotation before the original is hidden.
        // WheelSpinComplete shows the original again, for which targetPosition must not change in
        // between.
        engine::Transform* from = landed->transform();
        tempObj = engine::Object::Instantiate(*landed, from->parent());
        tempObj->transform()->SetPosition(from->position());
        tempObj->transform()->SetEulerAngles(from->eulerAngles());
        landed->gameObject()->SetActive(false);
        tempObj->SetValueAndShow(info->BonusOdds);
    }
    // The copy was added to neither list of the group, so this dims the wheel's own sprites and
    // labels and not the copy.
    SetWheelAlpha(WheelAlphaStartValue);
    // An unchanged multiplier needs no flight: the copy rests where it landed for
    // WheelApphaFadeOutDuration, then the run ends with the label untouched.
    if (curMultiplier == info->BonusOdds) {
        const auto complete = engine::WeakBind(this, [](MultiplierView& view) {
            view.DestroyTempObj();
            view.WheelSpinComplete();
            view.SetWheelAlpha(1);
        });
        engine::Tweens::DelayedCall(WheelApphaFadeOutDuration, complete).SetTarget(this);
    } else if (info->BonusOdds == maxMultiplier) {
        if (soundService) soundService->PlayFX(sound_HitMax);
        // After RequestShake the run stands still until MultiplierUpdate is called from outside.
        // Without a mediator there is no shake to wait for, so the call is made here.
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
    // Stored now but shown later: UpdateMultiplierText_UI reads it back once the copy has arrived.
    curMultiplier = info->BonusOdds;
    // Fade and flight run side by side. With the default times the copy leaves after 0.5 s and
    // arrives at 0.65 s, while the fade ends at 2 s and only then puts the alpha back to 1.
    engine::Tweens::Value(WheelAlphaStartValue, 0.0f, WheelApphaFadeOutDuration,
                          engine::WeakBind(this, &MultiplierView::SetWheelAlpha))
        .OnComplete(engine::WeakBind(this, [](MultiplierView& view) { view.SetWheelAlpha(1); }))
        .SetTarget(this);
    const auto moveItem = engine::WeakBind(this, [](MultiplierView& view) {
        const auto settle = [](MultiplierView& shown) {
            shown.DestroyTempObj();
            shown.UpdateMultiplierText_UI();
        };
        // With no copy or no label there is nothing to move, and settling at once keeps the chain
        // going to WheelSpinComplete.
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
    // info is emptied below, so a second call for the same run stops here and the mediator is not
    // told twice.
    if (!info) return;
    if (backGround) backGround->SetActive(false);
    isClicked = false;
    facesShown_ = false;
    if (MultiplierItem* landed = Item(targetPosition)) landed->gameObject()->SetActive(true);
    if (wheelAnimator) {
        wheelAnimator->Hide();
        wheelAnimator->SetRuntimeAnimatorController(wheelAnimator->animatorController);
    }
    // Emptied before the mediator is told, so a record stored by a new WheelSpinStart during that
    // call would not be wiped.
    info.reset();
    if (mediator) mediator->WheelSpinComplete();
}

}  // namespace Korvane::Slot::Corvellin

// Registers the members under string names, with the two injected ones marked for the Injector
// call in Awake. The state of a single run, such as info, isClicked, targetPosition and tempObj,
// is left out.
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
