#pragma once

#include "core/BaseEvent.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

// The game-rewards bar of the quests page's row: the fill, and the buttons that open the full
// bar's panel or the redeem-at-once offer.
class GameRewardObj : public engine::Behaviour {
public:
    engine::Ref<engine::Slider> GRValueBar;
    engine::Ref<engine::GameObject> GRBarObj;
    engine::Ref<engine::GameObject> InfoButton;
    engine::Ref<engine::Text> GRPercentage;
    engine::Ref<engine::GameObject> GRButton;
    engine::Ref<engine::GameObject> GRCollectTime;

    static constexpr float BarSeconds = 0.5f;

    GameRewardObj() = default;
    GameRewardObj(const GameRewardObj& other) = default;

    // The row shows the bar: listens for its changes and shows its fill at once.
    void Init();
    void SetGameRewardsBarStatus(bool isTaskstatu);
    void SetTaskValue(const Common::Event::EventParam& obj);
    void OnCouponGet(const Common::Event::EventParam& obj) { SetTaskValue(obj); }
    void OnClickCollectBtn();
    void OnClickInfoBtn();

    // Puts the widget on a quests row's bar (its "Bar/Value", "Bar/Percentage", "InfoBtn",
    // "CollectBtn" and "CollectTime" children) the first time and runs its Init.
    static void ShowOn(engine::GameObject* bar);

protected:
    void OnDisable() override { OnClose(); }
    void OnDestroy() override { OnClose(); }

private:
    void OnClose();
};
