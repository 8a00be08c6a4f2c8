#pragma once

#include "bingo/common/client/ButtonMessage.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Korvane::Bingo::Client {

// The offer to pay an extra ball from the round's winnings: shown by the credit controller, it
// hands the player's Yes or No to its receiver and hides.
class UseWinningsController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> MessageReceiver;

    void UseWinning(uint32_t useAmount);
    void ButtonClicked(ButtonMessage message);
    void Close() { SetEnabled(false); }

protected:
    void Start() override { SetEnabled(false); }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Korvane::Bingo::Client
