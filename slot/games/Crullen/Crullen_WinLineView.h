#pragma once

#include "slot/framework/ui/IConsoleLines.h"
#include "slot/framework/win/WinLineView.h"
#include "slot/framework/winmodel/WinInfo.h"

#include <string>
#include <vector>

namespace Korvane::Slot::Crullen {

// Presents a trigger along its scatter lines: the lines drawn with framed cells, the first line's
// win with its credit and the alarm, all taken away after the scatter animation.
class Crullen_WinLineView : public WinLineView, public IConsoleLines {
public:
    std::vector<WinInfo> scatterWinInfos;  // the lines being shown; empty between triggers

    Crullen_WinLineView() = default;
    Crullen_WinLineView(const Crullen_WinLineView&) = default;

    void TriggerScatter(const std::vector<WinInfo>& lines);
    void ShowLine(const std::vector<WinInfo>& lines, bool showLineNumber);
    void HideLine(const std::vector<WinInfo>& lines);
    void TriggerScatterComplete() override;

    // "scatter lines: line 1, line 4 through the 3 scatters, paying 50" while a trigger shows.
    void AppendConsoleLines(std::vector<std::string>& lines) const override;
};

}  // namespace Korvane::Slot::Crullen
