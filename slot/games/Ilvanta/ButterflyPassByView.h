/*
 * Lets ExpandingLockWildView place, show and animate two symbol views as if they were one.
 */
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "slot/framework/reels/SymbolView.h"

#include <memory>
#include <string>
#include <string_view>

namespace Korvane::Slot::Ilvanta {

// A pair of butterflies that run down a reel together; every call drives both.
class ButterflyPassByView : public engine::Behaviour {
public:
    // Either side may be left unset; calls then reach the other one alone.
    engine::Ref<SymbolView> left;
    engine::Ref<SymbolView> right;

    ButterflyPassByView() = default;
    ButterflyPassByView(const ButterflyPassByView&) = default;

    void PlayAnimation(std::string_view playID, float frame);
    void SetLayer(const std::string& layerName);
    void SetRuntimeAnimatorController(const std::shared_ptr<engine::RuntimeAnimatorController>& controller);
    void Show();
    void Hide();

private:
    // Runs the action at once, left before right, and not at all for a side that is unset.
    template <class Action>
    void Both(Action action) {
        if (left) action(*left);
        if (right) action(*right);
    }
};

}  // namespace Korvane::Slot::Ilvanta
