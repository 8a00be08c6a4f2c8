/*
 * Plays two fixed coin flights through RewardFx, both starting at this node's transform. The
 * callbacks are passed empty, so no credit hangs on a landing.
 */
#include "lobby/rewards/GetCoinFXLuncher.h"

#include "app/lobby/LobbyViewSupport.h"
#include "engine/reflect/TypeBuilder.h"
#include "lobby/rewards/RewardFx.h"

void GetCoinFXLuncher::PlayCollectCoin() {
    RewardFx::OnReward(LobbyViewSupport::NowCanvas(), int64_t{50000}, RewardFXType::CustomStartPos, transform(), {},
                       {});
}

void GetCoinFXLuncher::PlayCollectCoin2() {
    RewardFx::OnReward(LobbyViewSupport::NowCanvas(), int32_t{1000}, RewardFXType::CustomStartEndPos, transform(),
                       endPos.Get(), turnDir, {}, {});
}

// The strings are the names under which the fields and methods are registered; anything that
// refers to them by name depends on the spelling.
ENGINE_TYPE(GetCoinFXLuncher, "GetCoinFXLuncher") {
    type.Base<engine::Behaviour>()
        .Field("endPos", &GetCoinFXLuncher::endPos)
        .Field("turnDir", &GetCoinFXLuncher::turnDir)
        .Method("PlayCollectCoin", &GetCoinFXLuncher::PlayCollectCoin)
        .Method("PlayCollectCoin2", &GetCoinFXLuncher::PlayCollectCoin2);
}
