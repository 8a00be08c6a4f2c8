#pragma once

#include "app/lobby/LobbyBarWidget.h"
#include "core/BaseEvent.h"
#include "engine/anim/Animator.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>
#include <vector>

// The piggy-bank button of the bottom bar: locked or unlocked, a badge while a pig is full, the
// two countdowns, and a prediction from slot spins of when a pig changes state, which then asks
// the server. A tap on the locked icon shows the unlock level instead of opening the panel.
class PiggyBankView : public LobbyBarWidget {
public:
    static constexpr float HintSeconds = 3.0f;

    std::vector<engine::Ref<engine::GameObject>> lockedState;  // [0] locked, [1] unlocked
    engine::Ref<engine::GameObject> underLevelObj;
    engine::Ref<engine::Text> gradeUnlockText;
    engine::Ref<engine::GameObject> maxLab;
    engine::Ref<engine::GameObject> countDownObj;
    std::vector<engine::Ref<engine::GameObject>> timeEndObj;  // [0] gold, [1] silver
    engine::Ref<engine::Text> goldPigTimeText, silverPigTimeText;
    engine::Ref<engine::Animator> animator;
    int32_t piggyIconState = 0;
    // Which end time the hint shows: 0 none, 1 gold, 2 silver.
    int32_t piggyCountDownState = 0;
    float tempSilverPigCoin = 0, tempGoldPigCoin = 0;
    float tempAddSilverPigCoin = 0, tempAddGoldPigCoin = 0;
    int32_t nextSilverPigState = -1, nextGoldPigState = -1;
    bool isStateChange = false;
    // The animator trigger set last ("Idle", "Coin").
    std::string lastTrigger;

    PiggyBankView() = default;
    PiggyBankView(const PiggyBankView& other)
        : LobbyBarWidget(other),
          lockedState(other.lockedState),
          underLevelObj(other.underLevelObj),
          gradeUnlockText(other.gradeUnlockText),
          maxLab(other.maxLab),
          countDownObj(other.countDownObj),
          timeEndObj(other.timeEndObj),
          goldPigTimeText(other.goldPigTimeText),
          silverPigTimeText(other.silverPigTimeText) {}

    engine::Coroutine Init() override;
    void OnClickPiggyIcon();
    void OnClick() override { OnClickPiggyIcon(); }
    void BackToLobbyUpdate() override;
    void SwitchPiggyIconStates();
    void AddTempPiggyBankValue(int32_t betAmount);
    int32_t CheckPiggyCountDownState();
    void ShowPiggyEndTimeText();

protected:
    void OnDestroy() override;

private:
    void AddEvent();
    void RemoveEvent();
    void OnIconState(const Common::Event::EventParam&) { SwitchPiggyIconStates(); }
    void OnSlotSpinDown(const Common::Event::EventParam& obj);
    void OnResetTempAddValue(const Common::Event::EventParam&) { tempAddSilverPigCoin = tempAddGoldPigCoin = 0; }
    void OnPiggyBankGetMax(const Common::Event::EventParam&);
    void OnSilverPigCountDown(const Common::Event::EventParam& obj);
    void OnGoldPigCountDown(const Common::Event::EventParam& obj);
    void SetUnlockState(const Common::Event::EventParam&);
    void UnlockPiggy(bool unlocked);
    void RequestState();
    void SetTrigger(const char* trigger);
};
