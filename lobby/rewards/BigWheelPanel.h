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
    engine::Ref<engine::Transform> rewardsPos;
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
    void OnClickPlayWheel();
    void OnClickSkip();
    void OnPlayCompleteClickCollect();
    void OnClickWatchAds();
    void OnClickPlaySlot();
    // Sends the collect once: a second press while it is in flight sends nothing.
    void GetRewards(bool isWatchAds);
    void OnClose() override;

protected:
    void OnDestroy() override;

private:
    using Wheel = Pellarine::Lobby::DataStruct::BigWheelState;
    void InitStateLayout(const Wheel& wheel, BigWheelClientState state, int32_t look);
    void InitState03(const Pellarine::Lobby::DataStruct::RewardService_UpdateBigWheelState_Response& data,
                     bool isPlayFlow);
    void InitState04(const Pellarine::Lobby::DataStruct::RewardService_UpdateBigWheelState_Response& data);
    void SwitchWheelState(int32_t index);
    void SetButtonsActive(bool closebtn, bool skipbtn, bool playwheelbtn);
    void SetObjActive(bool wheel, bool collection, bool resultBoard);
    void ShowResultBoard(float delay, bool hideButtons);
    void SendCommand(int32_t state, bool watchAds);
    void RemoveEvent();

    engine::CoroutineHandle _callBackCorountine;
    bool commandInFlight_ = false;
    RewardViews::SuspendHold suspend_{SuspendKey};
};
