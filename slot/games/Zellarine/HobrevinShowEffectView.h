/*
 * Declares the group view that finds the archer, arrow and huge bird on three scene objects and
 * starts them for the mediator.
 */
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/IConsoleLines.h"
#include "slot/games/Zellarine/ArrowAnimationView.h"
#include "slot/games/Zellarine/FeatureProxy.h"
#include "slot/games/Zellarine/HeroAndBowView.h"
#include "slot/games/Zellarine/HugeBirdView.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Zellarine {

// Forward declared because the mediator's header includes this one; a full include here would make
// a cycle.
class HobrevinShowEffectMediator;

// The group of archer, arrow and huge bird; plays the start and fire-bird sounds.
class HobrevinShowEffectView : public engine::Behaviour, public IView, public IConsoleLines {
public:
    std::shared_ptr<HobrevinShowEffectMediator> mediator;  // injected
    std::shared_ptr<FeatureProxy> featureProxy;            // injected
    std::shared_ptr<SoundService> soundService;            // injected
    // These three objects are registered as plain fields, without the inject mark; Awake looks up
    // the part views on them.
    engine::Ref<engine::GameObject> Hero;
    engine::Ref<engine::GameObject> Arrow;
    engine::Ref<engine::GameObject> HugeBirdEffect;
    // The part views are null until Awake has run, and stay null where the object lacks the
    // component.
    engine::Ref<HeroAndBowView> heroAndBowView;
    engine::Ref<ArrowAnimationView> arrowView;
    engine::Ref<HugeBirdView> hugeBirdView;

    HobrevinShowEffectView() = default;
    HobrevinShowEffectView(const HobrevinShowEffectView&) = default;

    void PlayHeroAtFirstTimeEnterFreeGame();
    void playHeroAndBow();
    // Animation call.
    void PlayHeroHolding();
    void PlayFireBird();
    void PlayHugeBirdAnimation();
    // Ends the bird's show without an animation; also registered by name.
    void FinishHugeBird();
    void Show();
    void Hide();
    // "archer: <state>", "arrow: <state>", "huge bird: <state>" for the parts playing.
    void AppendConsoleLines(std::vector<std::string>& lines) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Korvane::Slot::Zellarine
