#pragma once

#include "engine/object/Component.h"

namespace engine {

// What a touch lands on in the world. Held as its enabled flag: a disabled collider takes no
// touch and blocks nothing.
class Collider : public Component {
public:
    Collider() = default;
    Collider(const Collider&) = default;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }

private:
    bool enabled_ = true;
};

}  // namespace engine
