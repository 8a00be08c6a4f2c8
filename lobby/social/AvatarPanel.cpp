/*
 * Runs the avatar choice from opening to the server's answer. InitPanel builds the list, stores it
 * in the user data, where the rows read it, and listens for selection events; OnSelectAvatar then
 * marks the chosen entry and keeps a copy for the buttons. OnClickChange applies that copy
 * locally, saves its id as a temporary value and closes the panel, while SendAvatarId reports the
 * saved id on its own. A locked avatar with a price goes through the buy confirmation first, which
 * ends in the same OnClickChange.
 */
#include "lobby/social/AvatarPanel.h"

#include "app/CSMessage.h"
#include "app/Config.h"
#include "app/LobbyCall.h"
#include "app/MainControl.h"
#include "app/SystemStringSource.h"
#include "app/lobby/LobbyViewSupport.h"
#include "core/EventManager.h"
#include "core/extensions/NumberExtension.h"
#include "core/routine/CoroutineV2.h"
#include "data/CSSettingsV3.h"
#include "data/GameDatasManager.h"
#include "data/TableManager.h"
#include "data/UserData.h"
#include "data/models/CSGameConfig.h"
#include "data/models/LoginData.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "lobby/social/AvatarItem.h"
#include "net/DataStruct/LoginService.h"
#include "net/WebService.h"

#include <algorithm>
#include <memory>

using Common::Data::CSGameConfig;
using Common::Data::UserData;
using Common::Event::EventCallback;
using Common::Event::EventManager;
using Common::Event::EventTable::LobbyUpdate;
using LobbyViewSupport::Msg;
using Pellarine::Lobby::WebService;
using namespace Pellarine::Lobby::DataStruct;

namespace {

UserData* User() { return GameDatasManager::Contains<UserData>() ? &GameDatasManager::Get<UserData>() : nullptr; }

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void ResourceLoadingMask(bool show) {
    if (MainControl* root = MainControl::Instance()) root->SetMask(MainControl::MaskType::ResourceLoading, show, false);
}

}  // namespace

// The cast is unchecked, so whatever is stored in UserData::AvatarList must be a vector of
// AvatarSingleData. The pointer is good only until InitPanel stores a new list, so fetch it again
// rather than keep it. Null without user data.
std::vector<AvatarSingleData>* AvatarPanel::AvatarList() {
    UserData* user = User();
    return user ? static_cast<std::vector<AvatarSingleData>*>(user->AvatarList.get()) : nullptr;
}

std::vector<AvatarSingleData> AvatarPanel::SetAvatarList() {
    std::vector<AvatarSingleData> list;
    const bool social = GameDatasManager::Contains<Common::Data::LoginData>() &&
                        GameDatasManager::Get<Common::Data::LoginData>().LoginPlatform == LoginPlatform::Facebook;
    if (social) list.emplace_back(AvatarSingleData::SocialPictureAvatar);
    // Ids run from 1 to the row count: three rows give 1, 2 and 3, after the social entry if there
    // is one. Without the table the book adds nothing.
    const int32_t count = TableManager::ContainsTable("#avatar") ? CSSettingsV3::Avatar()->Count() : 0;
    for (int32_t i = 1; i <= count; ++i) list.emplace_back(i);
    return list;
}

void AvatarPanel::Awake() {
    if (AvatarScrollRect)
        AvatarScrollRect->OnItemIndexChanged().AddListener(engine::WeakBind(this, &AvatarPanel::SetItemInfo));
}

