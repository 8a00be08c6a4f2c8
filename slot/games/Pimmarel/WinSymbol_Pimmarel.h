#pragma once

#include "slot/framework/win/WinSymbolView.h"

#include <cstdint>
#include <vector>

namespace Korvane::Slot::Pimmarel {

// A winning cell that draws chosen symbols above their neighbours while it shows them.
class WinSymbol_Pimmarel : public WinSymbolView {
public:
    struct Setting {
        int32_t symbolID = 0;
        int32_t addCount = 0;  // how far the drawing order rises
    };

    std::vector<Setting> showWinSetting;
    int32_t lastOrder = -1;  // the base order saved before a raise; -1 when none is

    WinSymbol_Pimmarel() = default;
    WinSymbol_Pimmarel(const WinSymbol_Pimmarel&) = default;

    void SetSymbolID(int32_t id) override;
};

}  // namespace Korvane::Slot::Pimmarel
