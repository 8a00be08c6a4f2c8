#pragma once

#include "engine/object/Behaviour.h"
#include "engine/reflect/Any.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/LuckyDrawViewMediator.h"

#include <cstdint>
#include <memory>

namespace Korvane::Slot {

// The base of each game's pick screen: the game lays out its options, reports the option the
// player taps (only while taps are accepted) and plays the reveal, reporting its end.
class LuckyDrawView : public engine::Behaviour, public IView {
public:
    std::shared_ptr<LuckyDrawViewMediator> mediator;  // injected
    std::shared_ptr<SoundService> soundService;       // injected, for the games' sounds

    virtual void SetisInteractable(bool value) { isInteractable_ = value; }
    virtual bool isInteractable() const { return isInteractable_; }

    // Lays out the options from the feature's initial data.
    virtual void SetOptionData(const engine::Any& data) = 0;
    // Plays the reveal of the chosen option; calls the mediator's OnViewSelectComplete at its end.
    virtual void DoSelected(int32_t selectedIndex) = 0;
    // Back to the unrevealed state.
    virtual void Reset() = 0;

protected:
    LuckyDrawView() = default;
    LuckyDrawView(const LuckyDrawView&) = default;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool isInteractable_ = false;
};

}  // namespace Korvane::Slot
