#pragma once

#include "core/BaseEvent.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "lobby/rewards/BigWheelAnim.h"
#include "lobby/rewards/BigWheelCollectionView.h"
#include "lobby/rewards/BigWheelResultBoardView.h"
#include "lobby/rewards/RewardViews.h"
#include "lobby/rewards/WheelInsideView.h"
#include "net/DataStruct/RewardService.h"
#include "ui/core/PanelBase.h"

#include <cstdint>
#include <vector>

// The big wheel: its segments, the multipliers the bets have reached, the spin and the result
// board. It lays itself out from the big wheel module's state and sends the spin and the collect
// through it; where the wheel stops and what it pays is the server's.
class BigWheelPanel : public PanelBase {
public:
    enum class BigWheelClientState : int32_t { UnderLevel = 0, Wait = 1, Begin = 2, Played = 3, Decided = 4 };
    static constexpr const char* SuspendKey = "BigWheelPanel";
    // The wheel's stop phase starts this long after the spin, and the board shows after the longer
    // time (after a skip, after the short one).
    static constexpr float RollEndDelay = 6.0f;
    static constexpr float ResultBoardDelay = 11.0f;
    static constexpr float SkipResultBoardDelay = 2.5f;

    BigWheelClientState CurrentState = BigWheelClientState::UnderLevel;
    engine::Ref<engine::GameObject> wheelObj, collectionObj, resultBoardObj;
    std::vector<engine::Ref<engine::GameObject>> wheelStates;
    engine::Ref<WheelInsideView> wheelInsideView;
    engine::Ref<BigWheelAnim> bigWheelAnim;
    engine::Ref<BigWheelCollectionView> collectionView;
    engine::Ref<BigWheelResultBoardView> resultBoardView;
    engine::Ref<engine::GameObject> closeButton, skipButton, playWheelButton, collectButton, watchAdsButton,
        playSlotButton;
    // [0] shown in the lobby beside the play-slot button, [1] inside a game, where the button is not.
    std::vector<engine::Ref<engine::GameObject>> slotDescription;
    engine::Ref<engine::Transform> rewardsPos;
    // The play-slot button's candidates: the slot game played last, then the hot game.
    int32_t hotGameId = 0;
    int32_t _lastGameId = 0;
    bool _isNeedRefreshState = false;
    bool isPressedSkip = false;
    int64_t tempTotalBonus = 0;

    BigWheelPanel() = default;
    BigWheelPanel(const BigWheelPanel& other);

    PanelType Type() const override { return PanelType::BigWheelPanel; }
    engine::Coroutine Init(::PopType popType, engine::ObjectArray objs) override;
    void OnBigWheelStateResponse(const Common::Event::EventParam& obj);
    void SetUpState(const Pellarine::Lobby::DataStruct::RewardService_UpdateBigWheelState_Response& data,
                    bool isPlayFlow);
    // Below the unlock level or before the wheel can be spun: the module's last state is laid out
    // without asking the server.
    void OnBigWheelCannotPlay();
    void OnClickPlayWheel();
    void OnClickSkip();
    void OnPlayCompleteClickCollect();
    void OnClickWatchAds();
    void OnClickPlaySlot();
    void OnAdClose() {}
    // Shows the description of where the wheel is filled: the lobby's or the game's one.
    void SetSlotDescriptionActive(bool active);
    // Sends the collect once: a second press while it is in flight sends nothing.
    void GetRewards(bool isWatchAds);
    void OnClose() override;

protected:
    void OnDestroy() override;

private:
    using Wheel = Pellarine::Lobby::DataStruct::BigWheelState;
    void InitState00(const Pellarine::Lobby::DataStruct::RewardService_UpdateBigWheelState_Response& data);
    void InitState01(const Pellarine::Lobby::DataStruct::RewardService_UpdateBigWheelState_Response& data);
    void InitState02(const Pellarine::Lobby::DataStruct::RewardService_UpdateBigWheelState_Response& data);
    // What the three states before a spin share: the wheel, its values and the bar.
    void InitStateLayout(const Wheel& wheel, BigWheelClientState state, int32_t look);
    void InitState03(const Pellarine::Lobby::DataStruct::RewardService_UpdateBigWheelState_Response& data,
                     bool isPlayFlow);
    void InitState04(const Pellarine::Lobby::DataStruct::RewardService_UpdateBigWheelState_Response& data);
    void SwitchWheelState(int32_t index);
    void SetButtonsActive(bool closebtn, bool skipbtn, bool playwheelbtn);
    void SetObjActive(bool wheel, bool collection, bool resultBoard);
    // The result board after the spin's stop phase, or soon after a skip.
    void OnWheelRollStop();
    void OnSkipWheelRollStop();
    void ShowResultBoard(float delay, bool hideButtons);
    void SendCommand(int32_t state, bool watchAds);
    void RemoveEvent();

    engine::CoroutineHandle _callBackCorountine;
    bool commandInFlight_ = false;
    RewardViews::SuspendHold suspend_{SuspendKey};
};
