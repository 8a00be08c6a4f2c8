#pragma once

#include "core/BaseEvent.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

#include <cstdint>

// The credit of the top bar: a gain counts up, anything else shows the credit at once.
class UserCoinObj : public engine::Behaviour {
public:
    static constexpr float CountUpSeconds = 0.8f;

    UserCoinObj() = default;
    UserCoinObj(const UserCoinObj& other) : Behaviour(other), UserMoney(other.UserMoney) {}

    engine::Ref<engine::Text> UserMoney;

    engine::Coroutine Init();
    // No payload: the credit now. [new credit, change] (64-bit): a positive change counts up
    // from new credit - change, replacing a running count-up.
    void UpdateCoin(const Common::Event::EventParam& param);
    void BackToLobby() { UpdateCoin(nullptr); }

protected:
    void OnDestroy() override;

private:
    void ShowCredit(int64_t credit);
    engine::Tween tween;
};
