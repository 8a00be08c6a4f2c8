/*
 * Joins the time-reward coin to the lobby bar: the bar's return and click hooks each forward to a
 * public method of the coin, and its nodes and labels are held as engine references.
 */
#pragma once

#include "app/lobby/LobbyBarWidget.h"
#include "core/BaseEvent.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "ui/effects/AnimManagerBasic.h"

// The time-reward coin of the bar: opens the time rewards panel, and marks that the treasury or
// the vault can be collected.
class TimedRewardsObj : public LobbyBarWidget {
public:
    TimedRewardsObj() = default;
    TimedRewardsObj(const TimedRewardsObj& other) = default;

    engine::Ref<engine::GameObject> CoinCollectText;
    engine::Ref<engine::GameObject> CoinCollectButton;
    engine::Ref<engine::GameObject> CoinCollectTimeobj;
    engine::Ref<engine::GameObject> NotiflyObj;
    engine::Ref<engine::Text> CoinCollectTime;
    engine::Ref<engine::Text> CollectMoney;
    engine::Ref<AnimManagerBasic> SmallCoin;

    engine::Coroutine Init() override;
    void BackToLobbyUpdate() override { BackToLobby(); }
    void OnClick() override { OnClickCollectBtn(); }
    void BackToLobby();
    void OnClickCollectBtn();
    // The defaulted parameter lets it serve as an event handler and also be called directly with
    // no event at hand.
    void CheckNotiflyState(const Common::Event::EventParam& = nullptr);

protected:
    void OnEnable() override;
    void OnDisable() override { RemoveEvent(); }
    void OnDestroy() override { RemoveEvent(); }

private:
    void ApplyStatus();
    // Reached from both OnDisable and OnDestroy, so it can run twice for one object and must bear
    // that.
    void RemoveEvent();
};
