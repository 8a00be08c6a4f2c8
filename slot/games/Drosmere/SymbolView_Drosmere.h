/*
 * Declares the reel symbol that carries multiplier art for the wilds. The mediator it registers
 * with supplies the values and can tell it to hide the art, and a container supplies the sprites.
 */
#pragma once

#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/games/Drosmere/SymbolMultiplierContainer.h"
#include "slot/games/Drosmere/SymbolViewMediator_Drosmere.h"

#include <cstdint>
#include <memory>

namespace Korvane::Slot::Drosmere {

// A reel symbol that shows a box and a multiplier label on the three multiplier wilds.
class SymbolView_Drosmere : public SymbolView, public IView {
public:
    std::shared_ptr<SymbolViewMediator_Drosmere> mediator;  // injected
    engine::Ref<engine::SpriteRenderer> Symbol_Box;
    engine::Ref<engine::SpriteRenderer> SymbolMultiplier;
    engine::Ref<SymbolMultiplierContainer> symbolMultiplierContainer;
    // The id last passed to SetSymbolID, kept for ids other than the wilds' too.
    int32_t SymbolID = 0;

    SymbolView_Drosmere() = default;
    SymbolView_Drosmere(const SymbolView_Drosmere&) = default;

    void SetSymbolID(int32_t id) override;
    void SetSymbolMultiplier(int32_t id);
    void SetBoxMutiplier(bool visible);
    // Called by the mediator; SymbolID and the sprites stay set.
    void CloseSymbolMultiplier() { SetBoxMutiplier(false); }

protected:
    void Awake() override;
};

}  // namespace Korvane::Slot::Drosmere
