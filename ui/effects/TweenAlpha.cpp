/*
 * Collects the active images below the object once, at start, and gives each its own tween from
 * its current alpha to the target. Images added later are not picked up.
 */
#include "ui/effects/TweenAlpha.h"

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Color.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

using engine::Color;
using engine::Ref;
using engine::Tweens;

ENGINE_TYPE(TweenAlpha, "TweenAlpha") {
    type.Base<engine::Behaviour>()
        .Field("EndAlphaValue", &TweenAlpha::EndAlphaValue)
        .Field("loopCount", &TweenAlpha::loopCount)
        .Field("duration", &TweenAlpha::duration);
}

void TweenAlpha::Start() {
    for (engine::Image* image : gameObject()->GetComponentsInChildren<engine::Image>(false)) {
        // The tween may outlive the image, so both lambdas hold a Ref and test it: a destroyed
        // image reads as 0 and writes to it are dropped.
        Ref<engine::Image> ref(image);
        Tweens::To([ref] { return ref ? ref->color().a : 0.0f; },
                   [ref](float a) {
                       if (engine::Image* live = ref.Get()) {
                           Color c = live->color();
                           c.a = a;
                           live->SetColor(c);
                       }
                   },
                   EndAlphaValue, duration)
            .SetLoops(loopCount, loopType);
    }
}
