#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "slot/framework/ui/UIView.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Korvane::Slot {

class FreeRoundInfoViewMediator;

// The free-round counter of the bar (spin 3 of 10), the label that replaces the free-game caption
// once no more retriggers can come, the Link scene's respin caption and the score-times label.
class FreeRoundInfoView : public UIView {
public:
    static constexpr const char* respinLangKey = "FEATURE_RESPIN";

    std::shared_ptr<FreeRoundInfoViewMediator> mediator;  // injected
    engine::Ref<engine::Text> freeSpinTimesLabel;         // the spin running
    engine::Ref<engine::Text> freeSpinTotalTimesLabel;    // the spins in all
    engine::Ref<engine::Text> respinLabel;                // optional
    engine::Ref<engine::GameObject> freeSpinTimesGroup;
    engine::Ref<engine::GameObject> maxSpinGroup;
    engine::Ref<engine::GameObject> repinGroup;  // optional
    engine::Ref<engine::GameObject> scoreTimesLabel;
    engine::Ref<engine::GameObject> freeGameText;
    engine::Tween totalEffectTweener;  // the count of the total under way
    float freeTimesAddDuration = 2;

    FreeRoundInfoView() = default;
    FreeRoundInfoView(const FreeRoundInfoView&) = default;

    void ProcessBaseSceneUI(GameState state) override;
    void ProcessFreeSceneUI(GameState state) override;
    void ProcessLinkSceneUI(GameState state) override;

    void SetFreeSpinTimes(int32_t times, int32_t totalTimes);
    void SetRespinText(const std::string& text);
    void ToggleFreeSpinTimeGroup(bool on);
    void ToggleRespinGroup(bool on);
    void ToggleScoreTime(bool on);
    void ToggleMaxTrigger(bool on);
    // Counts the shown total up to the target; the spin number stays.
    void AddTotalTimes(int32_t targetTotalRound);
    void KillTween();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowScene(bool counter, bool respin);
};

}  // namespace Korvane::Slot
