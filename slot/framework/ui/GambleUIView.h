#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/ui/GambleUIViewMediator.h"

#include <memory>

namespace Korvane::Slot {

// The gamble and take-win buttons of the double-up.
class GambleUIView : public engine::Behaviour, public IView {
public:
    std::shared_ptr<GambleUIViewMediator> mediator;  // injected

    GambleUIView() = default;
    GambleUIView(const GambleUIView&) = default;

    // The buttons' object; the view stays registered while it is hidden.
    void Show();
    void Hide();
    bool IsShown() const;
    void OnGambleDown();
    void OnTakeWin();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Korvane::Slot
