/*
 * Drives what the game adds to its reel symbols and win lines. A symbol that takes a wild id asks
 * its mediator for the multiplier held by the feature proxy, then dresses its box and label from
 * the art container; a broadcast hides them. As wins are shown in turn, the win line view has its
 * own mediator broadcast that the feature object be shown or hidden, or that the x32 effect play.
 * The warning light stands apart: a chain of colour tweens in which one's completion starts the
 * next, ending in a callback.
 */
#include "slot/games/Drosmere/SymbolViews.h"

#include "core/Injector.h"
#include "core/MessageListenerAttribute.h"
#include "engine/object/GameObject.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/reels/IndexRange.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/games/Drosmere/FeatureEvent.h"

#include <algorithm>

namespace Korvane::Slot::Drosmere {

namespace {

// Ids run from 1 and entries from 0. A wrong id or a short list gives null instead of an access
// out of bounds.
std::shared_ptr<engine::Sprite> Entry(const SymbolMultiplierContainer::Sprites& sprites, int32_t wild) {
    return FeatureProxy_Drosmere::IsWild(wild) && InRange(sprites, wild - 1) ? sprites[Index(wild - 1)] : nullptr;
}

void SetActive(const engine::Ref<engine::SpriteRenderer>& renderer, bool active) {
    if (renderer) renderer->gameObject()->SetActive(active);
}

}  // namespace

// The multiplier art.

std::shared_ptr<engine::Sprite> SymbolMultiplierContainer::GetSprite(int32_t wild, int32_t multiplier) const {
    switch (multiplier) {
        case 1: return Entry(x1, wild);
        case 2: return Entry(x2, wild);
        case 4: return Entry(x4, wild);
        case 8: return Entry(x8, wild);
        case 16: return Entry(x16, wild);
        case 32: return Entry(x32, wild);
        default: return nullptr;
    }
}

// The box changes less often than the label: a wild going from 2 to 4 keeps its Box01 entry, and
// going from 4 to 8 moves to Box02.
std::shared_ptr<engine::Sprite> SymbolMultiplierContainer::GetBoxSprite(int32_t wild, int32_t multiplier) const {
    switch (multiplier) {
        case 1:
        case 2:
        case 4: return Entry(Box01, wild);
        case 8:
        case 16: return Entry(Box02, wild);
        case 32: return Entry(Box03, wild);
        default: return nullptr;
    }
}

std::shared_ptr<engine::Material> SymbolMultiplierContainer::GetMaterial(int32_t wild) const {
    return FeatureProxy_Drosmere::IsWild(wild) && InRange(materials, wild - 1) ? materials[Index(wild - 1)] : nullptr;
}

// Reel symbols.

void SymbolViewMediator_Drosmere::Register(IView* registered) {
    IMediator::Register(registered);
    auto* view = dynamic_cast<SymbolView_Drosmere*>(registered);
    if (!view) return;
    // Compares the objects referred to, so registering one symbol twice keeps a single entry.
    if (std::none_of(views.begin(), views.end(),
                     [view](const engine::Ref<SymbolView_Drosmere>& kept) { return kept.Get() == view; }))
        views.emplace_back(view);
}

void SymbolViewMediator_Drosmere::CloseSymboliMultiplier() {
    // The list is not pruned, so references are tested before use.
    for (const engine::Ref<SymbolView_Drosmere>& view : views)
        if (view) view->CloseSymbolMultiplier();
}

int32_t SymbolViewMediator_Drosmere::GetWildMultiplierByID(int32_t id) const {
    return featureProxy ? featureProxy->GetWildMultiplierByID(id) : 0;
}

GameState SymbolViewMediator_Drosmere::GetCurGameState() const {
    return gameStateProxy ? gameStateProxy->curState : GameState::None;
}

void SymbolView_Drosmere::Awake() {
    SymbolView::Awake();
    // Injection fills mediator, so registering must follow it. A symbol that missed this step
    // would not hear the broadcast.
    Injector::Inject(this);
    if (mediator) mediator->Register(this);
}

void SymbolView_Drosmere::SetSymbolID(int32_t id) {
    SymbolView::SetSymbolID(id);
    SymbolID = id;
    // Reel symbols change id, so a non-wild id must also turn off what an earlier wild left
    // showing.
    if (FeatureProxy_Drosmere::IsWild(id))
        SetSymbolMultiplier(id);
    else
        SetBoxMutiplier(false);
}

void SymbolView_Drosmere::SetSymbolMultiplier(int32_t id) {
    if (!FeatureProxy_Drosmere::IsWild(id)) return;
    const int32_t m = mediator ? mediator->GetWildMultiplierByID(id) : 0;
    const SymbolMultiplierContainer* art = symbolMultiplierContainer.Get();
    // Both sprites are written even when no art is found, so those of an earlier wild do not
    // remain.
    if (Symbol_Box) Symbol_Box->SetSprite(art ? art->GetBoxSprite(id, m) : nullptr);
    if (SymbolMultiplier) SymbolMultiplier->SetSprite(art ? art->GetSprite(id, m) : nullptr);
    SetBoxMutiplier(true);
}

void SymbolView_Drosmere::SetBoxMutiplier(bool visible) {
    SetActive(Symbol_Box, visible);
    SetActive(SymbolMultiplier, visible);
}

// The warning light.

void WarningLight::Play(std::function<void()> callback) {
    // Stops a running chain first; otherwise two chains would count in the same HightTimes and
    // share CallBack. At the default duration the new one ends after 0.2 + 4 * 0.25 = 1.2 s.
    engine::Tweens::Kill(this);
    CallBack = std::move(callback);
    HightTimes = 0;
    ToHigh(START_DELAY);
}

void WarningLight::ToHigh(float delay) {
    // The tween's functions hold a Ref and test it, as they may run after the light is gone.
    // Without GB no colour changes, yet the steps and the callback still follow.
    engine::Ref<WarningLight> self(this);
    engine::Tweens::To([self] { return self && self->GB ? self->GB->color : engine::Color{}; },
                       [self](const engine::Color& color) {
                           if (self && self->GB) self->GB->color = color;
                       },
                       HighColor, duration)
        .SetEase(engine::Ease::InSine)
        .SetDelay(delay)
        .SetTarget(this)
        .OnComplete(engine::WeakBind(this, [](WarningLight& light) {
            ++light.HightTimes;
            light.ToLow();
        }));
}

void WarningLight::ToLow() {
    engine::Ref<WarningLight> self(this);
    engine::Tweens::To([self] { return self && self->GB ? self->GB->color : engine::Color{}; },
                       [self](const engine::Color& color) {
                           if (self && self->GB) self->GB->color = color;
                       },
                       LowColor, duration)
        .SetEase(engine::Ease::OutSine)
        .SetTarget(this)
        .OnComplete(engine::WeakBind(this, [](WarningLight& light) {
            // HightTimes is 1 after the first flash, which goes up again at once, and 2 after the
            // second, which ends the play.
            if (light.HightTimes < FLASHES) return light.ToHigh(0);
            // Taken first: the callback may start the next play.
            std::function<void()> callback = std::move(light.CallBack);
            // A moved-from std::function has an unspecified value, so it is cleared outright, and
            // before the call, so a callback given to a nested Play is not wiped.
            light.CallBack = nullptr;
            if (callback) callback();
        }));
}

// Pause, Resume and OnDestroy reach the tweens through the target set with SetTarget(this); a
// tween without it would escape them.
void WarningLight::Pause() { engine::Tweens::Pause(this); }

void WarningLight::Resume() { engine::Tweens::Play(this); }

void WarningLight::OnDestroy() { engine::Tweens::Kill(this); }

// Win lines.

void WinViewMediator_Drosmere::Register(IView* registered) { view = dynamic_cast<WinView*>(registered); }

void WinViewMediator_Drosmere::Deregister(IView* registered) {
    // If view A registers, then B, A's later deregistration leaves B in place.
    if (view && view.Get() == dynamic_cast<WinView*>(registered)) view = nullptr;
}

void WinViewMediator_Drosmere::SetFeatureObjVisble(bool visible) {
    // The hide message travels under a text about checking for a respin, so listeners should use
    // the constant.
    if (listener)
        listener->Broadcast(visible ? FeatureEvent::FREEGAME_OPEN_FEATUREOBJ
                                    : FeatureEvent::FREEGAME_RESPIN_CLOSE_FEATUREOBJ);
}

void WinViewMediator_Drosmere::Request32XResultEffect() {
    // Outside the free scene the request is dropped.
    if (gameStateProxy && gameStateProxy->curScene == GameScene::Free && listener)
        listener->Broadcast(FeatureEvent::FREEGAME_REQUEST_32X_EFFECT);
}

// Adds the game's mediator to the framework's enable step; OnDisable undoes it, so a disabled view
// is not kept.
void WinLineView_Drosmere::OnEnable() {
    WinLineView::OnEnable();
    if (newmediator) newmediator->Register(this);
}

void WinLineView_Drosmere::OnDisable() {
    WinLineView::OnDisable();
    if (newmediator) newmediator->Deregister(this);
}

void WinLineView_Drosmere::DoShowWinRecurring() {
    // The base step runs first, so the index below is the one it leaves.
    WinLineView::DoShowWinRecurring();
    if (!newmediator || !winInfos || !InRange(*winInfos, curWinInfoIndex)) return;
    const WinInfo& win = (*winInfos)[Index(curWinInfoIndex)];
    // Tested ahead of the cell count, so a respin hit hides the feature object however few cells
    // it has.
    if (win.specialHitInfo.value_or("") == RESPIN_TRIGGER) return newmediator->SetFeatureObjVisble(false);
    // A win of fewer than three cells has no third cell to look at.
    if (win.winSymbolPos.size() < 3) return;
    // Id 17 or above asks for the x32 effect, 1 to 3 shows the feature object, and an id such as 9
    // sends nothing, leaving the object as it was.
    const int32_t v = win.winSymbolPos[2].id;
    if (v >= WILD_WIN_IDS)
        newmediator->Request32XResultEffect();
    else if (FeatureProxy_Drosmere::IsWild(v))
        newmediator->SetFeatureObjVisble(true);
}

void WinLineView_Drosmere::TriggerScatterComplete() {
    // The base method is not called, so the mask, the alarm sounds and the report to the mediator
    // are all handled here.
    if (scatterMask) scatterMask->SetActive(false);
    if (soundService)
        for (const std::string& name : scatterAlarmSound) soundService->StopFX(name, Sound::Channel::Effets);
    if (newmediator) newmediator->OnTriggerScatterComplete();
}

}  // namespace Korvane::Slot::Drosmere

