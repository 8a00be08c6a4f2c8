/*
 * Drives the scale of the wild logos in answer to DoEvent. Play runs a repeating wave over all of
 * them, StopById ends it and raises one logo, and Result pulses that same logo. CurrentWWID links
 * the last two: StopById stores it and Result reads it. All tweens have this object as target, so
 * one kill, pause or resume covers every logo.
 */
#include "slot/games/Drosmere/WildMultiplierLogo.h"

#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/reels/IndexRange.h"
#include "slot/games/Drosmere/FeatureProxy_Drosmere.h"
#include "slot/games/Drosmere/WildMultiplierSlots.h"

namespace Korvane::Slot::Drosmere {
namespace {

constexpr float kLogoStep = 0.4f;
constexpr float kLogoRaise = 0.2f;

}  // namespace

// Rows 0, 1 and 2 give 2.3, 0 and -2.3.
float WildY(float row) { return 2.3f - 2.3f * row; }

engine::Transform* WildMultiplierLogo::Logo(int32_t index) const {
    engine::GameObject* logo = At(wildSprite, index);
    return logo ? logo->transform() : nullptr;
}

void WildMultiplierLogo::KillAll() { engine::Tweens::Kill(this); }

// Each logo starts 0.4 s after the one before, shrinking for 0.4 s and growing back for 0.4 s, so
// one logo grows while the next shrinks. Three logos take 1.6 s.
void WildMultiplierLogo::PlayWave() {
    const auto count = static_cast<int32_t>(wildSprite.size());
    for (int32_t i = 0; i < count; ++i) {
        engine::Transform* logo = Logo(i);
        if (!logo) continue;
        const float start = static_cast<float>(i) * kLogoStep;
        engine::TweenScale(logo, LowScale, kLogoStep).SetDelay(start).SetEase(engine::Ease::Linear).SetTarget(this);
        engine::Tween back = engine::TweenScale(logo, NormalScale, kLogoStep)
                                 .SetDelay(start + kLogoStep)
                                 .SetEase(engine::Ease::Linear)
                                 .SetTarget(this);
        // The last logo finishes last, so its return restarts the wave for all.
        if (i == count - 1) back.OnComplete(engine::WeakBind(this, &WildMultiplierLogo::PlayWave));
    }
}

void WildMultiplierLogo::DoEvent(eWildLogoEvent event, int32_t id) {
    switch (event) {
        case eWildLogoEvent::Play:
            KillAll();
            PlayWave();
            break;
        case eWildLogoEvent::Stop:
        case eWildLogoEvent::StopById:
            KillAll();
            // A kill can leave logos partly shrunk, so all are set to normal before one is raised.
            for (int32_t i = 0; i < static_cast<int32_t>(wildSprite.size()); ++i)
                if (engine::Transform* logo = Logo(i)) logo->SetLocalScale(NormalScale);
            if (event == eWildLogoEvent::StopById && FeatureProxy_Drosmere::IsWild(id)) {
                // Wild ids count from 1 and the list from 0: id 2 raises index 1.
                CurrentWWID = id - 1;
                if (engine::Transform* logo = Logo(CurrentWWID))
                    engine::TweenScale(logo, HighScale, kLogoRaise).SetEase(engine::Ease::Linear).SetTarget(this);
            }
            break;
        case eWildLogoEvent::Result:
            // Grows for 0.2 s, holds until 0.4 s and is back to normal at 0.6 s. The delay of two
            // steps makes the hold.
            if (engine::Transform* logo = Logo(CurrentWWID)) {
                engine::TweenScale(logo, HighScaleLv2, kLogoRaise).SetEase(engine::Ease::Linear).SetTarget(this);
                engine::TweenScale(logo, NormalScale, kLogoRaise)
                    .SetDelay(2 * kLogoRaise)
                    .SetEase(engine::Ease::Linear)
                    .SetTarget(this);
            }
            break;
        case eWildLogoEvent::Paus: engine::Tweens::Pause(this); break;
        case eWildLogoEvent::Resume: engine::Tweens::Play(this); break;
    }
}

void WildMultiplierLogo::OnDestroy() { KillAll(); }

}  // namespace Korvane::Slot::Drosmere

ENGINE_TYPE(Korvane::Slot::Drosmere::WildMultiplierLogo, "Korvane.Slot.Drosmere.WildMultiplierLogo") {
    using Korvane::Slot::Drosmere::WildMultiplierLogo;
    type.Base<engine::Behaviour>()
        .Field("wildSprite", &WildMultiplierLogo::wildSprite)
        .Field("LowScale", &WildMultiplierLogo::LowScale)
        .Field("NormalScale", &WildMultiplierLogo::NormalScale)
        .Field("HighScale", &WildMultiplierLogo::HighScale)
        .Field("HighScaleLv2", &WildMultiplierLogo::HighScaleLv2);
}
