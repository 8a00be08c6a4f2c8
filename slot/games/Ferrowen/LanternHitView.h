#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/ui/IConsoleLines.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Ferrowen {

class LanternHitViewMediator;

// The lantern that reacts when the third reel stops on a screen with exactly three C1.
class LanternHitView : public engine::Behaviour, public IView, public IConsoleLines {
public:
    std::shared_ptr<LanternHitViewMediator> mediator;  // injected
    std::string triggerName = "Hit";
    engine::Ref<engine::Animator> animator;  // its own, taken when it wakes
    int32_t hits = 0;                        // times the lantern has reacted

    LanternHitView() = default;
    LanternHitView(const LanternHitView&) = default;

    void TriggerLanternHit();
    void AppendConsoleLines(std::vector<std::string>& lines) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Korvane::Slot::Ferrowen
