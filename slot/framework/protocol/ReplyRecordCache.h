#pragma once

#include "slot/framework/protocol/SpinResponseRecords.h"

#include <memory>
#include <vector>

namespace Korvane::Protocol {

// What a game reads out of one spin reply, read once and kept until another reply is asked about:
// a free game's parse reads each round as the next round and again as the current one.
template <class Entry>
class ReplyRecordCache {
public:
    // The entries of `reply`; `readAll(const SpinResponseEntity&, std::vector<Entry>&)` fills them
    // the first time this reply is asked about. None without a reply.
    template <class ReadAll>
    const std::vector<Entry>& Of(const std::shared_ptr<SpinResponseEntity>& reply, ReadAll&& readAll) {
        if (reply && of_.lock() == reply) return entries_;
        of_ = reply;
        entries_.clear();
        if (reply) readAll(*reply, entries_);
        return entries_;
    }

    // One entry per free round of `reply`, `read(extendInfoForFreeGameResult)` of each round.
    template <class Read>
    const std::vector<Entry>& FreeRounds(const std::shared_ptr<SpinResponseEntity>& reply, Read&& read) {
        return Of(reply, [&read](const SpinResponseEntity& entity, std::vector<Entry>& entries) {
            if (!entity.spinResult || !entity.spinResult->freeGameResult ||
                !entity.spinResult->freeGameResult->freeGameOneRoundResult)
                return;
            const std::vector<FreeGameOneRoundResult>& rounds =
                *entity.spinResult->freeGameResult->freeGameOneRoundResult;
            entries.reserve(rounds.size());
            for (const FreeGameOneRoundResult& round : rounds)
                entries.push_back(read(round.extendInfoForFreeGameResult));
        });
    }

private:
    std::weak_ptr<SpinResponseEntity> of_;
    std::vector<Entry> entries_;
};

}  // namespace Korvane::Protocol
