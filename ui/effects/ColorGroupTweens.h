#pragma once

#include "engine/object/Ref.h"
#include "engine/runtime/Color.h"
#include "engine/tween/Tweens.h"

#include <functional>
#include <vector>

// The shared body of the colour groups: one sequence joining a tween per member, killed without
// completing when the next one starts.
namespace ColorGroupTweens {

// `get` and `set` read and write a member's colour.
template <class T, class Get, class Set>
engine::Sequence Run(engine::Sequence& running, const std::vector<engine::Ref<T>>& members, Get get, Set set,
                     std::function<engine::Color(engine::Color)> endFor, float duration,
                     std::function<void()> callback) {
    if (running) running.Kill(false);
    running = engine::Tweens::Sequence();
    for (const engine::Ref<T>& member : members) {
        if (!member) continue;
        engine::Ref<T> target = member;
        running.Join(engine::Tweens::To([target, get] { return target ? get(*target) : engine::Color(); },
                                        [target, set](const engine::Color& value) {
                                            if (T* live = target.Get()) set(*live, value);
                                        },
                                        endFor(get(*member)), duration));
    }
    if (callback) running.OnComplete(std::move(callback));
    return running;
}

}  // namespace ColorGroupTweens
