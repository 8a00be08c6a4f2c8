#pragma once

#include "slot/framework/win/WinSymbolView.h"

#include <cstdint>

namespace Korvane::Slot::Ilvanta {

// Ilvanta's win cell: a scatter draws above the neighbouring wins while it holds the cell.
class WinSymbol_200004 : public WinSymbolView {
public:
    int32_t scatterPlusOrder = 100;
    int32_t scatterID = 1;
    int32_t lastOrder = -1;  // the foreground's order before the raise; -1 while not raised

    WinSymbol_200004() = default;
    WinSymbol_200004(const WinSymbol_200004&) = default;

    void SetSymbolID(int32_t id) override;

private:
    bool Raised() const;
};

}  // namespace Korvane::Slot::Ilvanta