engine::Coroutine AvatarPanel::InitPanel() {
    ResourceLoadingMask(true);
    SetText(TitleText, Msg(866));
    SetText(BuyBtnText, Msg(864));
    SetText(CinfrimBtnText, SystemStringSource::Get(1));
    SetText(UnLockCinfrimBtnText, SystemStringSource::Get(1));
    SetText(UnLockText, Msg(863));
    if (NeedTexts.size() >= 2) {
        SetText(NeedTexts[0], Msg(851));
        SetText(NeedTexts[1], Msg(865));
    }
    gameObject()->SetActive(true);
    SetActive(BuyCheckPanel, false);

    // Free and bought avatars first, each kind in the book's order.
    std::vector<AvatarSingleData> list = SetAvatarList();
    // Stable, so order within each group survives: if 2 is locked, 1, 2, 3 becomes 1, 3, 2.
    std::stable_partition(list.begin(), list.end(), [](const AvatarSingleData& avatar) { return !avatar.IsLock; });
    UserData* user = User();
    // Stored before the row count is set, because each row reads its entry back through
    // AvatarList().
    if (user) user->AvatarList = std::make_shared<std::vector<AvatarSingleData>>(std::move(list));
    if (AvatarScrollRect) AvatarScrollRect->SetItemCount(AvatarList() ? static_cast<int32_t>(AvatarList()->size()) : 0);

    // Paired with the Remove calls in OnClose and OnDestroy.
    LobbyViewSupport::AddOnce(EventManager::LobbyEvent(), LobbyUpdate::OnSelectAvatar,
                              EventCallback::Bind(this, &AvatarPanel::OnSelectAvatar));
    // All three are hidden first, because OnSelectAvatar shows one of them only when it finds the
    // id in the list.
    SetActive(UnLock, false);
    SetActive(LockLevel, false);
    SetActive(LockMoney, false);
    SetMaskStatus(1);
    ClearSelect();
    // The avatar in use starts out selected. The call takes the same payload as the event, an
    // array with an int32 id in front, so both ways share one path.
    OnSelectAvatar(
        std::make_shared<engine::ObjectArray>(engine::ObjectArray{engine::Any(user ? user->AvatarId() : 0)}));
    ResourceLoadingMask(false);
    co_return;
}

void AvatarPanel::SetItemInfo(int32_t index, engine::GameObject* row) {
    if (AvatarItem* item = row ? row->GetComponent<AvatarItem>() : nullptr) item->SetItemIndex(index);
}

void AvatarPanel::OnSelectAvatar(const Common::Event::EventParam& payload) {
    std::vector<AvatarSingleData>* list = AvatarList();
    // A payload of another shape is ignored, and the former selection stays.
    if (!list || !payload || payload->empty() || !(*payload)[0].Is<int32_t>()) return;
    const int32_t id = (*payload)[0].As<int32_t>();
    for (AvatarSingleData& avatar : *list) {
        avatar.IsSelect = avatar.Index == id;
        if (avatar.IsSelect) {
            // A copy, so the buttons do not depend on the list staying in place.
            _selectData = avatar;
            SetInfoStatus(avatar);
        }
    }
    // The count is the same as before; it is set again only after all marks are written, so rows
    // filled from here on read the new selection.
    if (AvatarScrollRect) AvatarScrollRect->SetItemCount(static_cast<int32_t>(list->size()));
}

// One of the three blocks shows at a time. UnLockType 1 means a price, and any other type of a
// locked avatar counts as a level: type 0 with level 12 shows LockLevel with "12".
void AvatarPanel::SetInfoStatus(const AvatarSingleData& data) {
    SetActive(UnLock, !data.IsLock);
    SetActive(LockMoney, data.IsLock && data.UnLockType == 1);
    SetActive(LockLevel, data.IsLock && data.UnLockType != 1);
    if (data.IsLock && data.UnLockType == 1)
        SetText(LockMoneyValue, NumberExtension::ExFormatNumberWithComma(data.UnLockMoney));
    if (data.IsLock && data.UnLockType != 1) SetText(LockLevelValue, std::to_string(data.UnLockLevel));
}

void AvatarPanel::OnClickChange() {
    if (!_selectData) return;
    if (UserData* user = User()) user->SetAvatarId(_selectData->Index);
    // SendAvatarId reads the id from here and not from the panel, so it has to be saved before the
    // coroutine starts.
    CSGameConfig::SetAvatarIdTemp(_selectData->Index);
    // Runs on the web service, since OnClose deactivates this panel's object right away.
    CoroutineV2::Single(SendAvatarId())->Start(&WebService::Instance());
    OnClose();
}

