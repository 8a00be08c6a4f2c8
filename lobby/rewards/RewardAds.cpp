#include "lobby/rewards/RewardAds.h"

#include "app/CSMessage.h"
#include "app/lobby/LobbyViewSupport.h"
#include "core/EventManager.h"
#include "core/extensions/NumberExtension.h"
#include "core/routine/CoroutineV2.h"
#include "data/CSSettingsV3.h"
#include "data/TableManager.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/NetParse.h"
#include "engine/ui/Button.h"
#include "lobby/rewards/RewardVideos.h"
#include "net/WebService.h"

using Common::Event::EventCallback;
using Common::Event::EventManager;
using Common::Event::EventTable::LobbyUpdate;

ENGINE_TYPE(RewardAds, "RewardAds") {
    type.Base<LobbyBarWidget>()
        .Field("AdsPlayButton", &RewardAds::AdsPlayButton)
        .Field("AdsCountTimeText", &RewardAds::AdsCountTimeText)
        .Field("AdsFreeCoinText", &RewardAds::AdsFreeCoinText)
        .Field("RewardAnimMag", &RewardAds::RewardAnimMag)
        .Method("OnPlayAds", &RewardAds::OnPlayAds);
}

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* live = object.Get()) live->SetActive(active);
}

}  // namespace

engine::Coroutine RewardAds::Init() {
    if (!_rewardAdsHandler) _rewardAdsHandler = new RewardAdsHandler();
    _rewardAdsHandler->Initialize();
    if (TableManager::ContainsTable("#config"))
        if (const auto* row = CSSettingsV3::Config()->Item(11)) {
            int32_t shown = 1;
            if (engine::NetParse::TryParse(row->Value, shown) && static_cast<int16_t>(shown) == 0)
                gameObject()->SetActive(false);
        }
    if (auto* channel = EventManager::LobbyEvent()) {
        channel->AddCallbackOnce(LobbyUpdate::OnRewardAdsCountDown,
                                 EventCallback::Bind(this, &RewardAds::OnRewardAdsCountDown));
        channel->AddCallbackOnce(LobbyUpdate::OnRewardAdsStatusChange,
                                 EventCallback::Bind(this, &RewardAds::OnRewardAdsStatusChange));
    }
    SetAdsStatus();
    if (engine::Text* label = AdsCountTimeText.Get())
        label->SetText(NumberExtension::ExFormatTimeHHMMSS(static_cast<int64_t>(_rewardAdsHandler->GetNowCountTime)));
    co_return;
}

// The bar brings the widgets up to date before it shows the bottom bar again, and the button may be
// hidden by the settings besides, so the refresh runs on the shared runner rather than on the button.
void RewardAds::BackToLobbyUpdate() { CoroutineV2::StartCoroutine(Init()); }

void RewardAds::SetAdsStatus() {
    const bool ready = _rewardAdsHandler && _rewardAdsHandler->IsReady;
    // While it counts down the button plays nothing, so it takes no press and says so.
    if (auto* button = GetComponent<engine::Button>()) button->SetInteractable(ready);
    SetActive(AdsPlayButton, ready);
    if (engine::Text* label = AdsCountTimeText.Get()) label->gameObject()->SetActive(!ready);
    SetActive(AdsFreeCoinText, ready);
    if (::RewardAnimMag* icon = RewardAnimMag.Get()) {
        if (ready)
            icon->Play();
        else
            icon->Stop();
    }
}

void RewardAds::OnRewardAdsCountDown(const Common::Event::EventParam& obj) {
    const auto* seconds = obj && !obj->empty() ? (*obj)[0].TryAs<float>() : nullptr;
    if (seconds && AdsCountTimeText)
        AdsCountTimeText->SetText(NumberExtension::ExFormatTimeHHMMSS(static_cast<int64_t>(*seconds)));
}

// One video and one claim at a time: a tap while they run plays and claims nothing more.
void RewardAds::OnPlayAds() {
    if (!_rewardAdsHandler || !_rewardAdsHandler->IsReady || _rewardAdsHandler->Busy()) return;
    if (!Pellarine::Lobby::WebService::Instance().IsConnectToServer()) {
        CSMessage::createOkUI(LobbyViewSupport::Msg(1204));
        return;
    }
    _rewardAdsHandler->OnVideoStarted();
    // The handler outlives the button, which a game opened meanwhile may have taken away.
    RewardVideos::Play(
        RewardVideos::AdsType::ADBonus, [] { _rewardAdsHandler->OnVideoWatched(); },
        [] { _rewardAdsHandler->OnVideoClosed(); });
}

void RewardAds::OnAdFinished() {
    if (_rewardAdsHandler) _rewardAdsHandler->OnVideoWatched();
}

void RewardAds::RemoveEvent() {
    auto* channel = EventManager::LobbyEvent();
    if (!channel) return;
    channel->RemoveCallback(LobbyUpdate::OnRewardAdsCountDown,
                            EventCallback::Bind(this, &RewardAds::OnRewardAdsCountDown));
    channel->RemoveCallback(LobbyUpdate::OnRewardAdsStatusChange,
                            EventCallback::Bind(this, &RewardAds::OnRewardAdsStatusChange));
}
