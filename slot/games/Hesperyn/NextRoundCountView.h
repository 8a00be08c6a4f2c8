#pragma once

#include "engine/anim/Animator.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Vector.h"
#include "engine/ui/Text.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/SymbolSettingCollection.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/IConsoleLines.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Hesperyn {

class NextRoundCountViewMediator;

// The spins collected for the next bout: a copy of each scatter that landed flies to the counter,
// shrinking on the way, and adds 1 as it arrives.
class NextRoundCountView : public engine::Behaviour, public IView, public IConsoleLines {
public:
    static constexpr int32_t kScatter = 1;

    std::shared_ptr<NextRoundCountViewMediator> mediator;  // injected
    std::shared_ptr<SoundService> soundService;            // injected
    engine::Ref<engine::Text> nextRoundLabel;
    engine::Ref<SymbolView> symbolView;  // the flying scatter's template
    std::deque<engine::Ref<SymbolView>> symbolViewPool;
    std::shared_ptr<SymbolSettingCollection> symbolSettingCollection;
    engine::Ref<engine::Transform> scatterFlyTargetPos;
    std::string scatterLayer = "Game7";
    int32_t scatterOrder = 100;
    float scatterFlyDuration = 0.5f;
    float scatterFlyInterval = 0.5f;
    engine::Vector3 scatterScaleTarget{0.45f, 0.45f, 0.45f};
    std::string collectSoundClipPrefix = "Sound_FreeCollectSpins0";
    engine::Ref<engine::Animator> extraRoundBoardAnimator;
    std::string collectTrigger = "collect";

    NextRoundCountView() = default;
    NextRoundCountView(const NextRoundCountView&) = default;

    int32_t nextRoundSpinTimes() const { return nextRoundSpinTimes_; }
    void SetnextRoundSpinTimes(int32_t value);
    // Starts the flights of `scatterPos`; the mediator hears when the last has arrived.
    void PlayScatterFly(const std::vector<engine::Vector2>& scatterPos);
    // The collect sound's number for an arrival at `count`: 1 for 0 and 1, 2 for 2 and 3 ... 5
    // for 8 and 9, again from 1 at 10.
    static int32_t CollectSoundNumber(int32_t count);

    // "next bout: 3 spins collected".
    void AppendConsoleLines(std::vector<std::string>& lines) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Coroutine PlayScatter(std::vector<engine::Vector2> scatterPos);
    SymbolView* GetSymbolView();
    void OnScatterArrived(SymbolView* scatter);
    void ReportFlightsEnd();

    int32_t nextRoundSpinTimes_ = 0;
    int32_t remaining_ = 0;  // flights started or to start whose scatter has not arrived
    engine::CoroutineHandle playing_;
};

}  // namespace Korvane::Slot::Hesperyn