engine::Coroutine AvatarPanel::SendAvatarId() {
    LoginService_UpdateAvatorId_Request request;
    request.Id = CSGameConfig::AvatarIdTemp();
    auto call = LobbyCall<LoginService_UpdateAvatorId_Response>::Post("LoginService/UpdateAvatorId", request);
    while (!call->arrived) co_yield nullptr;
    const LoginService_UpdateAvatorId_Response& response = call->reply;
    if (response.retstatus && response.retstatus->IsSucess()) {
        // Cleared only once the server has accepted the id.
        CSGameConfig::ClearTempAvatarId();
        co_return;
    }
    // The choice stays kept for the start-up load to send again.
    const std::string message = response.retstatus ? response.retstatus->statusMsg.value_or("") : std::string();
    if (MainControl* root = MainControl::Instance()) root->CommonResponseError(response.statusCode(), message);
}

void AvatarPanel::OnClickBuy() {
    const UserData* user = User();
    // Credit equal to the price is enough: with a price of 500, 500 goes on to the confirmation
    // and 499 gets the message.
    if (_selectData && user && user->Credit < _selectData->UnLockMoney) {
        CSMessage::createPopMsg(Msg(862));
        return;
    }
    // The confirmation may outlast this panel, so the callback holds a Ref and asks it for the
    // live panel before applying the choice.
    if (_selectData && BuyCheckPanel)
        if (auto* check = BuyCheckPanel->GetComponent<::BuyCheckPanel>())
            CoroutineV2::StartCoroutine(check->InitPanel(*_selectData, [panel = engine::Ref<AvatarPanel>(this)] {
                if (AvatarPanel* live = panel.Get()) live->OnClickChange();
            }));
    SetMaskStatus(2);
}

void AvatarPanel::SetMaskStatus(int32_t status) {
    // Hiding all before showing one keeps a single mask visible. A status outside the list, such
    // as 3 with three masks, leaves none.
    for (const auto& mask : Masks) SetActive(mask, false);
    if (status >= 0 && static_cast<size_t>(status) < Masks.size()) SetActive(Masks[static_cast<size_t>(status)], true);
}

void AvatarPanel::ClearSelect() {
    if (std::vector<AvatarSingleData>* list = AvatarList())
        for (AvatarSingleData& avatar : *list) avatar.IsSelect = false;
}

void AvatarPanel::OnClose() {
    gameObject()->SetActive(false);
    SetMaskStatus(0);
    // A closed panel must not react to selections; the next InitPanel listens again.
    LobbyViewSupport::Remove(EventManager::LobbyEvent(), LobbyUpdate::OnSelectAvatar,
                             EventCallback::Bind(this, &AvatarPanel::OnSelectAvatar));
}

void AvatarPanel::OnDestroy() {
    // Covers a panel destroyed while still open, which would otherwise leave a callback bound to a
    // dead object.
    LobbyViewSupport::Remove(EventManager::LobbyEvent(), LobbyUpdate::OnSelectAvatar,
                             EventCallback::Bind(this, &AvatarPanel::OnSelectAvatar));
}

ENGINE_TYPE(AvatarPanel, "AvatarPanel") {
    type.Base<engine::Behaviour>()
        .Field("AvatarScrollRect", &AvatarPanel::AvatarScrollRect)
        .Field("TitleText", &AvatarPanel::TitleText)
        .Field("BuyBtnText", &AvatarPanel::BuyBtnText)
        .Field("CinfrimBtnText", &AvatarPanel::CinfrimBtnText)
        .Field("UnLockCinfrimBtnText", &AvatarPanel::UnLockCinfrimBtnText)
        .Field("UnLockText", &AvatarPanel::UnLockText)
        .Field("NeedTexts", &AvatarPanel::NeedTexts)
        .Field("UnLock", &AvatarPanel::UnLock)
        .Field("LockLevel", &AvatarPanel::LockLevel)
        .Field("LockLevelValue", &AvatarPanel::LockLevelValue)
        .Field("LockMoney", &AvatarPanel::LockMoney)
        .Field("LockMoneyValue", &AvatarPanel::LockMoneyValue)
        .Field("Masks", &AvatarPanel::Masks)
        .Field("BuyCheckPanel", &AvatarPanel::BuyCheckPanel)
        .Method("OnClickChange", &AvatarPanel::OnClickChange)
        .Method("OnClickBuy", &AvatarPanel::OnClickBuy)
        .Method("OnClose", &AvatarPanel::OnClose);
}
