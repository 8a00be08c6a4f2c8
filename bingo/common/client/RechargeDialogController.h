#pragma once

#include "bingo/common/client/ButtonMessage.h"
#include "engine/object/Behaviour.h"

namespace Korvane::Bingo::Client {

// The recharge notice: its OK goes to the parent object, the credit controller's.
class RechargeDialogController : public engine::Behaviour {
public:
    void ShowRechargeDialog() { SetEnabled(true); }
    void ButtonClicked(ButtonMessage message);

protected:
    void Start() override { SetEnabled(false); }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Korvane::Bingo::Client
