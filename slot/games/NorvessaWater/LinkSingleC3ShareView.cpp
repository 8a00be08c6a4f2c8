/*
 * Runs the look of one flying value copy through its three stages. RequestShow places it, gives it
 * an animator controller and schedules the start trigger and the number; RequestShare reveals a
 * copy that was shown without its foreground; OnFlyComplete hides the number and fades the rest.
 * The movement between cells is not done in these methods. Delayed calls and fades are all
 * targeted at the view, which lets OnDestroy cancel them together.
 */
#include "slot/games/NorvessaWater/LinkSingleC3ShareView.h"

#include "core/extensions/CustomStringExtension.h"
#include "engine/anim/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace Korvane::Slot::Norvessa_Water {
namespace {

// A short wait, so that "C3Start" is set after RequestShow has assigned the controller and called
// Show().
constexpr float kTriggerDelay = 0.01f;
const engine::Color kOpaque{1, 1, 1, 1};
// The same white as kOpaque with zero alpha, so the fade changes only transparency and not the
// tint.
const engine::Color kClear{1, 1, 1, 0};

}  // namespace
}  // namespace Korvane::Slot::Norvessa_Water

namespace {

namespace Water = Korvane::Slot::Norvessa_Water;

}  // namespace

namespace Korvane::Slot::Norvessa_Water {

// Works because every tween and delayed call in this class names this view as its target. A new
// one added without SetTarget(this) would not be stopped here.
void LinkSingleC3ShareView::OnDestroy() { engine::Tweens::Kill(this); }

void LinkSingleC3ShareView::SetEmission(float rate) {
    if (c3FX) c3FX->emission.rateOverTime = rate;
}

// Several copies can start on one cell, but only the first shows its foreground and emits
// particles. The others stay without both until RequestShare. The colour is reset to opaque
// because an earlier OnFlyComplete leaves it transparent.
void LinkSingleC3ShareView::RequestShow(engine::Vector2 showPos,
                                        const std::shared_ptr<engine::RuntimeAnimatorController>& controller,
                                        int64_t linkNumText, bool isFirstSymbol) {
    if (foreground) {
        foreground->SetEnabled(isFirstSymbol);
        foreground->color = kOpaque;
    }
    SetEmission(isFirstSymbol ? maxParicleEmission : 0);
    transform()->SetPosition(engine::Vector3(showPos.x, showPos.y, 0));
    // The number stays hidden until the delayed SetLinkNum call below, so a value from an earlier
    // use does not flash up.
    if (linkNum) linkNum->gameObject()->SetActive(false);
    // The trigger below goes to the animator itself, so it takes the controller now, not at a play.
    SetRuntimeAnimatorController(controller);
    if (engine::Animator* anim = animator()) anim->SetRuntimeAnimatorController(controller);
    engine::Tweens::DelayedCall(kTriggerDelay, engine::WeakBind(this,
                                                                [](LinkSingleC3ShareView& view) {
                                                                    if (view.animator())
                                                                        view.animator()->SetTrigger("C3Start");
                                                                }))
        .SetTarget(this);
    // The value is captured by copy, and the weak binding guards against the view being gone when
    // showNumberDelay has passed.
    engine::Tweens::DelayedCall(
        showNumberDelay,
        engine::WeakBind(this, [linkNumText](LinkSingleC3ShareView& view) { view.SetLinkNum(linkNumText); }))
        .SetTarget(this);
    Show();
}

void LinkSingleC3ShareView::RequestShare() {
    if (foreground) foreground->SetEnabled(true);
    SetEmission(maxParicleEmission);
}

// A negative value means that there is no number to show: the label is hidden and its old text is
// left alone. Zero counts as a value and is shown.
void LinkSingleC3ShareView::SetLinkNum(int64_t linkNumText) {
    if (!linkNum) return;
    if (linkNumText >= 0) {
        std::string text = CustomStringExtension::ToShorter(linkNumText, true, 2);
        // The cast to unsigned char is required, because std::toupper has undefined behaviour for
        // negative char values other than EOF.
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        linkNum->text = text;
    }
    linkNum->gameObject()->SetActive(linkNumText >= 0);
}

// Two fades run side by side for flyCompleteAlphaDelay, one on the foreground's alpha and one on
// the emission rate. The object itself is not deactivated here.
void LinkSingleC3ShareView::OnFlyComplete() {
    if (linkNum) linkNum->gameObject()->SetActive(false);
    engine::Ref<LinkSingleC3ShareView> self(this);
    if (foreground)
        engine::Tweens::To([self] { return self && self->foreground ? self->foreground->color : kClear; },
                           [self](const engine::Color& color) {
                               if (self && self->foreground) self->foreground->color = color;
                           },
                           kClear, flyCompleteAlphaDelay)
            .SetTarget(this);
    // The starting rate is kept as a fallback, so the getter still has something to return if the
    // particle system goes away during the fade.
    const float from = c3FX ? c3FX->emission.rateOverTime : 0;
    engine::Tweens::To([self, from] { return self && self->c3FX ? self->c3FX->emission.rateOverTime : from; },
                       [self](const float& rate) {
                           if (self) self->SetEmission(rate);
                       },
                       0.0f, flyCompleteAlphaDelay)
        .SetTarget(this);
}

}  // namespace Korvane::Slot::Norvessa_Water

ENGINE_TYPE(Korvane::Slot::Norvessa_Water::LinkSingleC3ShareView, "Korvane.Slot.Norvessa_Water.LinkSingleC3ShareView") {
    using V = Water::LinkSingleC3ShareView;
    type.Base<Korvane::Slot::SymbolView>()
        .Field("linkNum", &V::linkNum)
        .Field("c3FX", &V::c3FX)
        .Field("maxParicleEmission", &V::maxParicleEmission)
        .Field("showNumberDelay", &V::showNumberDelay)
        .Field("flyCompleteAlphaDelay", &V::flyCompleteAlphaDelay);
}
