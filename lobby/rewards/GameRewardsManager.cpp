/*
 * Keeps the game-rewards fill in step with the lobby server and opens the full-bar panel when it
 * fills. Init subscribes GameRewards to the bar's change event, then loads the server's count into
 * UserData; later changes reach GameRewards through that event. IsGameRewardsFinishSendFlag ties
 * the parts together: the load and the opening set it, and a successful collect clears it for the
 * next fill.
 */
#include "lobby/rewards/GameRewardsManager.h"

#include "app/lobby/LobbyViewSupport.h"
#include "core/EventManager.h"
#include "core/audio/CSAudio.h"
#include "core/routine/CoroutineV2.h"
#include "data/GameDatasManager.h"
#include "data/UserData.h"
#include "data/models/ResourceManager.h"
#include "lobby/rewards/RewardFx.h"
#include "lobby/rewards/RewardRequest.h"
#include "net/DataStruct/AchievementService.h"
#include "ui/core/PanelManager.h"

#include "engine/runtime/NetFormat.h"

#include <cmath>
#include <memory>
#include <utility>

using Common::Event::EventCallback;
using Common::Event::EventManager;
using Common::Event::EventTable::LobbyUpdate;
using Common::Event::EventTable::UserUpdate;
namespace DS = Pellarine::Lobby::DataStruct;

namespace Lobby::GameReward {

namespace {

Common::Data::UserData* User() {
    return GameDatasManager::Contains<Common::Data::UserData>() ? &GameDatasManager::Get<Common::Data::UserData>()
                                                                : nullptr;
}

}  // namespace

engine::Coroutine GameRewardsManager::Init(std::function<void()> onFail) {
    IsGameRewardsFinishSendFlag = false;
    if (auto* channel = EventManager::UserEvent())
        channel->AddCallbackOnce(UserUpdate::GameRewards, EventCallback::Bind(this, &GameRewardsManager::GameRewards));
    co_yield GetGameRewardData(std::move(onFail));
}

engine::Coroutine GameRewardsManager::GetGameRewardData(std::function<void()> onFail) {
    auto reply = std::make_shared<std::optional<DS::AchievementService_GetTotalBetAmout_Response>>();
    co_yield RewardRequest::Post("AchievementService/GetTotalBetAmout",
                                 DS::AchievementService_GetTotalBetAmout_Request{}, reply);
    // A failed load leaves the player's value untouched and reports through onFail; a missing
    // UserData further down ends quietly without that call.
    if (!RewardRequest::Succeeded(**reply)) {
        if (onFail) onFail();
        co_return;
    }
    Common::Data::UserData* user = User();
    if (!user) co_return;
    // Raised before the value is set, so a change event fired by the setter cannot open the panel
    // during a load. Afterwards it stays up only if the bar is already full, which keeps that bar
    // from opening by itself.
    IsGameRewardsFinishSendFlag = true;
    user->SetGameRewardsValue((*reply)->totalBetAmount);
    IsGameRewardsFinishSendFlag = user->IsGameRewardsFinish();
}

void GameRewardsManager::GameRewards(const Common::Event::EventParam&) {
    const Common::Data::UserData* user = User();
    if (!user || !user->IsGameRewardsFinish() || IsGameRewardsFinishSendFlag) return;
    RewardRequest::StartBound(PanelManager::Instance().AddObject(
        PanelType::GameRewardsPanel, LobbyViewSupport::NowCanvas(), PopType::None, engine::ObjectArray{}));
    // Later change events of the same full bar stop at the test above until a collect clears the
    // flag.
    IsGameRewardsFinishSendFlag = true;
    Common::Audio::CSAudio::Play(Common::Audio::AudioID::STORE_BOUNS_FULL);
}

engine::Coroutine GameRewardsManager::OnRewardCollect(std::function<void()> CallBack, bool isWatchAds) {
    // A collect asked while one is in flight: the first one's reply decides.
    if (collecting_) co_return;
    collecting_ = true;
    // The destructor clears collecting_ on whichever way the coroutine ends, a failed reply or a
    // destroyed frame included; otherwise one failure would block later collects.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{collecting_};
    auto reply = std::make_shared<std::optional<DS::AchievementService_GetTotalBetAmountReward_Response>>();
    DS::AchievementService_GetTotalBetAmountReward_Request request;
    request.watchADS = isWatchAds;
    co_yield RewardRequest::Post("AchievementService/GetTotalBetAmountReward", request, reply);
    if (!RewardRequest::Succeeded(**reply)) co_return;
    // The bar is emptied before the flag is cleared below. In the other order, an event about the
    // still full bar could open the panel again.
    if (Common::Data::UserData* user = User()) user->SetGameRewardsValue(0);
    const RewardFx::Rows rewards = (*reply)->rewards.value_or(RewardFx::Rows{});
    // The credit runs from the effect's callback, which holds its own copy of the rows because
    // this coroutine can end before the coins land.
    RewardFx::OnReward(LobbyViewSupport::NowCanvas(), RewardFx::MoneyOf(rewards), RewardFXType::Mission,
                       [rewards] { ResourceManager::AddResourceItemsFromServer(rewards); });
    EventManager::RaiseLobby(LobbyUpdate::OnCouponDone);
    IsGameRewardsFinishSendFlag = false;
    if (CallBack) CallBack();
}

float GameRewardsManager::Percentage(int32_t value, int32_t totalBetMax) {
    if (totalBetMax <= 0) return 0;
    // Floors instead of rounding, so an almost full bar does not read 100: 999999 of 1000000 gives
    // 9999.99, cut to 9999, then 99.99.
    return std::floor(static_cast<float>(value) / static_cast<float>(totalBetMax) * 10000.0f) / 100.0f;
}

std::string GameRewardsManager::PercentageText(float percentage) {
    return engine::NetFormat::ToString(percentage, "G") + "%";
}

}  // namespace Lobby::GameReward
