#pragma once

#include "bingo/common/SymbolButton.h"
#include "engine/render/Material.h"

#include <memory>

namespace Korvane::Bingo::Common {

// One of a group of mutually exclusive options. A click reports the toggle's own message object;
// the controller's "Toggle" broadcast then selects exactly one toggle of the group.
class ToggleButton : public SymbolButton {
public:
    int32_t groupID = 0;
    std::shared_ptr<engine::Material> mouseDownMat;
    std::shared_ptr<ToggleButtonMessageStruct> msg;

    ToggleButton() = default;
    ToggleButton(const ToggleButton& other)
        : SymbolButton(other), groupID(other.groupID), mouseDownMat(other.mouseDownMat) {}

    void OnMouseDown() override {}
    void OnMouseExit() override {}
    void OnMouseUpAsButton() override;
    void Toggle(const std::shared_ptr<ToggleButtonMessageStruct>& m);

protected:
    void SetUp() override;
    void Start() override;
    void OnDestroy() override { NormalLook(); }
};

}  // namespace Korvane::Bingo::Common