ENGINE_TYPE(Korvane::Slot::Drosmere::SymbolMultiplierContainer, "Korvane.Slot.Drosmere.SymbolMultiplierContainer") {
    using Korvane::Slot::Drosmere::SymbolMultiplierContainer;
    type.Base<engine::Behaviour>()
        .Field("x1", &SymbolMultiplierContainer::x1)
        .Field("x2", &SymbolMultiplierContainer::x2)
        .Field("x4", &SymbolMultiplierContainer::x4)
        .Field("x8", &SymbolMultiplierContainer::x8)
        .Field("x16", &SymbolMultiplierContainer::x16)
        .Field("x32", &SymbolMultiplierContainer::x32)
        .Field("Box01", &SymbolMultiplierContainer::Box01)
        .Field("Box02", &SymbolMultiplierContainer::Box02)
        .Field("Box03", &SymbolMultiplierContainer::Box03)
        .Field("materials", &SymbolMultiplierContainer::materials);
}

ENGINE_TYPE(Korvane::Slot::Drosmere::SymbolViewMediator_Drosmere, "Korvane.Slot.Drosmere.SymbolViewMediator_Drosmere") {
    using Korvane::Slot::Drosmere::SymbolViewMediator_Drosmere;
    type.Base<Korvane::IMediator>()
        .Field("featureProxy", &SymbolViewMediator_Drosmere::featureProxy, {{"inject"}})
        .Field("gameStateProxy", &SymbolViewMediator_Drosmere::gameStateProxy, {{"inject"}})
        .Field("winProxy", &SymbolViewMediator_Drosmere::winProxy, {{"inject"}})
        .Method("CloseSymboliMultiplier", &SymbolViewMediator_Drosmere::CloseSymboliMultiplier,
                {MessageListenerAttribute(Korvane::Slot::Drosmere::FeatureEvent::FREEGAME_CLOSE_SYMBOL_MULTIPLIER)});
}

