/*
 * Asks the player to confirm the purchase of a locked avatar and carries it out. InitPanel fills
 * the panel and stores the avatar index and the completion callback; OnCheckBuying passes both to
 * a static routine that posts the request, waits for the reply and applies it. Because the routine
 * works on its own copies, the purchase completes even if the panel is gone by then.
 */
#include "app/lobby/BuyCheckPanel.h"

#include "app/CSMessage.h"
#include "app/Config.h"
#include "app/MainControl.h"
#include "app/lobby/LobbyViewSupport.h"
#include "core/extensions/ArrayExtension.h"
#include "core/extensions/NumberExtension.h"
#include "core/routine/CoroutineV2.h"
#include "data/GameDatasManager.h"
#include "data/UserData.h"
#include "data/bundles/CommonSourceManager.h"
#include "data/models/ResourceManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "net/DataStruct/LoginService.h"
#include "net/WebService.h"

#include <memory>

using Pellarine::Lobby::WebService;
using namespace Pellarine::Lobby::DataStruct;
using LobbyViewSupport::Msg;

engine::Coroutine BuyCheckPanel::InitPanel(AvatarSingleData data, std::function<void()> callback) {
    if (BuyBtnText) BuyBtnText->SetText(Msg(864));
    if (CheckText) CheckText->SetText(Msg(867));
    if (MoneyValue) MoneyValue->SetText(NumberExtension::ExFormatNumberWithComma(data.UnLockMoney));
    if (AvatarPic) {
        const AvatarIconSetting* icons = CommonSourceManager::Instance()->AvatarIcon.get();
        // Without an icon set, or with a negative index, the sprite is cleared so that no earlier
        // avatar's picture stays.
        AvatarPic->SetSprite(icons && data.Index >= 0 ? icons->GetSprite(static_cast<size_t>(data.Index)) : nullptr);
    }
    _buyIndax = data.Index;
    BuyCompleteCallBack = std::move(callback);
    gameObject()->SetActive(true);
    co_return;
}

void BuyCheckPanel::OnCheckBuying() {
    WebService& service = WebService::Instance();
    if (!service.IsConnectToServer()) {
        CSMessage::createOkUI(Msg(1204));
        return;
    }
    CoroutineV2::Single(UnLockAvatar(engine::Ref<BuyCheckPanel>(this), _buyIndax, BuyCompleteCallBack))
        ->Start(&service);
}

engine::Coroutine BuyCheckPanel::UnLockAvatar(engine::Ref<BuyCheckPanel> panel, int32_t index,
                                              std::function<void()> done) {
    // Shared with the reply handler, so the handler has a valid place to write whatever becomes of
    // this routine. The loop below yields until the value arrives.
    auto reply = std::make_shared<std::optional<LoginService_UnLockAvatorld_Response>>();
    LoginService_UnLockAvatorld_Request request;
    request.Id = index;
    WebService::Post<LoginService_UnLockAvatorld_Response>(
        Config::LobbyServerPath() + UnLockAvatorService, request,
        [reply](LoginService_UnLockAvatorld_Response response) { *reply = std::move(response); }, true,
        WebService::eRequestLevel::LOW, {}, true);
    while (!reply->has_value()) co_yield nullptr;
    const LoginService_UnLockAvatorld_Response& response = **reply;
    // A reply without a status counts as a failure too. The panel then stays open and nothing is
    // recorded as bought.
    if (!response.retstatus || !response.retstatus->IsSucess()) {
        const int32_t code = response.statusCode();
        const std::string message = response.retstatus ? response.retstatus->statusMsg.value_or("") : std::string();
        if (MainControl* root = MainControl::Instance()) root->CommonResponseError(code, message);
        co_return;
    }
    // The order matters: the unlock is recorded before the callback runs, so a callback that
    // rebuilds its avatars already sees this one as bought. Only the closing needs the panel,
    // hence the check there.
    OnUnLocked(response, index);
    if (done) done();
    if (BuyCheckPanel* live = panel.Get()) live->OnClose();
}

void BuyCheckPanel::OnUnLocked(const LoginService_UnLockAvatorld_Response& reply, int32_t index) {
    if (reply.credit) ResourceManager::ApplyChargeFromServer(*reply.credit);
    if (!GameDatasManager::Contains<Common::Data::UserData>()) return;
    auto& unlocked = GameDatasManager::Get<Common::Data::UserData>().AvatarUnlockList;
    // No list yet counts as an empty one, so buying avatar 7 first leaves {7}. AvatarSingleData
    // looks for the index in this list to decide the lock.
    unlocked = ArrayExtension::ExAddItem(unlocked.value_or(std::vector<int32_t>{}), index);
}

void BuyCheckPanel::OnClose() { gameObject()->SetActive(false); }

ENGINE_TYPE(BuyCheckPanel, "BuyCheckPanel") {
    type.Base<engine::Behaviour>()
        .Field("MoneyValue", &BuyCheckPanel::MoneyValue)
        .Field("CheckText", &BuyCheckPanel::CheckText)
        .Field("BuyBtnText", &BuyCheckPanel::BuyBtnText)
        .Field("AvatarPic", &BuyCheckPanel::AvatarPic)
        .Method("OnCheckBuying", &BuyCheckPanel::OnCheckBuying)
        .Method("OnClose", &BuyCheckPanel::OnClose);
}
