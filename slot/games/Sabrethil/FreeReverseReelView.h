#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/ui/IConsoleLines.h"
#include "slot/games/Sabrethil/CustomSingleReelView.h"
#include "slot/games/Sabrethil/FreeSingleReverseReelView.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Sabrethil {

class FreeReverseReelViewMediator;

// Turns the free game's reels upside down or back, and flags their columns to roll reversed.
class FreeReverseReelView : public engine::Behaviour, public IView, public IConsoleLines {
public:
    static constexpr float kShiftX = 2.37f;
    static constexpr float kShiftY = 6.9f;
    // The column's cells whose pictures trade places when it turns: the window shows the same.
    static constexpr int32_t kSwappedCells[2][2] = {{1, 3}, {0, 4}};
    static constexpr int32_t kWildOrderRaise = 5;

    std::shared_ptr<FreeReverseReelViewMediator> mediator;  // injected
    std::vector<engine::Ref<CustomSingleReelView>> singleReelView;
    std::vector<engine::Ref<FreeSingleReverseReelView>> freeSingleReverseReelView;
    std::vector<bool> isReverse;  // per reel: turned now

    FreeReverseReelView() = default;
    FreeReverseReelView(const FreeReverseReelView&) = default;

    void OnReelViewReverse(int32_t index);
    void OnReelViewPositive(int32_t index);
    void OnReverseViewReset();
    int32_t ReelCount() const { return static_cast<int32_t>(isReverse.size()); }

    // "reels: 2 and 4 run reversed" or "reels: every reel runs forward".
    void AppendConsoleLines(std::vector<std::string>& lines) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Known(int32_t index) const;
    void SwapPictures(int32_t index);
    void Turn(int32_t index, float angle, float dx, float dy);
};

}  // namespace Korvane::Slot::Sabrethil
