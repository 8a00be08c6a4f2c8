/*
 * Chooses where a free scene goes after Init: a recovery spin to Prespin, an entry from Base to
 * FeatureStart, and an entry from another scene, such as Link, to AfterScatter.
 */
#include "slot/framework/link/FreeInitFlowCmd_Link.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/state/GameStateProxy.h"

namespace Korvane::Slot {

GameState FreeInitFlowCmd_Link::NextState() const {
    // Tested first, so a recovery spin goes to Prespin whatever the previous scene was.
    if (recoveryProxy && recoveryProxy->isRecoverySpin) return GameState::Prespin;
    return gameStateProxy->preScene == GameScene::Base ? GameState::FeatureStart : GameState::AfterScatter;
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::FreeInitFlowCmd_Link, "Korvane.Slot.FreeInitFlowCmd_Link") {
    type.Base<Korvane::Slot::FreeInitFlowCmd>();
}
