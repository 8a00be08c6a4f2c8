/*
 * Feeds a slot game's jackpot meters from the lobby server. Attach subscribes to the provider's
 * events; a request for first values, or a later spin reply, starts AskPools, which posts the
 * request, copies the pools into the game's data and then sends the game an event. The host owns
 * the Session and the listener and pending replies hold it weakly, so replacing or dropping it
 * silences both.
 */
#include "app/bridge/InGameJackpotHost.h"

#include "app/LobbyCall.h"
#include "app/bridge/GameBridge.h"
#include "app/bridge/GameEvent.h"
#include "core/routine/CoroutineV2.h"
#include "data/models/ToGameEvent.h"
#include "engine/runtime/Log.h"
#include "net/DataStruct/JackpotService.h"

#include <utility>

struct InGameJackpotHost::Session {
    // Not owned; after a wait it is used only if the bridge still reports the same provider.
    Korvane::IGameProvider* provider = nullptr;
    std::string machineType;
    bool metersShown = false;  // the game has meters: it asked for their first values
};

namespace {

namespace DS = Pellarine::Lobby::DataStruct;

InGameJackpotPrizeInfo PrizeInfoOf(const DS::JackpotService_PrizeInfo& pools) {
    return {pools.grand, pools.major, pools.minor, pools.mini};
}

// The pools, into the game's data, then `toGame` to the game; nothing once the game has gone.
engine::Coroutine AskPools(std::weak_ptr<InGameJackpotHost::Session> weak, std::string toGame) {
    std::string machineType;
    // The strong reference ends with this statement, so the wait below does not keep the session
    // alive and Detach can take effect.
    if (const auto session = weak.lock()) machineType = session->machineType;
    auto call = LobbyCall<DS::JackpotService_GetInGameJackpot_Response>::Post(
        "JackpotService/GetInGameJackpot", DS::JackpotService_GetInGameJackpot_Request{machineType}, false);
    co_yield call->Arrival();
    const std::shared_ptr<InGameJackpotHost::Session> session = weak.lock();
    // The game that asked has gone, or another has taken its place.
    if (!session || &GameBridge::Instance()->GameProvider() != session->provider) co_return;
    if (!call->IsSucess()) {
        // The meters keep what they show; the next spin asks again.
        engine::Log::Warning("InGameJackpotHost",
                             "no jackpot pools for " + machineType + ": " + std::to_string(call->status));
        co_return;
    }
    InGameJackpotInfo& info = session->provider->LobbyToGameData().inGameJackpotInfo;
    info.basePrizeInfo = PrizeInfoOf(call->reply.basePrizeInfo);
    info.currentPrizeInfo = PrizeInfoOf(call->reply.currentPrizeInfo);
    // Only an init request sets the starting amounts; spin updates leave them as they were.
    if (toGame == ToGameEvent::ON_REQUEST_SLOT_JACKPOT_INIT) info.initPrizeInfo = info.currentPrizeInfo;
    // Sent after the data is filled, since the event itself carries no values.
    session->provider->CallGameEvent(toGame, engine::Any());
}

}  // namespace

void InGameJackpotHost::Attach(Korvane::IGameProvider& provider, int32_t gameId) {
    // Replacing the session expires the earlier one, which silences that game's listener without
    // unsubscribing it.
    session_ = std::make_shared<Session>();
    session_->provider = &provider;
    session_->machineType = std::to_string(gameId);
    std::weak_ptr<Session> weak = session_;
    provider.onGameEventTrigger.Add([weak](const std::string& evt, const engine::Any&) {
        const std::shared_ptr<Session> session = weak.lock();
        if (!session) return;
        if (evt == GameEvent::ON_REQUEST_SLOT_JACKPOT_INIT) {
            // Set before the pools arrive, so spin replies from now on ask for updates; until then
            // they are ignored.
            session->metersShown = true;
            CoroutineV2::StartCoroutine(AskPools(weak, ToGameEvent::ON_REQUEST_SLOT_JACKPOT_INIT));
        } else if (evt == GameEvent::ON_SPINRESPONSE_DATAIN && session->metersShown) {
            CoroutineV2::StartCoroutine(AskPools(weak, ToGameEvent::ON_SLOT_JACKPOT_UPDATE));
        }
    });
}

void InGameJackpotHost::Detach() { session_.reset(); }
