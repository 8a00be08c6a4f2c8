#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "slot/framework/bases/IView.h"

#include <cstdint>
#include <memory>

namespace Korvane::Slot {

class TransitionBoardMediator;

// The number of free spins written on a transition animation, as the animation shows it.
class TransitionBoardView : public engine::Behaviour, public IView {
public:
    std::shared_ptr<TransitionBoardMediator> mediator;  // injected
    engine::Ref<engine::TextMesh> tmp_FreeSpinCount;    // optional
    engine::Ref<engine::Text> tmp_FreeSpinCount_gui;    // optional

    TransitionBoardView() = default;
    TransitionBoardView(const TransitionBoardView&) = default;

    void SetFreeSpinCount(int32_t count);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Korvane::Slot
