/*
 * Runs the command steps around the free game's multiplier wheel. The round's data arrive first:
 * their extend info is checked and kept in the feature proxy, and the after-scatter step later
 * reads its flag there. That step and the recovery step each broadcast a start event and stay
 * incomplete until the matching complete event comes back, or complete at once when there is
 * nothing to wait for.
 */
#include "slot/games/Corvellin/Commands.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/models/SpinProxyEvent.h"
#include "slot/framework/protocol/ExtendRecord.h"
#include "slot/games/Corvellin/FeatureEvent.h"

namespace Korvane::Slot::Corvellin {

std::optional<FeatureExtendInfoForFreeGameResult> WinParse_ExtendInfoCmd_Corvellin::ReadRecord(
    const lobbyrecord::Json& extend, std::string& error) {
    // An empty error beside an empty result means the round sent no record, so the caller logs
    // nothing.
    error.clear();
    if (extend.is_null()) return std::nullopt;
    std::optional<FeatureExtendInfoForFreeGameResult> record =
        Protocol::ReadExtendRecord<FeatureExtendInfoForFreeGameResult>(extend, error);
    // A record that does not turn the wheel goes back unchecked, since its index and multiplier
    // may rightly be zero.
    if (!record || !record->IsHitBonusFlag) return record;
    const auto length = static_cast<int64_t>(record->BonusCycleData.size());
    // The index is zero-based: of 8 values, 7 passes and 8 is refused, as is any index into an
    // empty wheel.
    if (record->BonusOddsIndex < 0 || record->BonusOddsIndex >= length) {
        error = "lands on value " + std::to_string(record->BonusOddsIndex) + " of a wheel of " + std::to_string(length);
        return std::nullopt;
    }
    if (record->BonusOdds < 1) {
        error = "lands on the multiplier " + std::to_string(record->BonusOdds);
        return std::nullopt;
    }
    return record;
}

void WinParse_ExtendInfoCmd_Corvellin::OnSpinDataSetup() {
    std::string error;
    // The assignment also clears the previous round's record when this round has none, so an old
    // wheel cannot turn again.
    featureProxy->freeExtendInfo = ReadRecord(spinProxy->extendInfo, error);
    if (!error.empty() && logger) logger->LogError("The round's extendInfo " + error + "; the round turns no wheel");
    // Completes after a refused record too; the error costs the round its wheel, not its progress.
    SetisJobComplete(true);
}

void AfterScatterCmd_Corvellin::Execute(engine::Behaviour*) {
    if (!featureProxy->isHitBonusFlag()) {
        SetisJobComplete(true);
        return;
    }
    // MultiplierMediator answers this event and broadcasts the completion that ends the wait.
    if (listener) listener->Broadcast(FeatureEvent::FREEGAME_MULTIPLIER_START);
}

void AfterScatterCmd_Corvellin::OnMultiplierComplete() { SetisJobComplete(true); }

void FreeInitRecoveryCmd_Corvellin::Execute(engine::Behaviour*) {
    if (!recoveryProxy->isRecoverySpin) {
        SetisJobComplete(true);
        return;
    }
    // The mediator restores the multiplier on this event and then reports RECOVERY_COMPLETE,
    // whether or not the record held a usable one.
    if (listener) listener->Broadcast(FeatureEvent::RECOVERY_START);
}

void FreeInitRecoveryCmd_Corvellin::OnRecoveryComplete() { SetisJobComplete(true); }

}  // namespace Korvane::Slot::Corvellin

ENGINE_TYPE(Korvane::Slot::Corvellin::WinParse_ExtendInfoCmd_Corvellin,
            "Korvane.Slot.Corvellin.WinParse_ExtendInfoCmd_Corvellin") {
    using Korvane::Slot::Corvellin::WinParse_ExtendInfoCmd_Corvellin;
    // Execute is empty for this command, so the listener bound here is what does the work and
    // completes the job.
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &WinParse_ExtendInfoCmd_Corvellin::spinProxy, {{"inject"}})
        .Field("featureProxy", &WinParse_ExtendInfoCmd_Corvellin::featureProxy, {{"inject"}})
        .Method("OnSpinDataSetup", &WinParse_ExtendInfoCmd_Corvellin::OnSpinDataSetup,
                {MessageListenerAttribute(Korvane::Slot::SpinProxyEvent::ON_SPIN_DATA_SETUP)});
}

ENGINE_TYPE(Korvane::Slot::Corvellin::AfterScatterCmd_Corvellin, "Korvane.Slot.Corvellin.AfterScatterCmd_Corvellin") {
    using Korvane::Slot::Corvellin::AfterScatterCmd_Corvellin;
    type.Base<Korvane::ICommand>()
        .Field("featureProxy", &AfterScatterCmd_Corvellin::featureProxy, {{"inject"}})
        .Method("OnMultiplierComplete", &AfterScatterCmd_Corvellin::OnMultiplierComplete,
                {MessageListenerAttribute(Korvane::Slot::Corvellin::FeatureEvent::FREEGAME_MULTIPLIER_COMPLETE)});
}

ENGINE_TYPE(Korvane::Slot::Corvellin::FreeInitRecoveryCmd_Corvellin,
            "Korvane.Slot.Corvellin.FreeInitRecoveryCmd_Corvellin") {
    using Korvane::Slot::Corvellin::FreeInitRecoveryCmd_Corvellin;
    type.Base<Korvane::ICommand>()
        .Field("recoveryProxy", &FreeInitRecoveryCmd_Corvellin::recoveryProxy, {{"inject"}})
        .Method("OnRecoveryComplete", &FreeInitRecoveryCmd_Corvellin::OnRecoveryComplete,
                {MessageListenerAttribute(Korvane::Slot::Corvellin::FeatureEvent::RECOVERY_COMPLETE)});
}
