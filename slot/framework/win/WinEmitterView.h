#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/win/WinEmitterEffect.h"
#include "slot/framework/winmodel/WinScrollingSetting.h"

#include <memory>
#include <vector>

namespace Korvane::Slot {

class WinEmitterViewMediator;

// Plays the coin emitter of the win's level while the win is counted up.
class WinEmitterView : public engine::Behaviour, public IView {
public:
    std::shared_ptr<WinEmitterViewMediator> mediator;    // injected
    std::vector<engine::Ref<WinEmitterEffect>> effects;  // by emitter level

    WinEmitterView() = default;
    WinEmitterView(const WinEmitterView&) = default;

    // Shows the effect of that level and restarts its particles; -1 shows none.
    void Play(WinEmitterType type);
    void StopAll();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Korvane::Slot
