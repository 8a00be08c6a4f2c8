#pragma once

#include "bingo/common/client/ButtonMessage.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Korvane::Bingo::Client {

// Asks whether the player gives up the free extra ball on offer when the extra-ball phase is to
// end. Enabled while it shows; the answer goes to MessageReceiver ("FreeBallCancelYes" or
// "FreeBallCancelNo").
class FreeBallCancelController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> MessageReceiver;

    void UsingDialog() { SetEnabled(true); }
    void ButtonClicked(ButtonMessage message);

protected:
    void Start() override { SetEnabled(false); }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Korvane::Bingo::Client
