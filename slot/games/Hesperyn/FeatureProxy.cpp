/*
 * Turns a spin reply into one bout record per free round, in round order. FreeRoundRecords walks
 * the reply's rounds and hands each round's extend info to ReadRecord, with the number of rounds
 * that follow it. Info that fails parsing or a range check becomes an empty BoutRecord and a
 * logged error, so the list's indexes still match the rounds.
 */
#include "slot/games/Hesperyn/FeatureProxy.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/protocol/ExtendRecord.h"

#include <string>

namespace Korvane::Slot::Hesperyn {

BoutRecord FeatureProxy::ReadRecord(const lobbyrecord::Json& extend, ZentIoC::ILogger* logger, int64_t spinsLeft) {
    const auto refuse = [logger](const std::string& why) {
        if (logger) logger->LogError("The free spin's extendInfo " + why + "; the spin plays without its bout");
        return BoutRecord();
    };
    std::string error;
    BoutRecord record = Protocol::ReadExtendRecord<FeatureExtendInfoForFreeGameResult>(extend, error);
    if (!record) return refuse(error);
    if (record->currentBout < FeatureExtendInfoForFreeGameResult::kFirstBout ||
        record->currentBout > FeatureExtendInfoForFreeGameResult::kLastBout)
        return refuse("has currentBout " + std::to_string(record->currentBout) + ", out of define (1 to 3)");
    if (record->nextBoutSpinTime < 0)
        return refuse("has nextBoutSpinTime " + std::to_string(record->nextBoutSpinTime) + ", below 0");
    // A negative spinsLeft skips this check. With 10 rounds, the one at index 7 has 10 - 7 - 1 = 2
    // after it, so a nextBoutSpinTime of 2 passes and 3 is refused.
    if (spinsLeft >= 0 && record->nextBoutSpinTime > spinsLeft)
        return refuse("has nextBoutSpinTime " + std::to_string(record->nextBoutSpinTime) + ", more than the " +
                      std::to_string(spinsLeft) + " spins the reply holds after it");
    return record;
}

const std::vector<BoutRecord>& FeatureProxy::FreeRoundRecords(
    const std::shared_ptr<Protocol::SpinResponseEntity>& reply) {
    // If the spin result, the free game result or its round list is absent, nothing is appended.
    return records_.Of(reply, [this](const Protocol::SpinResponseEntity& entity, std::vector<BoutRecord>& records) {
        if (!entity.spinResult || !entity.spinResult->freeGameResult ||
            !entity.spinResult->freeGameResult->freeGameOneRoundResult)
            return;
        const std::vector<Protocol::FreeGameOneRoundResult>& rounds =
            *entity.spinResult->freeGameResult->freeGameOneRoundResult;
        records.reserve(rounds.size());
        for (size_t i = 0; i < rounds.size(); ++i)
            records.push_back(ReadRecord(rounds[i].extendInfoForFreeGameResult, logger.get(),
                                         static_cast<int64_t>(rounds.size() - i - 1)));
    });
}

}  // namespace Korvane::Slot::Hesperyn

ENGINE_TYPE(Korvane::Slot::Hesperyn::FeatureProxy, "Korvane.Slot.Hesperyn.FeatureProxy") {
    type.Base<Korvane::IProxy>();
}
