/*
 * Plays what happens to one cell when a fire wave reaches it. DoWave runs two independent chains:
 * the ball swells, holds and shrinks back, while the number swells, doubles at its largest and
 * then shrinks. Each later step starts from the completion or delay of the one before it. The
 * callbacks are bound weakly to the view and check their symbol again before touching it, since
 * either may be gone by then.
 */
#include "slot/games/NorvessaFire/LockSymbolView.h"

#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Korvane::Slot::Norvessa_Fire {

// With the default durations the ball takes 0.15 + 0 + 0.15 = 0.3 s and the number 0.12 + 0.05 +
// 0.1 = 0.27 s. A cell that is hidden or not taking part keeps its number and colour.
void LockSymbolView::DoWave() {
    if (!canWave || !isShowing) return;
    if (foreground) foreground->color = closeColor;
    if (linkGameSymbol) {
        engine::Transform* ball = linkGameSymbol->transform();
        const engine::Vector3 at = ball->localPosition();
        const engine::Vector2 size = reelSetting ? reelSetting->symbolSize : engine::Vector2();
        // Half of the extra size: at waveBallSize 1.2 this is 0.1, so a symbol 100 wide moves 10
        // left while it becomes 20 wider.
        const float grow = (waveBallSize - 1) * 0.5f;
        engine::TweenLocalMove(ball, engine::Vector3(at.x - grow * size.x, at.y + grow * size.y, 0),
                               waveBallGrowDuration);
        const auto shrinkBallLater = engine::WeakBind(this, [](LockSymbolView& view) {
            if (!view.linkGameSymbol) return;
            const auto shrink = engine::WeakBind(&view, [](LockSymbolView& grown) {
                if (!grown.linkGameSymbol) return;
                engine::Transform* shrinking = grown.linkGameSymbol->transform();
                engine::TweenScale(shrinking, 1.0f, grown.waveBallShrinkDuration);
                // The ball goes back to the local origin, not to the position read when the wave
                // began, so a wave that starts on a displaced ball still ends at the origin.
                engine::TweenLocalMove(shrinking, engine::Vector3(0, 0, 0), grown.waveBallShrinkDuration);
            });
            engine::Tweens::DelayedCall(view.waveBallBiggestDuration, shrink).SetTarget(&view);
        });
        engine::TweenScale(ball, waveBallSize, waveBallGrowDuration).OnComplete(shrinkBallLater);
    }
    // The number is read when this runs, not when the wave starts, so a change made during the
    // growth is doubled too: 5 becomes 10, and after a second wave 20.
    const auto doubled =
        engine::WeakBind(this, [](LockSymbolView& view) { view.SetLinkNum(view.currentNumber() * 2); });
    // Without a number object there is no growth to wait for, yet the value must still double.
    if (!linkNum) return doubled();
    // The doubling and the shrink each reach the symbol only while it lives.
    const auto shrinkNumberLater = engine::WeakBind(this, [](LockSymbolView& view) {
        if (!view.linkNum) return;
        const auto shrink = engine::WeakBind(&view, [](LockSymbolView& grown) {
            if (grown.linkNum) engine::TweenScale(grown.linkNum->transform(), 1.0f, grown.waveNumberShrinkDuration);
        });
        engine::Tweens::DelayedCall(view.waveNumberBiggestDuration, shrink).SetTarget(&view);
    });
    engine::TweenScale(linkNum->transform(), waveNumberSize, waveNumberGrowDuration)
        .OnComplete([doubled, shrinkNumberLater] {
            doubled();
            shrinkNumberLater();
        });
}

}  // namespace Korvane::Slot::Norvessa_Fire

namespace {
namespace Fire = Korvane::Slot::Norvessa_Fire;
}  // namespace

// These timings and sizes are registered by name; canWave is left out because it is state set
// during play.
ENGINE_TYPE(Korvane::Slot::Norvessa_Fire::LockSymbolView, "Korvane.Slot.Norvessa_Fire.LockSymbolView") {
    using V = Fire::LockSymbolView;
    type.Base<Korvane::Slot::LinkLockSymbolView>()
        .Field("waveBallGrowDuration", &V::waveBallGrowDuration)
        .Field("waveBallShrinkDuration", &V::waveBallShrinkDuration)
        .Field("waveBallBiggestDuration", &V::waveBallBiggestDuration)
        .Field("waveNumberGrowDuration", &V::waveNumberGrowDuration)
        .Field("waveNumberShrinkDuration", &V::waveNumberShrinkDuration)
        .Field("waveNumberBiggestDuration", &V::waveNumberBiggestDuration)
        .Field("waveBallSize", &V::waveBallSize)
        .Field("waveNumberSize", &V::waveNumberSize);
}
