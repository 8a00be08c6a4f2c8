#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/games/Sabrethil/SpinBGMView_Sabrethil.h"

#include <memory>
#include <string>

namespace Korvane::Slot::Sabrethil {

// Changes the free game's music at each multiplier update, plays and stops the reverse sound, and
// lowers the music while a win counts up (raised again after it only in the free game).
class SpinBGMViewMediator_Sabrethil : public KeptViewMediator<IMediator, SpinBGMView_Sabrethil> {
public:
    static constexpr float kLowered = 0.7f;

    std::shared_ptr<SoundService> soundService;      // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<SpinProxy> spinProxy;            // injected

    void OnMultipleUpdate();
    void OnReverseReelSound();
    void OnStopReverseReelSound();
    void OnScrollingStart();
    void OnScrollingEnd();

    // A different piece starts and fades in; the same piece fades in again unless at full volume.
    void PlayBGM(const std::string& soundName, float fadeInDuration);
    void RequestFadeOutBGM(float duration);
    void StopBGM();
    void PlayFX(const std::string& name);
    void StopFX(const std::string& name);
    void RefreshTimer();

private:
    bool InFree() const { return gameStateProxy && gameStateProxy->curScene == GameScene::Free; }
    void SetMusicVolume(float from, float to);
};

}  // namespace Korvane::Slot::Sabrethil
