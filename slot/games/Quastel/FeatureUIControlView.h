#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Vector.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/framework/reels/SymbolViewInfo.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/IConsoleLines.h"
#include "slot/games/Quastel/FeatureDoorView.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Quastel {

class FeatureUIControlMediator;

// The five doors beside the reels: it lights the C2 cells of the last reel, flies their balls into
// the doors, and opens, shines and shakes a door that fills.
class FeatureUIControlView : public engine::Behaviour, public IView, public IConsoleLines {
public:
    using Callback = std::function<void()>;
    static constexpr const char* ANIMATION_FEATURE_SHOW_UP = "FeatureShowUp";
    static constexpr const char* FLY_BALL_LIGHT_ANIMATION = "SwapSymbol_C2Shine";
    static constexpr const char* BGM_BACKGROUND_2 = "Sound_FreeBackground_02";
    static constexpr const char* SOUND_C2_COLLECT = "Sound_C2Collect";
    static constexpr const char* SOUND_C2_COLLECTING = "Sound_C2CollectingLv{0}";
    static constexpr const char* SOUND_ADD_FREE_SPINS = "Sound_AddFreeSpins";
    static constexpr const char* SOUND_ADD_FREE_SPINS_MAX = "Sound_AddFreeSpinsMax";

    std::shared_ptr<FeatureUIControlMediator> mediator;  // injected
    std::shared_ptr<SoundService> soundService;          // injected
    engine::Ref<SymbolView> particleDoor;
    int32_t saveFeatureSymbolCount = 0;
    engine::Ref<engine::GameObject> featureGroup;
    std::vector<engine::Ref<FeatureDoorView>> featureDoorView;  // in filling order
    std::vector<engine::Ref<SymbolView>> doorShine;             // the M symbol behind each door
    engine::Ref<SymbolView> flyBallTemplate;
    engine::Ref<SymbolView> flyBallLightTemplate;
    std::vector<engine::Ref<SymbolView>> flyBall;       // by the last reel's row they serve
    std::vector<engine::Ref<SymbolView>> flyBallLight;  // by row
    std::vector<std::vector<engine::Vector3>> ReelPosition;
    bool isFlyEnd = false;
    float ballLightTime = 1;
    float delayBetweenBalls = 0.2f;
    float retriggerWaitTime = 0.3f;
    float shakeTime = 0.5f;
    engine::Vector2 shakeStr{0.1f, 0.1f};
    int32_t shakeVibrato = 10;

    FeatureUIControlView() = default;
    FeatureUIControlView(const FeatureUIControlView&) = default;

    void SetReelPosition(const std::vector<std::vector<SymbolViewInfo>>& cells);
    void DoPartileDoor();
    // The collection of a spin: `rows` of the last reel that show C2, the counts of its record.
    // Each runs to its end even when the rows are fewer than the balls counted.
    engine::Coroutine DoFeatureLight(std::deque<int32_t> rows, int32_t featureSymbolCount,
                                     int32_t addFeatureSymbolCount, Callback callback);
    engine::Coroutine SendFeatureBallFly(std::deque<int32_t> rows, int32_t featureSymbolCount,
                                         int32_t addFeatureSymbolCount);
    engine::Coroutine CheckDoorEvent(int32_t featureSymbolCount, int32_t addFeatureSymbolCount);
    // Lights the door that has just filled, `doorNumber` from 0.
    void SendBallLightEvent(int32_t doorNumber);
    void DoDoorShine(int32_t doorNumber, int32_t changeSymbolID);
    void DoDoorShake(int32_t doorNumber);
    // The panel as the rounds before left it, without replaying them: `balls` in their slots and,
    // door by door, the M symbol behind each filled door shown open. The opening the panel comes
    // into view with belongs to the free game's start, so the panel shows at once.
    void RestoreCollection(int32_t balls, const std::vector<int32_t>& doorSymbols);
    static std::string GetDoorAnimationName(int32_t changeSymbolID);
    // The balls that a spin's record and screen let fly: its added balls, no more than its rows.
    static int32_t BallsToFly(const std::deque<int32_t>& rows, int32_t addFeatureSymbolCount);

    void AppendConsoleLines(std::vector<std::string>& lines) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Coroutine CheckShakeEventTime(int32_t doorNumber);
    engine::Ref<FeatureDoorView> Door(int32_t doorNumber) const;
    engine::Ref<SymbolView> Shine(int32_t doorNumber) const;
    bool HasCell(int32_t reel, int32_t row) const;
    void PlayFX(const std::string& name);

    std::vector<int32_t> doorSymbols_;  // per door: the M symbol its opening showed, 0 before
};

}  // namespace Korvane::Slot::Quastel
