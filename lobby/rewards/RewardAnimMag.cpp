#include "lobby/rewards/RewardAnimMag.h"

#include "app/lobby/LobbyViewSupport.h"
#include "engine/reflect/TypeBuilder.h"
#include "lobby/rewards/RewardFx.h"

// The amount is the icon's own; nothing is credited.
void RewardAnimMag::PlayCollectCoin() {
    RewardFx::OnReward(LobbyViewSupport::NowCanvas(), int64_t{1000}, RewardFXType::AD);
}

ENGINE_TYPE(RewardAnimMag, "RewardAnimMag") {
    type.Base<AnimManagerBasic>().Method("PlayCollectCoin", &RewardAnimMag::PlayCollectCoin);
}
