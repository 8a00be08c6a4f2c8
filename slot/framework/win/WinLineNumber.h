#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Color.h"

#include <cstdint>
#include <string>

namespace Korvane::Slot {

// The number badge of one pay line: the badge sprite on its own object and the digit drawn by
// its first child, one order above.
class WinLineNumber : public engine::Behaviour {
public:
    WinLineNumber() = default;
    WinLineNumber(const WinLineNumber&) = default;

    engine::SpriteRenderer* lineCube();
    engine::Renderer* lineNumber();
    void Show();
    void Hide();
    void SetSortLayer(const std::string& layer);
    void SetSortOrder(int32_t order);
    void SetColor(engine::Color color);

private:
    engine::Ref<engine::SpriteRenderer> _lineCube;
    engine::Ref<engine::Renderer> _lineNumber;
};

}  // namespace Korvane::Slot
