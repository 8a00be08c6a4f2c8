#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "slot/framework/autoplay/AutoPlayButtonViewMediator.h"
#include "slot/framework/autoplay/AutoPlayOptionInfo.h"
#include "slot/framework/ui/UIView.h"

#include <cstdint>
#include <memory>

namespace Korvane::Slot {

// The auto-play button: opens the panel, turns into a cancel button while a series runs, and
// counts the series down in each base-game Prespin.
class AutoPlayButtonView : public UIView {
public:
    static constexpr const char* kEndless = "<size=30>\u221e";

    engine::Ref<engine::Text> autoplayCounterLabel;
    engine::Ref<engine::GameObject> autoplayButtonGroup;  // both buttons and the counter
    engine::Ref<engine::Button> autoplayButton;
    engine::Ref<engine::Button> autoplayCancelButton;
    std::shared_ptr<AutoPlayButtonViewMediator> mediator;  // injected
    bool disableOptionPanel = false;                       // a base-game win is shown: a press skips it instead
    AutoPlayOptionInfo* optionInfo = nullptr;              // the model's record
    engine::Ref<engine::Image> cover;                      // drawn over the button while it is disabled
    bool isAutoPlaying = false;

    AutoPlayButtonView() = default;
    AutoPlayButtonView(const AutoPlayButtonView&) = default;

    int32_t autoPlayRemainTimes() const { return autoPlayRemainTimes_; }

    void ProcessBaseSceneUI(GameState state) override;
    void ProcessFreeSceneUI(GameState state) override;
    void ProcessLinkSceneUI(GameState state) override;

    void Setup(AutoPlayOptionInfo* info) { optionInfo = info; }
    void ToggleAutoPlayGroup(bool active);
    void ToggleAutoPlayButton(bool active);
    // A negative count never reaches 0: the series runs until another rule stops it.
    void UpdateAutoPlayCount(int32_t count);
    void ToggleAutoPlayState(bool active);
    void SetAutoButtonColor(bool disabled);
    void AddOneRoundAutoTimes();

    void OnAutoPlayClick();
    void OnAutoPlayCancelClick();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ProcessFeatureSceneUI(GameState state);

    int32_t autoPlayRemainTimes_ = 0;
};

}  // namespace Korvane::Slot
