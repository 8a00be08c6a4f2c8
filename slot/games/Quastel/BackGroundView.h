#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/framework/services/sound/SoundService.h"

#include <memory>

namespace Korvane::Slot::Quastel {

class BackGroundMediator;

// The free game's background: its opening, then its loop and music, and a second loop when the
// third door opens.
class BackGroundView : public engine::Behaviour, public IView {
public:
    static constexpr const char* playing = "BG_Transition";
    static constexpr const char* looping = "BG_Loop";
    static constexpr const char* loopsmoke = "BG_Loopsmoke";
    static constexpr const char* BGM_BACKGROUND_1 = "Sound_FreeBackground_01";

    std::shared_ptr<BackGroundMediator> mediator;  // injected
    std::shared_ptr<SoundService> soundService;    // injected
    engine::Ref<SymbolView> backgroundObj;

    BackGroundView() = default;
    BackGroundView(const BackGroundView&) = default;

    void SetStartingPlay();
    void SetLoop();
    void SetAnimation2();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void EndOpening();
    void CutOpeningShort();

    bool opening_ = false;  // the opening clip plays and its end is still to be reported
};

}  // namespace Korvane::Slot::Quastel
