#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Color.h"
#include "engine/runtime/Vector.h"
#include "slot/framework/win/WinLine.h"
#include "slot/framework/win/WinLineNumber.h"
#include "ui/effects/SpriteMaskingPart.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot {

// The drawn pay lines with their number badges, and a ring of masks that keeps a shown line
// from being drawn over the winning symbols. Line i and badge i follow the hierarchy order of
// the line renderers and badges below the group, which must be the pay-line order.
class WinLineGroup : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteMask> spriteMask;
    std::shared_ptr<engine::Texture2D> lineTextures;
    std::shared_ptr<engine::Texture2D> lineAlphaBlended;  // optional
    std::vector<engine::Color> lineColors;
    std::vector<engine::Ref<WinLineNumber>> lineNumbers;
    engine::Ref<SpriteMaskingPart> lineMaskPrefab;
    std::vector<engine::Ref<SpriteMaskingPart>> lineMasks;
    std::vector<engine::Ref<WinLine>> winLines;
    int32_t maxLineMaskCount = 5;
    int32_t curUseIndex = 0;
    std::string defaultLayer = "Game6";

    WinLineGroup() = default;
    WinLineGroup(const WinLineGroup& other);

    void RefreshLineTex();
    // Places the next mask of the ring, reusing the oldest once all are placed.
    void SetLineMask(engine::Vector3 symbolPos);
    void Clear();
    void HideLine(int32_t lineIndex);
    void ShowLine(int32_t lineIndex, bool showLineNumber);
    engine::Color GetLineColor(int32_t lineIndex);

protected:
    void Awake() override;
    void Start() override;

private:
    WinLine* LineAt(int32_t lineIndex);
    WinLineNumber* NumberAt(int32_t lineIndex);
};

}  // namespace Korvane::Slot
