#pragma once

#include "engine/object/Behaviour.h"

namespace Drevon::YorrikUtils::Components {

// Placed in scenes; it has no behaviour at run time.
class EditorMouseCorrector : public engine::Behaviour {
public:
    EditorMouseCorrector() = default;
    EditorMouseCorrector(const EditorMouseCorrector& other) = default;
};

}  // namespace Drevon::YorrikUtils::Components
