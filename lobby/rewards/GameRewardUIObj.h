#pragma once

#include "app/lobby/LobbyBarWidget.h"
#include "app/lobby/StoreCollectObj2AnimMag.h"
#include "app/lobby/StoreCollectObjAnimMag.h"
#include "core/BaseEvent.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

// The game-rewards bar of the lobby bar: how far the bets have filled it, and the button that
// opens its panel (the full bar's collect, or the redeem-at-once offer before that).
class GameRewardUIObj : public LobbyBarWidget {
public:
    engine::Ref<engine::Slider> GRValueBar;
    engine::Ref<engine::GameObject> GRBarObj;
    engine::Ref<engine::GameObject> InfoButton;
    engine::Ref<engine::Text> GRPercentage;
    engine::Ref<engine::GameObject> GRButton;
    engine::Ref<engine::Text> GRText;
    engine::Ref<engine::GameObject> GRCollectTime;
    engine::Ref<engine::GameObject> TaskNotActivity;

    // The bar's tween to a new fill.
    static constexpr float BarSeconds = 0.5f;

    GameRewardUIObj() = default;
    GameRewardUIObj(const GameRewardUIObj& other);

    engine::Coroutine Init() override;
    void OnLanguageChange(const Common::Event::EventParam& obj);
    void SetGameRewardsBar(const Common::Event::EventParam& obj);
    void SetGameRewardsButtonStatus();
    void OnClickCollectBtn() { OnOpenPanel(); }
    void OnClickInfoBtn() { OnOpenPanel(); }
    // The scene's notice: the second animation, with its sound while the lobby shows.
    void PresentAinmation(float t);

protected:
    void OnDisable() override { OnClose(); }
    void OnDestroy() override { OnClose(); }

private:
    void OnOpenPanel();
    void OnClose();
    static bool IsFull();

    // The two notice animations on the widget's own object.
    engine::Ref<StoreCollectObjAnimMag> _animMag;
    engine::Ref<StoreCollectObj2AnimMag> _animMag2;
    float _animMag2LoopTime = 12.0f;
};
