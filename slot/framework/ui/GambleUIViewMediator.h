#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/ui/KeptViewMediator.h"

namespace Korvane::Slot {

class GambleUIView;

// Shows or hides the gamble and take-win buttons for the gamble commands and reports their taps.
class GambleUIViewMediator : public KeptViewMediator<IMediator, GambleUIView> {
public:
    void Show();
    void Hide();
    void OnGambleDown();
    void OnTakeWinDown();
};

}  // namespace Korvane::Slot
