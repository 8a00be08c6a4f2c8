#pragma once

#include "app/lobby/LobbyBarWidget.h"
#include "core/BaseEvent.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "ui/core/PanelTypes.h"

#include <cstdint>
#include <vector>

// The daily bonus and daily bingo drawer of the bottom bar: for each, the countdown while it waits,
// or the button that opens its panel.
class DailyRewardView : public LobbyBarWidget {
public:
    static constexpr const char* HideClip = "DailyViewHideAni";
    static constexpr const char* PopClip = "DailyViewPopAni";
    static constexpr const char* CloseClip = "DailyViewCloseAni";

    DailyRewardView() = default;
    DailyRewardView(const DailyRewardView& other) = default;

    std::vector<engine::Ref<engine::GameObject>> dailyBingoStates;
    engine::Ref<engine::Text> dailyBingoTimerText;
    std::vector<engine::Ref<engine::GameObject>> dailyBonusStates;
    engine::Ref<engine::Text> dailyBonusTimerText;
    // The drawer itself: the clips show it (pop) or put it away (hide, close).
    engine::Ref<engine::GameObject> popAnimation;

    engine::Coroutine Init() override;
    void BackToLobbyUpdate() override;
    void OnClick() override { Show(); }

    // Opens the drawer and tells the lobby it is open (LobbyUpdate.OnDailyRewardSwitch, true).
    void Show();
    void Close();
    void OnClickDailyBingoCollect();
    void OnClickDailyBonusCollect();
    void SetAnimation(int32_t type);
    void SwitchDailyBingoState();
    void SwitchDailyBonusState();
    void OnDailyBingoCountDown(const Common::Event::EventParam& obj);
    void OnDailyBonusCountDown(const Common::Event::EventParam& obj);
    void OnDailyBingoStateResponse(const Common::Event::EventParam& obj);

    const char* lastClip() const { return lastClip_; }

protected:
    void OnDestroy() override { RemoveEvent(); }

private:
    void AddEvent();
    void RemoveEvent();
    void Open(PanelType type);

    const char* lastClip_ = HideClip;
};
