#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Vector.h"
#include "engine/ui/Text.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/IConsoleLines.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Ellowyn {

class RoundInfoMediator;

// The free game's board: the rounds left in the stage, its odds and the rounds collected for the
// next stage; a stage change counts the collected rounds in and doubles the odds.
class RoundInfoView : public engine::Behaviour, public IView, public IConsoleLines {
public:
    static constexpr const char* SOUND_X2 = "Sound_FreeUpFeature_Level02";
    static constexpr const char* SOUND_X4 = "Sound_FreeUpFeature_Level03";
    static constexpr const char* SOUND_X8 = "Sound_FreeUpFeature_Level04";
    static constexpr const char* SOUND_X16 = "Sound_FreeUpFeature_Level05";
    static constexpr const char* SOUND_CHANGE_TO_NEXT_STAGE = "Sound_FreeAdd";
    static constexpr const char* STAGE_CHANGE_ANIMATION = "FreeGame_FeatureAdd";
    static constexpr int32_t kLastOdds = 16;

    std::shared_ptr<RoundInfoMediator> mediator;  // injected
    std::shared_ptr<SoundService> soundService;   // injected
    engine::Ref<SymbolView> symbolView;
    engine::Ref<engine::Text> odds;
    engine::Ref<engine::Text> remainRound;
    engine::Ref<engine::Text> nextStageRound;
    engine::Ref<engine::Text> nextStageRoundText;
    engine::Ref<engine::Text> lastStageText;
    engine::Vector2 nextRoundBigScale{1.3f, 1.3f};
    float nextRoundTimeBecomeBig = 0.15f;
    float nextRoundTimeBecomeSmall = 0.15f;
    float delayTriggerChangeRoundAnimationTime = 0.3f;
    float animationDelayForRemain = 0.5f;
    float animationDelayForOdds = 0.5f;
    int32_t nowOdds = 1;

    RoundInfoView() = default;
    RoundInfoView(const RoundInfoView&) = default;

    void SetRemainRound(int32_t value);
    void SetOdds(int32_t value);
    void SetNextStageRound(int32_t value, bool isAnimation);
    void PlayPlusToRemainAnimation(int32_t remain, int32_t nextOdds);
    std::string GetOddsSound() const;
    void ResetLastRoundObject();
    // The stage's odds and the rounds collected so far at once, as a resumed free game shows them;
    // the last stage (16X) with its caption.
    void ShowStage(int32_t stageOdds, int32_t collected);
    // Called by the stage-change clip's events.
    void DisableNextStageRoundByAnimation();
    void ChangeTextToFinalRoundByAnimation();
    void OnAnimationOddsZoomCompleted();

    // "free game: 12 rounds left at 2X, 3 collected for the next stage".
    void AppendConsoleLines(std::vector<std::string>& lines) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FinishChange();

    bool changing_ = false;  // a stage change is under way and its end not yet reported
    bool oddsShown_ = false;
    bool clipEnded_ = false;
};

}  // namespace Korvane::Slot::Ellowyn
