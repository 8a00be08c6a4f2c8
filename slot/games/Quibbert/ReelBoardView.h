/*
 * Declares the view that holds the base board's renderer and the mediator that tells it when to
 * switch.
 */
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/state/GameState.h"

#include <memory>

namespace Korvane::Slot::Quibbert {

// Forward declared because the mediator's header includes this one; the shared_ptr member needs no
// complete type here.
class ReelBoardViewMediator;

// The base game's reel board, faded out for the respins.
class ReelBoardView : public engine::Behaviour, public IView {
public:
    std::shared_ptr<ReelBoardViewMediator> mediator;  // injected
    engine::Ref<engine::SpriteRenderer> baseReelBoard;

    ReelBoardView() = default;
    ReelBoardView(const ReelBoardView&) = default;
    void SwitchReelBoard(GameScene scene);

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace Korvane::Slot::Quibbert
