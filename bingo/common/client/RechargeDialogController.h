#pragma once

#include "bingo/common/client/ButtonMessage.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace Korvane::Bingo::Client {

// The recharge notice: its OK goes to the credit controller's object, its receiver (the scene
// keeps the dialog under a holder of the dialogs), or to its parent when none is set.
class RechargeDialogController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> MessageReceiver;

    void ShowRechargeDialog() { SetEnabled(true); }
    void ButtonClicked(ButtonMessage message);

protected:
    void Start() override { SetEnabled(false); }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Korvane::Bingo::Client
