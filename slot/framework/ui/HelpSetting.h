#pragma once

#include "core/ISetting.h"
#include "engine/runtime/Color.h"

#include <memory>

namespace Korvane::Slot {

// The help screen's colours; the defaults are the standard skin's.
class HelpColorSetting {
public:
    engine::Color titleColor = Byte(250, 238, 162, 255);
    engine::Color titleOutlineSetting = Byte(0, 0, 0, 128);
    engine::Color titleShadowSetting = Byte(0, 0, 0, 0);
    engine::Color validValueColor = Byte(255, 255, 255, 255);
    engine::Color invalidValueColor = Byte(75, 82, 186, 255);
    engine::Color firstTextColor = Byte(232, 225, 144, 225);
    engine::Color otherTextColor = Byte(179, 184, 255, 255);
    engine::Color railingColor = Byte(30, 28, 78, 255);

    virtual ~HelpColorSetting() = default;
    virtual std::shared_ptr<HelpColorSetting> Clone() const { return std::make_shared<HelpColorSetting>(*this); }

    static constexpr engine::Color Byte(int r, int g, int b, int a) {
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
                static_cast<float>(a) / 255.0f};
    }
};

class HelpTextSetting {
public:
    float letterSpacing = 10;  // of the machine-info line

    virtual ~HelpTextSetting() = default;
    virtual std::shared_ptr<HelpTextSetting> Clone() const { return std::make_shared<HelpTextSetting>(*this); }
};

// A game's look of the help screen.
class HelpSetting : public ISetting {
public:
    HelpColorSetting setting;
    HelpTextSetting textSetting;
};

}  // namespace Korvane::Slot
