#pragma once

#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Color.h"
#include "engine/runtime/Vector.h"
#include "slot/framework/ui/FreeBoardView.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Quastel {

// The free-game boards; the board that announces added free spins starts small at the door that
// has just filled and flies from there to its place.
class FreeBoardView_Quastel : public FreeBoardView {
public:
    std::vector<engine::Vector2> doorPos;  // per door, found once in the scene
    engine::Vector2 startScale{0.3f, 0.3f};
    float duration = 0.42f;
    engine::Ref<engine::SpriteRenderer> retriggerLight;
    engine::Color startColor = engine::Color::white();
    engine::Color endColor = engine::Color::white();

    FreeBoardView_Quastel() = default;
    FreeBoardView_Quastel(const FreeBoardView_Quastel&) = default;

    void GetDoorPosition();
    void ShowRetriggerBoard_Quastel(int32_t featureSymbolCount, const std::string& boardLabel,
                                    const std::shared_ptr<engine::Sprite>& background);
};

}  // namespace Korvane::Slot::Quastel
