/*
 * Opens the deep-link panel and claims the pending reward, reporting the outcome through
 * DeepLinkUpdate events. The panel subscribes first and then calls StartCheckDeepLinkReward, which
 * posts the stored id and data. The module holds no state of its own: what is pending lives in
 * DeepLinkManager.
 */
#include "lobby/rewards/DeepLinkModule.h"

#include "app/lobby/LobbyViewSupport.h"
#include "core/EventManager.h"
#include "core/routine/CoroutineV2.h"
#include "data/models/IGameDatas.h"
#include "engine/loop/Coroutine.h"
#include "engine/runtime/Log.h"
#include "lobby/rewards/DeepLinkManager.h"
#include "lobby/rewards/RewardRequest.h"
#include "net/DataStruct/RewardService.h"
#include "ui/core/PanelManager.h"

#include <memory>

using Common::Event::EventManager;
using Common::Event::EventTable::DeepLinkUpdate;
namespace DS = Pellarine::Lobby::DataStruct;

namespace {

// Starts the panel as a separate coroutine and itself lasts only until the end of the frame, not
// until the panel is ready.
engine::Coroutine OpenDeepLinkPanel() {
    CoroutineV2::StartCoroutine(PanelManager::Instance().AddObject(PanelType::DeepLinkRewardPanel,
                                                                   LobbyViewSupport::NowCanvas(), PopType::None, {}));
    co_yield engine::WaitForEndOfFrame();
}

// Without a channel the event is dropped silently.
void Raise(DeepLinkUpdate update, engine::ObjectArray payload) {
    if (auto* channel = EventManager::DeepLinkEvent()) channel->DispatchCallback(update, std::move(payload));
}

}  // namespace

void DeepLinkModule::OnDeepLinkTrigger() { CoroutineV2::StartCoroutine(OpenDeepLinkPanel()); }

void DeepLinkModule::StartCheckDeepLinkReward() {
    if (!DeepLinkManager::Instance()->HasDeepLinkReward()) {
        // Raised within the call itself, so the caller must already be listening.
        Raise(DeepLinkUpdate::OnDeepLinkDirectClose, {});
        return;
    }
    RewardRequest::StartBound(CheckDeepLinkReward(DeepLinkManager::Instance()->DeeplinkRewardIdTemp(),
                                                  DeepLinkManager::Instance()->DeeplinkDataTemp()));
}

engine::Coroutine DeepLinkModule::CheckDeepLinkReward(std::string rewardId, std::string data) {
    // Shared between this coroutine and the post that fills it, and empty until a reply is stored.
    auto reply = std::make_shared<std::optional<DS::RewardService_DeepLinkReward_Response>>();
    DS::RewardService_DeepLinkReward_Request request;
    request.rewardId = std::move(rewardId);
    request.alldata = std::move(data);
    co_yield RewardRequest::Post("RewardService/GetDeepLinkReward", request, reply);
    // A failed request leaves the reward stored, so a later claim can send it again.
    if (!RewardRequest::Succeeded(**reply)) co_return;
    DeepLinkManager::Instance()->Reset();
    // The enum has a fixed underlying type, so casting an unlisted number such as 7 is well
    // defined and lands in the default case.
    const auto verdict = static_cast<DeepLinkRewardType>((*reply)->rewardStatus);
    switch (verdict) {
        case DeepLinkRewardType::Success:
            // The panel reads the rewards from position 1. A reply without rewards sends an empty
            // list, so the payload keeps its shape.
            Raise(DeepLinkUpdate::OnDeepLinkCollect,
                  {engine::Any(verdict), engine::Any((*reply)->rewards.value_or(std::vector<std::vector<int64_t>>{}))});
            break;
        case DeepLinkRewardType::Already:
        case DeepLinkRewardType::Expired:
        case DeepLinkRewardType::NoData: Raise(DeepLinkUpdate::OnDeepLinkClose, {engine::Any(verdict)}); break;
        default:
            engine::Log::Warning("DeepLinkModule", "a deep-link verdict the client does not know: " +
                                                       std::to_string((*reply)->rewardStatus));
            Raise(DeepLinkUpdate::OnDeepLinkDirectClose, {});
            break;
    }
}
