/*
 * Declares the button bar as a Behaviour that is also an IView, so the same mediator type that
 * serves the respin board can register it.
 */
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "slot/framework/bases/IView.h"
#include "slot/games/Ombrettu/Slot82_RespinViewMediator.h"

#include <memory>

namespace Korvane::Slot::Ombrettu {

// The respin board's button bar.
class Slot82_RespinButtonView : public engine::Behaviour, public IView {
public:
    // OnRespinInit switches this one on and btn_FreeSpinTime off.
    engine::Ref<engine::GameObject> btn_MaxBet;
    engine::Ref<engine::GameObject> btn_FreeSpinTime;
    std::shared_ptr<Slot82_RespinViewMediator> mediator;  // injected

    Slot82_RespinButtonView() = default;
    Slot82_RespinButtonView(const Slot82_RespinButtonView&) = default;

    void OnRespinInit();

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace Korvane::Slot::Ombrettu
