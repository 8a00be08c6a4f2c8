#pragma once

#include "app/bridge/InGameJackpotInfo.h"
#include "slot/framework/bases/IProxy.h"
#include "slot/framework/link/LinkRespinGameResult.h"
#include "slot/framework/models/SpinProxy.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace Korvane::Slot {

// The latest jackpot pools from the host, and whether the meters may move now.
class InGameJackpotProxy : public IProxy {
public:
    using Pools = std::array<int64_t, 4>;  // grand, major, minor, mini

    std::shared_ptr<SpinProxy> spinProxy;  // injected
    bool canUpdateJackpotData = false;     // true only in the base game's Idle
    Pools targetJackpotInfo{};

    void SetTargetJPInfo(const InGameJackpotPrizeInfo& info);
    // The largest win per level among the current spin's link results; none when it won none.
    std::optional<Pools> GetThisGameMaxJpDetail() const;
    static void SetJpDetail(Pools& maxJpDetail, const LinkRespinGameResult& gameResult);
};

}  // namespace Korvane::Slot
