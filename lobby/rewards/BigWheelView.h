#pragma once

#include "app/lobby/LobbyBarWidget.h"
#include "core/BaseEvent.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>
#include <vector>

// A big-wheel icon of the lobby bar: the wheel's state, the multiplier reached and the fill toward
// the next, advanced locally with each slot spin; it opens the panel by itself when the top
// multiplier is reached. The bottom-bar copy shows in the lobby, the top-bar copy in a slot game.
class BigWheelView : public LobbyBarWidget {
public:
    engine::Ref<engine::GameObject> root;
    std::vector<engine::Ref<engine::GameObject>> bigWheelStates;
    std::vector<engine::Ref<engine::Text>> wheelMultipleText;
    bool isDownBarUIObj = true;
    // What takes the taps: on the bottom-bar copy only.
    engine::Ref<engine::Image> buttonBoard;
    engine::Ref<engine::GameObject> iconBar;
    engine::Ref<engine::Slider> iconSlider;
    int32_t state = 0;
    bool isMultipleChange = false;
    int32_t lastMultipleIndex = -2;
    int32_t multipleIndex = -1;
    float betPercentage = 0;
    int32_t tempBetAmount = 0;
    int32_t tempNextTargetBetAmount = 0;
    float tempBetPercentage = 0;
    // How long the fill takes to reach a new value.
    static constexpr float SliderSeconds = 0.5f;
    // The animator trigger set last ("PlayUpMutiple", "PlayMaxMutiple").
    std::string lastTrigger;

    BigWheelView() = default;
    BigWheelView(const BigWheelView& other)
        : LobbyBarWidget(other),
          root(other.root),
          bigWheelStates(other.bigWheelStates),
          wheelMultipleText(other.wheelMultipleText),
          isDownBarUIObj(other.isDownBarUIObj),
          buttonBoard(other.buttonBoard),
          iconBar(other.iconBar),
          iconSlider(other.iconSlider) {}

    engine::Coroutine Init() override;
    void Show();
    void Hide();
    void OnOpenGame() override;
    void BackToLobbyUpdate() override;
    void SwitchBigWheelStates();
    void AddTempSliderValue(int32_t betAmount);

protected:
    void OnDestroy() override;

private:
    void OnBigWheelIconStateResponse(const Common::Event::EventParam& obj);
    void OnSlotSpinDown(const Common::Event::EventParam& obj);
    void AddHandlers();
    void RemoveHandlers();
    void SetIconSliderValue();
    void MoveSlider(float fill);
    void SetButtonBoard(bool on);
    void SetIconMultiple(int32_t multiple);
    void SetMultipleAnim(int32_t index);
    void RequestState();
};
