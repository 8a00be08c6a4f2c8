#include "slot/framework/models/InitProxy.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/models/SpinProxy.h"

#include <algorithm>

namespace Korvane::Slot {

void InitProxy::ProcessRecovery() {
    if (!recoveryProxy->isRecoverySpin) {
        balanceProxy->ChangeBet(recoveryProxy->GetBetLevel());
        return;
    }
    if (logger) logger->Log("ProcessRecovery...");
    recoveryProxy->RestoreSpinData();
    const RecoveryInfo& info = recoveryProxy->recoveryInfo;
    const Protocol::FreeGameResult* free = spinProxy->FreeResult();
    const size_t rounds = free && free->freeGameOneRoundResult ? free->freeGameOneRoundResult->size() : 0;
    if (info.recoveryScene == GameScene::LuckyDraw && rounds > 0) {
        const auto& first = free->freeGameOneRoundResult->front();
        balanceProxy->SetWin(first.displayLogicInfo ? first.displayLogicInfo->beforeAccumulateWinWithoutBaseGameWin : 0);
    } else if (info.recoveryScene == GameScene::Free && rounds > 0) {
        const auto index = static_cast<size_t>(std::clamp(info.freeResultIndex, 0, static_cast<int32_t>(rounds) - 1));
        const auto& round = (*free->freeGameOneRoundResult)[index];
        balanceProxy->SetWin(round.displayLogicInfo ? round.displayLogicInfo->beforeAccumulateWinWithoutBaseGameWin : 0);
        if (index == 0) spinProxy->SetupLuckyDrawGameData();
    }
    if (info.recoveryScene != GameScene::Init) gameStateProxy->nextScene = info.recoveryScene;
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::InitProxy, "Korvane.Slot.InitProxy") {
    using Korvane::Slot::InitProxy;
    type.Base<Korvane::IProxy>()
        .Field("balanceProxy", &InitProxy::balanceProxy, {{"inject"}})
        .Field("recoveryProxy", &InitProxy::recoveryProxy, {{"inject"}})
        .Field("spinProxy", &InitProxy::spinProxy, {{"inject"}})
        .Field("gameStateProxy", &InitProxy::gameStateProxy, {{"inject"}});
}
