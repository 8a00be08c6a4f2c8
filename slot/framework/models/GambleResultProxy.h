#pragma once

#include "core/IListener.h"
#include "core/ILogger.h"
#include "core/ISetup.h"
#include "slot/framework/net/NetworkProxy.h"
#include "slot/framework/protocol/ResponseRecords.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvane::Slot {

// The last double-up reply. A reply the table cannot play (an unknown outcome, a card set that is
// not the banker's and four positions, a negative win) is refused as a failed request, so the
// flow waiting for it ends instead of waiting for ever.
class GambleResultProxy : public ZentIoC::ISetup {
public:
    static constexpr int32_t kCardCount = 5;      // the banker's card and the four positions
    static constexpr int32_t kNoPickBanker = 52;  // the banker's card that reveals every position
    static constexpr const char* kPlayerWin = "playerWin";
    static constexpr const char* kTie = "tie";
    static constexpr const char* kBankWin = "bankWin";

    std::shared_ptr<IListener> listener;       // injected
    std::shared_ptr<ZentIoC::ILogger> logger;  // injected
    std::shared_ptr<Protocol::GambleResultEntity> entity;
    std::shared_ptr<NetworkProxy> networkProxy;  // injected

    GambleResultProxy() = default;
    GambleResultProxy(const GambleResultProxy&) = delete;
    GambleResultProxy& operator=(const GambleResultProxy&) = delete;
    ~GambleResultProxy() override;

    void Setup() override;
    void OnReceiveData();
    // The last duel's cards, none before a reply; its banker's card, -1 before a reply.
    std::vector<int32_t> Cards() const;
    int32_t BankerCard() const;

    // Why the table cannot play this reply, or none.
    static std::optional<std::string> Unplayable(const Protocol::GambleResultEntity& reply);

private:
    void Refuse(const std::string& why);
};

}  // namespace Korvane::Slot
