#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "ui/effects/AudioManager.h"

#include <cstdint>

// The piggy-bank panel's pig after a purchase: the waiting pig while the purchase is sent, then
// the broken pig with the coins it held.
class PiggyBrokenView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> resultMoneyText;
    engine::Ref<engine::Animator> animator;
    engine::Ref<Tools::AudioManager> audioManager;

    PiggyBrokenView() = default;
    PiggyBrokenView(const PiggyBrokenView& other)
        : Behaviour(other),
          resultMoneyText(other.resultMoneyText),
          animator(other.animator),
          audioManager(other.audioManager) {}

    // The pig being bought: 0 none, 1 gold, 2 silver.
    int32_t salePig() const;
    void SetResultMoney(int64_t money);
    void ShowTempPig();
    void ShowBrokenPig();
    void HideBrokenPig();

private:
    engine::Animator* TakeAnimator();
};
