#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/bases/IMediator.h"

namespace Korvane::Slot {

class GambleUIView;

// Shows or hides the gamble and take-win buttons for the gamble commands and reports their taps.
class GambleUIViewMediator : public IMediator {
public:
    engine::Ref<GambleUIView> view;

    void Register(IView* view) override;
    void Deregister(IView* view) override;

    void Show();
    void Hide();
    void OnGambleDown();
    void OnTakeWinDown();
};

}  // namespace Korvane::Slot
