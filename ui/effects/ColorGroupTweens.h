#pragma once

#include "engine/object/Ref.h"
#include "engine/runtime/Color.h"
#include "engine/tween/Tweens.h"

#include <functional>
#include <vector>

// The shared body of the colour groups' tweens: a colour tween per live member, joined to the
// group's one sequence.
namespace ColorGroupTweens {

// `get` and `set` read and write a member's colour; `endFor` gives its end colour from its start.
template <class T, class Get, class Set>
void Join(engine::Sequence& sequence, const std::vector<engine::Ref<T>>& members, Get get, Set set,
          const std::function<engine::Color(engine::Color)>& endFor, float duration) {
    for (const engine::Ref<T>& member : members) {
        if (!member) continue;
        engine::Ref<T> target = member;
        sequence.Join(engine::Tweens::To([target, get] { return target ? get(*target) : engine::Color(); },
                                         [target, set](const engine::Color& value) {
                                             if (T* live = target.Get()) set(*live, value);
                                         },
                                         endFor(get(*member)), duration));
    }
}

}  // namespace ColorGroupTweens
