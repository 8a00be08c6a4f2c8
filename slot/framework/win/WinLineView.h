#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Color.h"
#include "slot/framework/win/WinFrame.h"
#include "slot/framework/win/WinLineGroup.h"
#include "slot/framework/win/WinView.h"

#include <cstdint>
#include <vector>

namespace Korvane::Slot {

// The win display of pay-line games: the show-all sweeps the winning lines one after another;
// the single-win cycle adds the win's line with its number, a frame around each winning cell in
// the line's colour and masks that keep the line off the winning symbols.
class WinLineView : public WinView {
public:
    std::vector<std::vector<engine::Ref<WinFrame>>> winFrames;  // [reel][row]
    engine::Ref<WinLineGroup> winLineGroup;
    engine::Ref<engine::Transform> winFrameRoot;
    engine::Ref<WinFrame> winFramePrefab;
    engine::Ref<WinLineGroup> winLinePrefab;
    float lineInterval = 0.032f;
    float delayComplete = 0.25f;
    engine::Color scatterColor = engine::Color(1, 0.9215686f, 0.0156863f, 1);  // wins without a line
    int32_t C1SymbolID = 1;                                                    // its cells get no frame

    WinLineView() = default;
    WinLineView(const WinLineView& other);

    void InitWinSymbol(const std::vector<std::vector<SymbolViewInfo>>& symbolView) override;
    void ShowAllWin(const WinParseData& winParseData, float winMultiple) override;
    void DoShowWinRecurring() override;
    void ClearLastWinInfo() override;
    void Clear() override;

    WinFrame* FrameAt(engine::Vector2 position) const;

protected:
    void Awake() override;

private:
    engine::Coroutine ShowAllLines(std::vector<int32_t> lines);
};

}  // namespace Korvane::Slot
