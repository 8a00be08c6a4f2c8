#pragma once

#include "engine/object/Component.h"
#include "engine/runtime/Vector.h"

namespace engine {

// What a touch lands on in the world, and what a ray cast meets. A disabled collider takes no
// touch and blocks nothing. Its shape is a box of `size` around `center` in its object's local
// space; a zero size (the default) takes touches but gives a ray nothing to hit.
class Collider : public Component {
public:
    Vector3 center;
    Vector3 size;

    Collider() = default;
    Collider(const Collider&) = default;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }

private:
    bool enabled_ = true;
};

}  // namespace engine
