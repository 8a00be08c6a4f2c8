/*
 * Takes the double-up reply from the network queue, checks it and publishes it. Setup subscribes
 * the object to its listener and the destructor unsubscribes it; in between, the GAMBLE_RESPONSE
 * notice drives OnReceiveData. A reply that parses and passes Unplayable replaces entity, and then
 * RESPONSE_GAMBLE goes out. Any other goes to Refuse, and entity keeps the last accepted reply.
 */
#include "slot/framework/models/GambleResultProxy.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/bases/LoggerContext.h"
#include "slot/framework/models/GambleProxyEvent.h"
#include "slot/framework/protocol/ProtocolJson.h"

#include <exception>

namespace Korvane::Slot {

GambleResultProxy::~GambleResultProxy() {
    // Setup registered a raw pointer to this object, which must not outlive it.
    if (listener) listener->RemoveListener(this);
}

void GambleResultProxy::Setup() {
    NameLoggerAfter(logger, this);
    if (listener) listener->AddListener(this);
}

std::optional<std::string> GambleResultProxy::Unplayable(const Protocol::GambleResultEntity& reply) {
    // A missing outcome is refused like an unknown one.
    const std::string outcome = reply.doublePlayResult.value_or("");
    if (outcome != kPlayerWin && outcome != kTie && outcome != kBankWin)
        return "the outcome \"" + outcome + "\" is none of playerWin, tie and bankWin";
    if (reply.playerWin < 0) return "the win " + std::to_string(reply.playerWin) + " is negative";
    if (!reply.playInfo || reply.playInfo->size() != kCardCount)
        return "the reply deals " + std::to_string(reply.playInfo ? reply.playInfo->size() : 0) + " cards, not " +
               std::to_string(kCardCount);
    for (size_t i = 0; i < reply.playInfo->size(); ++i) {
        const int32_t card = (*reply.playInfo)[i];
        // Only the banker's card, the first, may be 52; the four positions must lie in 0 to 51.
        const int32_t highest = i == 0 ? kNoPickBanker : kNoPickBanker - 1;
        if (card < 0 || card > highest) return "card " + std::to_string(card) + " is no card of the deck";
    }
    return std::nullopt;
}

std::vector<int32_t> GambleResultProxy::Cards() const {
    return entity && entity->playInfo ? *entity->playInfo : std::vector<int32_t>{};
}

int32_t GambleResultProxy::BankerCard() const {
    // No accepted card is negative, so -1 cannot be mistaken for one.
    return entity && entity->playInfo && !entity->playInfo->empty() ? entity->playInfo->front() : -1;
}

void GambleResultProxy::OnReceiveData() {
    // Dequeued before any check, so a refused reply is not left in the queue to be read in place
    // of the next.
    const IResponse reply = networkProxy->DequeueResponse();
    Protocol::GambleResultEntity parsed;
    try {
        parsed = Protocol::FromJsonText<Protocol::GambleResultEntity>(reply.entity.value_or(""));
    } catch (const std::exception& error) {
        Refuse(std::string("unreadable: ") + error.what());
        return;
    }
    if (auto why = Unplayable(parsed)) {
        Refuse(*why);
        return;
    }
    // Stored before the broadcast, so receivers can call Cards and BankerCard at once. It is a new
    // object, so holders of the previous entity keep theirs unchanged.
    entity = std::make_shared<Protocol::GambleResultEntity>(std::move(parsed));
    listener->Broadcast(GambleProxyEvent::RESPONSE_GAMBLE);
}

void GambleResultProxy::Refuse(const std::string& why) {
    const std::string message = "the gamble reply cannot be played: " + why;
    if (logger) logger->LogError(message);
    networkProxy->OnRequestFail({NetworkProxy::GAMBLE_RESPONSE, 0, message});
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::GambleResultProxy, "Korvane.Slot.GambleResultProxy") {
    using Korvane::Slot::GambleResultProxy;
    type.Implements<ZentIoC::ISetup>()
        .Field("listener", &GambleResultProxy::listener, {{"inject"}})
        .Field("logger", &GambleResultProxy::logger, {{"inject-as-value"}})
        .Field("networkProxy", &GambleResultProxy::networkProxy, {{"inject"}})
        .Method("OnReceiveData", &GambleResultProxy::OnReceiveData,
                {MessageListenerAttribute(Korvane::Slot::NetworkProxy::GAMBLE_RESPONSE)});
}
