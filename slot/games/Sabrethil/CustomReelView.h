#pragma once

#include "engine/anim/AnimationCurve.h"
#include "slot/framework/reels/ReelView.h"
#include "slot/games/Sabrethil/FreeEffectLevelContainer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Korvane::Slot::Sabrethil {

class CustomSingleReelView;

// Sabrethil's reel set: the framework's reels, whose columns may run reversed, started one a frame
// at the least, with a rolling sound by the free game's effect level beside the numbered one.
class CustomReelView : public ReelView {
public:
    std::optional<engine::AnimationCurve> reverseCurve;
    float reverseCurveTime = 0.25f;
    std::shared_ptr<FreeEffectLevelContainer> levelContainer;
    std::string custom_ReelRollingSound = "Sound_FreeReelSpin01";
    std::string ReelRollingSound_01 = "Sound_FreeReelSpin01";
    std::string ReelRollingSound_02 = "Sound_FreeReelSpin02";
    std::string ReelRollingSound_03 = "Sound_FreeReelSpin03";

    CustomReelView() = default;
    CustomReelView(const CustomReelView&) = default;

    // The rolling sound of the effect level of free spin `roundNumber`.
    void RollingSoundSetting(int32_t roundNumber);
    void StopCustomRollingSound();
    CustomSingleReelView* CustomColumn(int32_t index) const;

    void DoSpin() override;
    void ProcessEmgStop() override;
    // A reversed column hides and shows by the row its window shows there.
    void OnHideSymbol(engine::Vector2 changePos) override;
    void OnShowSymbol(engine::Vector2 changePos) override;

protected:
    void Awake() override;
    bool WaitsBeforeEachColumn() const override { return true; }
};

}  // namespace Korvane::Slot::Sabrethil
