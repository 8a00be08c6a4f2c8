#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/win/SpinBGMViewMediator.h"

#include <memory>
#include <string>

namespace Korvane::Slot {

// The scene's spin music: its clip and fade timings. The fade-out waits in a routine of the view,
// so a spin that comes before it runs cancels it and the music plays on without a break.
class SpinBGMView : public engine::Behaviour, public IView {
public:
    std::string bGMSoundName;
    float fadeOutDelay = 0;
    float fadeOutDuration = 0;
    float fadeinDuration = 0;
    std::shared_ptr<SpinBGMViewMediator> mediator;  // injected
    engine::CoroutineHandle fadeOutTimer;

    SpinBGMView() = default;
    SpinBGMView(const SpinBGMView&) = default;

    void PlayBGM();
    // Restarts the wait before the fade-out.
    void RefreshTimer();
    void StopTimer();
    void StopBGM();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Coroutine FadeOutAfterDelay();
};

}  // namespace Korvane::Slot