ENGINE_TYPE(Korvane::Slot::Drosmere::SymbolView_Drosmere, "Korvane.Slot.Drosmere.SymbolView_Drosmere") {
    using Korvane::Slot::Drosmere::SymbolView_Drosmere;
    type.Base<Korvane::Slot::SymbolView>()
        .Implements<Korvane::IView>()
        .Field("mediator", &SymbolView_Drosmere::mediator, {{"inject"}})
        .Field("Symbol_Box", &SymbolView_Drosmere::Symbol_Box)
        .Field("SymbolMultiplier", &SymbolView_Drosmere::SymbolMultiplier)
        .Field("symbolMultiplierContainer", &SymbolView_Drosmere::symbolMultiplierContainer);
}

// HightTimes and CallBack are not registered, being the state of a running play.
ENGINE_TYPE(Korvane::Slot::Drosmere::WarningLight, "Korvane.Slot.Drosmere.WarningLight") {
    using Korvane::Slot::Drosmere::WarningLight;
    type.Base<engine::Behaviour>()
        .Field("LowColor", &WarningLight::LowColor)
        .Field("HighColor", &WarningLight::HighColor)
        .Field("duration", &WarningLight::duration)
        .Field("GB", &WarningLight::GB);
}

ENGINE_TYPE(Korvane::Slot::Drosmere::WinViewMediator_Drosmere, "Korvane.Slot.Drosmere.WinViewMediator_Drosmere") {
    type.Base<Korvane::Slot::WinViewMediator>();
}

ENGINE_TYPE(Korvane::Slot::Drosmere::WinLineView_Drosmere, "Korvane.Slot.Drosmere.WinLineView_Drosmere") {
    using Korvane::Slot::Drosmere::WinLineView_Drosmere;
    type.Base<Korvane::Slot::WinLineView>().Field("newmediator", &WinLineView_Drosmere::newmediator, {{"inject"}});
}
