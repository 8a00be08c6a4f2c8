/*
 * Holds the target pools for the meters and works out the jackpot wins of the current spin. The
 * wins are gathered from the base game's link result and from those of the free rounds, all merged
 * into one array by SetJpDetail.
 */
#include "slot/framework/win/InGameJackpotProxy.h"

#include "engine/reflect/TypeBuilder.h"

#include <algorithm>

namespace Korvane::Slot {

void InGameJackpotProxy::SetTargetJPInfo(const InGameJackpotPrizeInfo& info) {
    targetJackpotInfo = {info.grand, info.major, info.minor, info.mini};
}

// Keeps what is already in maxJpDetail and only raises it, so results can be merged one after
// another: wins of 200 and 500 at level 2 leave 500. The level is used directly as an index and
// must be 0 to 3, in the order of Pools.
void InGameJackpotProxy::SetJpDetail(Pools& maxJpDetail, const LinkRespinGameResult& gameResult) {
    gameResult.ForEachJackpotCell([&maxJpDetail](int32_t level, int64_t win) {
        int64_t& largest = maxJpDetail[static_cast<size_t>(level)];
        largest = std::max(largest, win);
    });
}

std::optional<InGameJackpotProxy::Pools> InGameJackpotProxy::GetThisGameMaxJpDetail() const {
    Pools detail{};
    const auto* result =
        spinProxy && spinProxy->entity && spinProxy->entity->spinResult ? &*spinProxy->entity->spinResult : nullptr;
    if (!result) return std::nullopt;
    if (result->baseGameResult)
        if (auto link = LinkRespinGameResult::Read(result->baseGameResult->extendInfoForbaseGameResult))
            SetJpDetail(detail, *link);
    if (result->freeGameResult && result->freeGameResult->freeGameOneRoundResult) {
        const auto& rounds = *result->freeGameResult->freeGameOneRoundResult;
        // A negative totalRound is raised to 0 before the cast, which would otherwise turn it into
        // a huge count. With 10 rounds listed and a total of 8, the first 8 are read.
        const size_t count =
            std::min(rounds.size(), static_cast<size_t>(std::max(result->freeGameResult->totalRound, 0)));
        for (size_t i = 0; i < count; ++i)
            if (auto link = LinkRespinGameResult::Read(rounds[i].extendInfoForFreeGameResult))
                SetJpDetail(detail, *link);
    }
    if (std::all_of(detail.begin(), detail.end(), [](int64_t amount) { return amount == 0; })) return std::nullopt;
    return detail;
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::InGameJackpotProxy, "Korvane.Slot.InGameJackpotProxy") {
    type.Base<Korvane::IProxy>().Field("spinProxy", &Korvane::Slot::InGameJackpotProxy::spinProxy, {{"inject"}});
}
