#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "slot/framework/autoplay/AutoPlayButtonViewMediator.h"
#include "slot/framework/autoplay/AutoPlayOptionInfo.h"
#include "slot/framework/autoplay/BaseOptionModifyGroup.h"
#include "slot/framework/ui/UIView.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Korvane::Slot {

// The auto-play panel: start buttons with their counts, and the player's stop options, which a
// start copies into the model's record.
class AutoPlayOptionView : public UIView {
public:
    static constexpr float kStartDelay = 0.02f;

    engine::Ref<engine::GameObject> autoPlayPanel;
    engine::Ref<BaseOptionModifyGroup> speedUpToggleGroup;
    engine::Ref<BaseOptionModifyGroup> autoTimesToggleGroup;
    engine::Ref<BaseOptionModifyGroup> bigWinToggleGroup;  // stop on a win multiple of its amount
    engine::Ref<BaseOptionModifyGroup> creditLessToggleGroup;
    engine::Ref<BaseOptionModifyGroup> creditUnderToggleGroup;
    engine::Ref<BaseOptionModifyGroup> bonusToggleGroup;
    engine::Ref<BaseOptionModifyGroup> jpToggleGroup;
    AutoPlayOptionInfo* optionInfo = nullptr;              // the model's record
    std::shared_ptr<AutoPlayButtonViewMediator> mediator;  // injected
    float defaultCreditUnderLimitProp = 1.2f;
    float defaultCreditLessLimitProp = 0.8f;
    std::vector<engine::Ref<engine::GameObject>> autoTouch;  // one highlight per start button

    AutoPlayOptionView() = default;
    AutoPlayOptionView(const AutoPlayOptionView&) = default;

    void Setup(AutoPlayOptionInfo* info) { optionInfo = info; }
    void ToggleAutoPlayPanel(bool active);
    // Copies the options the player switched on, with their amounts, into the record.
    void UpdateAutoPlayState();

    void OnAutoplayClick(int32_t round);
    void OnAutoPlayEmgStop(int32_t round);
    void OnAutoTouch(int32_t pos);
    void OnCancelClick();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartSeries(int32_t round, bool emergencyStop);
    engine::Coroutine OnStartClick();
};

}  // namespace Korvane::Slot
