#pragma once

#include "engine/runtime/Vector.h"
#include "slot/framework/bases/IProxy.h"
#include "slot/framework/winmodel/WinParseData.h"
#include "slot/framework/winmodel/WinScatterInfo.h"

#include <cstdint>
#include <optional>

namespace Korvane::Slot {

// The wins and the feature trigger of the result being shown. The parsers fill it when a result
// arrives; the win display, the big-win count-up and the credit bar read it.
class WinProxy : public IProxy {
public:
    bool haveWin = false;                      // parsers only ever set it; Clear takes it back
    std::optional<WinParseData> winParseData;  // none before the first parse and after a clear
    engine::Vector2 winSymbolChangePos;
    int32_t curWinInfoIndex = 0;  // the win the display cycles through, -1 for none
    std::optional<WinScatterInfo> scatterInfo;

    void Clear();
};

}  // namespace Korvane::Slot
