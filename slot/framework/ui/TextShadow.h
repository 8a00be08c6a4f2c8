#pragma once

#include "engine/object/Ref.h"
#include "engine/render/TextMesh.h"
#include "slot/framework/ui/IBoardLabel.h"

#include <string>

namespace Korvane::Slot {

// A board label in the world drawn twice, over a shadow copy of itself.
class TextShadow : public IBoardLabel {
public:
    engine::Ref<engine::TextMesh> frontLabel;
    engine::Ref<engine::TextMesh> shadowLabel;

    TextShadow() = default;
    TextShadow(const TextShadow&) = default;

    void Settext(const std::string& value) override {
        if (frontLabel) frontLabel->text = value;
        if (shadowLabel) shadowLabel->text = value;
    }
    std::string text() const override { return frontLabel ? frontLabel->text : std::string(); }
};

}  // namespace Korvane::Slot
