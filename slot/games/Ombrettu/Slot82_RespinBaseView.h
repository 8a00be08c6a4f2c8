#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/SymbolView.h"

#include <memory>

namespace Korvane::Slot::Ombrettu {

class Slot82_RespinBaseViewMediator;

// The base scene's side of the respin: the pause before it starts and the looping wild after it.
class Slot82_RespinBaseView : public engine::Behaviour, public IView {
public:
    std::shared_ptr<Slot82_RespinBaseViewMediator> mediator;  // injected
    float respinWaitforScene = 1.0f;
    engine::Ref<SymbolView> extendWild;

    Slot82_RespinBaseView() = default;
    Slot82_RespinBaseView(const Slot82_RespinBaseView&) = default;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Korvane::Slot::Ombrettu
