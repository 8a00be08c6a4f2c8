/*
 * Shows an effect over flagged reels while they stop slowly. The mediator passes on two reel
 * messages: symbol setup gives the view its reel positions and builds the hidden effects, and each
 * single reel stop lets the view start or end them. Flags, positions and pool share the reel
 * number as their index, so the three must stay aligned.
 */
#include "slot/games/Corvellin/HitSlowEffectView.h"

#include "core/Injector.h"
#include "core/MessageListenerAttribute.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/framework/reels/SlowEffectCue.h"

namespace Korvane::Slot::Corvellin {

// Injection fills the mediator that OnEnable and OnDisable register with.
void HitSlowEffectView::Awake() { Injector::Inject(this); }

void HitSlowEffectView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void HitSlowEffectView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

void HitSlowEffectView::ReelPosInit(const std::vector<std::vector<SymbolViewInfo>>& positions) {
    // Later symbol setups stop here, so effects are not built twice; an empty list leaves the
    // guard open for the next setup.
    if (!reelPosition.empty()) return;
    // A reel without symbols still adds a zero position, which keeps the following reels at their
    // own index.
    for (const auto& reel : positions) reelPosition.push_back(reel.empty() ? engine::Vector2{} : reel.front().position);
    EffectObjInstantiate();
}

void HitSlowEffectView::EffectObjInstantiate() {
    // Slots start as null and stay so for unflagged reels; with the default flags only index 3
    // gets an effect.
    effectPool.assign(needShowSlowEffect.size(), nullptr);
    if (!effectPrefab) return;
    // Bounded by both lists, as the flags and the reels on screen can differ in number.
    for (size_t reel = 0; reel < needShowSlowEffect.size() && reel < reelPosition.size(); ++reel) {
        if (!needShowSlowEffect[reel]) continue;
        SymbolView* effect = engine::Object::Instantiate(*effectPrefab.Get(), transform());
        effect->transform()->SetPosition({reelPosition[reel].x, reelPosition[reel].y, 0});
        // Hidden until its start cue, since the effect is created long before its reel slows.
        effect->Hide();
        effectPool[reel] = effect;
    }
}

SymbolView* HitSlowEffectView::Effect(int32_t reel) const {
    // The sign is tested before the cast, because -1 as size_t would become a huge index. Null
    // also stands for a reel without an effect.
    return reel >= 0 && static_cast<size_t>(reel) < effectPool.size() ? effectPool[static_cast<size_t>(reel)].Get()
                                                                      : nullptr;
}

void HitSlowEffectView::OnReelStop(const ReelRollingInfo& rolling) {
    // One stop is checked against the whole pool, because the stop of one reel can start the
    // effect over another.
    for (size_t reel = 0; reel < effectPool.size(); ++reel) {
        SymbolView* effect = effectPool[reel].Get();
        if (!effect) continue;
        switch (SlowEffectCueFor(rolling, static_cast<int32_t>(reel))) {
            case SlowEffectCue::Start:
                effect->Show();
                effect->PlayAnimation(effectClipName, 0);
                break;
            case SlowEffectCue::End:
                // The animation ends before the effect is hidden, and the object stays in its slot
                // for the next slow stop.
                effect->StopAnimation();
                effect->Hide();
                break;
            case SlowEffectCue::None: break;
        }
    }
}

void HitSlowEffectMediator::OnReelStop() {
    // The rolling info is read from the proxy at the time of the message, so the view keeps no
    // copy of it.
    if (view && reelProxy) view->OnReelStop(reelProxy->reelRollingInfo);
}

void HitSlowEffectMediator::OnSymbolSetup() {
    if (view && reelProxy) view->ReelPosInit(reelProxy->allSymbols);
}

}  // namespace Korvane::Slot::Corvellin

ENGINE_TYPE(Korvane::Slot::Corvellin::HitSlowEffectView, "Korvane.Slot.Corvellin.HitSlowEffectView") {
    using Korvane::Slot::Corvellin::HitSlowEffectView;
    // The pool and the positions are not registered; ReelPosInit builds them at run time.
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &HitSlowEffectView::mediator, {{"inject"}})
        .Field("needShowSlowEffect", &HitSlowEffectView::needShowSlowEffect)
        .Field("effectPrefab", &HitSlowEffectView::effectPrefab)
        .Field("effectClipName", &HitSlowEffectView::effectClipName);
}

ENGINE_TYPE(Korvane::Slot::Corvellin::HitSlowEffectMediator, "Korvane.Slot.Corvellin.HitSlowEffectMediator") {
    using Korvane::Slot::Corvellin::HitSlowEffectMediator;
    type.Base<Korvane::IMediator>()
        .Field("reelProxy", &HitSlowEffectMediator::reelProxy, {{"inject"}})
        .Method("OnReelStop", &HitSlowEffectMediator::OnReelStop,
                {MessageListenerAttribute(Korvane::Slot::ReelEvent::ON_SINGLE_REEL_STOP)})
        .Method("OnSymbolSetup", &HitSlowEffectMediator::OnSymbolSetup,
                {MessageListenerAttribute(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP)});
}
