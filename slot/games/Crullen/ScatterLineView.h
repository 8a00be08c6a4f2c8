#pragma once

#include "slot/framework/ui/IConsoleLines.h"
#include "slot/framework/win/WinLineView.h"
#include "slot/framework/win/WinViewMediator.h"
#include "slot/games/Crullen/FeatureProxy.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Crullen {

class Crullen_WinViewMediator;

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

class Crullen_WinViewMediator : public WinViewMediator {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    engine::Ref<Crullen_WinLineView> lineView;

    void Register(IView* view) override;
    void Deregister(IView* view) override;
    // The scene's own scatter lines; a trigger no payline passes through shows its plain scatter win.
    void OnScatterTrigger() override;
};

}  // namespace Korvane::Slot::Crullen
