#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "slot/framework/bases/IView.h"
#include "slot/games/Sabrethil/FreeEffectLevelContainer.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Korvane::Slot::Sabrethil {

class SpinBGMViewMediator_Sabrethil;

// The free game's music by the multiplier's effect level, and the reverse sound.
class SpinBGMView_Sabrethil : public engine::Behaviour, public IView {
public:
    float fadeOutDelay = 0;
    float fadeOutDuration = 0;
    float fadeinDuration = 0;
    std::string freeBGMSoundName_01;
    std::string freeBGMSoundName_02;
    std::string freeBGMSoundName_03;
    std::string freeReverseSound;
    std::shared_ptr<FreeEffectLevelContainer> levelContainer;
    std::shared_ptr<SpinBGMViewMediator_Sabrethil> mediator;  // injected
    engine::CoroutineHandle fadeOutTimer;

    SpinBGMView_Sabrethil() = default;
    SpinBGMView_Sabrethil(const SpinBGMView_Sabrethil& other);

    // The music of the level of multiplier roundNumber + 1; within a level it plays on.
    void PlayFreeBGM(int32_t roundNumber);
    const std::string& FreeBGMFor(int32_t roundNumber) const;
    void RefreshTimer();
    void StopTimer();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Coroutine FadeOutAfterDelay();
};

}  // namespace Korvane::Slot::Sabrethil
