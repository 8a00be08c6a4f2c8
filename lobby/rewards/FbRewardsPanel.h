#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "ui/core/PanelBase.h"

// The one-time reward of a player who signed in through the social network.
class FbRewardsPanel : public PanelBase {
public:
    static constexpr float CloseDelay = 3.0f;

    engine::Ref<engine::Text> InviteCoin;
    engine::Ref<engine::Text> Title;
    engine::Ref<engine::Text> Receive;
    engine::Ref<engine::Text> CollectFBBtnText;

    FbRewardsPanel() = default;
    FbRewardsPanel(const FbRewardsPanel& other)
        : PanelBase(other),
          InviteCoin(other.InviteCoin),
          Title(other.Title),
          Receive(other.Receive),
          CollectFBBtnText(other.CollectFBBtnText) {}

    PanelType Type() const override { return PanelType::FbRewardsPanel; }
    engine::Coroutine Init(::PopType popType, engine::ObjectArray objs) override;
    // The collect button: claims the reward; a second press while the claim is in flight or after
    // it was paid sends nothing (the server would refuse it as paid, which ends the session), as
    // the other reward panels' collect buttons do. A refused claim leaves the button live.
    void OnClickGetRewards();

private:
    static engine::Coroutine GetFaceBookFirstReward(engine::Ref<FbRewardsPanel> panel);
    bool claiming_ = false;
};
