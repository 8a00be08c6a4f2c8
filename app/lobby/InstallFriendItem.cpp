/*
 * Shows one installed friend in a list row and opens that friend's profile on a tap. The row keeps
 * an index and an account id instead of a pointer, because the friend list can be rebuilt while a
 * photo or a reply is under way. Downloads write into the list entry, and Update carries the photo
 * from there to the picture. A tap fetches level, money and avatar into the same entry before the
 * profile panel opens.
 */
#include "app/lobby/InstallFriendItem.h"

#include "app/CSMessage.h"
#include "app/Config.h"
#include "app/MainControl.h"
#include "app/lobby/LobbyPanelHooks.h"
#include "app/lobby/LobbyViewSupport.h"
#include "core/routine/CoroutineV2.h"
#include "data/GameDatasManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "net/DataStruct/FriendService.h"
#include "net/WebService.h"
#include "ui/core/PanelManager.h"

#include <optional>

using Pellarine::Lobby::WebService;
using namespace Pellarine::Lobby::DataStruct;

namespace {

// The entry at `index` while it is still the friend with that account.
FriendSingleData* EntryOf(int32_t index, const std::string& account) {
    std::vector<FriendSingleData>* list = InstallFriendItem::FBInstallFriendList();
    if (!list || index < 0 || static_cast<size_t>(index) >= list->size()) return nullptr;
    FriendSingleData& entry = (*list)[static_cast<size_t>(index)];
    // The index alone is not enough: after a rebuild, place 3 may hold another friend, and the
    // account comparison then gives null.
    return entry.Id == account ? &entry : nullptr;
}

}  // namespace

std::vector<FriendSingleData>* InstallFriendItem::FBInstallFriendList() {
    if (!GameDatasManager::Contains<Common::Data::FriendData>()) return nullptr;
    auto& list = GameDatasManager::Get<Common::Data::FriendData>().FBInstallFriendList;
    // Points into the stored data, so fetch it anew after a wait rather than keeping it.
    return list ? &*list : nullptr;
}

FriendSingleData* InstallFriendItem::Data() const { return EntryOf(_index, _account); }

void InstallFriendItem::SetItemIndex(int32_t index) {
    std::vector<FriendSingleData>* list = FBInstallFriendList();
    if (!list || index < 0 || static_cast<size_t>(index) >= list->size()) {
        // Index -1 makes Data() return null, so Update and taps do nothing for this row.
        _index = -1;
        _account.clear();
        return;
    }
    const FriendSingleData& entry = (*list)[static_cast<size_t>(index)];
    _index = index;
    _account = entry.Id;
    if (FriendName) FriendName->SetText(entry.Name);
    if (entry.FriendPhoto) {
        if (FriendPhoto) FriendPhoto->SetTexture(entry.FriendPhoto);
        return;
    }
    // The default replaces the previous friend's photo while the download runs, and stays if it
    // fails.
    if (FriendPhoto) FriendPhoto->SetTexture(DefaultPhoto);
    DownloadFriendPhoto(entry);
}

void InstallFriendItem::Update() {
    const FriendSingleData* entry = Data();
    // The download knows nothing of rows, so this check each frame is how a late photo becomes
    // visible.
    if (entry && FriendPhoto && entry->FriendPhoto) FriendPhoto->SetTexture(entry->FriendPhoto);
}

// The photo goes to whichever entry still holds that friend and address when it arrives.
void InstallFriendItem::DownloadFriendPhoto(const FriendSingleData& entry) {
    // Copied because the entry is a reference into the list, which may no longer exist when the
    // texture arrives.
    std::string account = entry.Id;
    std::string url = entry.PhotoUrl;
    CoroutineV2::StartCoroutine(
        WebService::Instance().DownloadTexture(url, false, [account, url](std::shared_ptr<engine::Texture2D> texture) {
            if (!texture) {
                engine::Log::Warning("FriendPhoto", "[FriendPhoto]:DownloadError:no picture from " + url);
                return;
            }
            std::vector<FriendSingleData>* list = FBInstallFriendList();
            if (!list) return;
            // No early exit: if the friend is listed twice, both entries get the photo. A changed
            // address keeps an old picture from landing on the entry.
            for (FriendSingleData& friendEntry : *list)
                if (friendEntry.Id == account && friendEntry.PhotoUrl == url) friendEntry.FriendPhoto = texture;
        }));
}

void InstallFriendItem::OnClickProfile() {
    WebService& service = WebService::Instance();
    if (!service.IsConnectToServer()) {
        CSMessage::createOkUI(LobbyViewSupport::Msg(1204));
        return;
    }
    // The row may have lost its friend since it was filled; without an entry no request is sent.
    if (!Data()) return;
    CoroutineV2::Single(GetFriendUserInfo(engine::Ref<InstallFriendItem>(this), _index, _account))->Start(&service);
}

// Static, with its arguments by value, because the routine runs on the web service and may outlast
// the row.
engine::Coroutine InstallFriendItem::GetFriendUserInfo(engine::Ref<InstallFriendItem> row, int32_t index,
                                                       std::string account) {
    auto reply = std::make_shared<std::optional<FriendService_GetFriendUserInfo_Response>>();
    FriendService_GetFriendUserInfo_Request request;
    request.fbAccount = account;
    WebService::Post<FriendService_GetFriendUserInfo_Response>(
        Config::LobbyServerPath() + FriendUserInfoService, request,
        [reply](FriendService_GetFriendUserInfo_Response response) { *reply = std::move(response); }, true,
        WebService::eRequestLevel::LOW, {}, true);
    while (!reply->has_value()) co_yield nullptr;
    const FriendService_GetFriendUserInfo_Response& response = **reply;
    if (!response.retstatus || !response.retstatus->IsSucess()) {
        const int32_t code = response.statusCode();
        const std::string message = response.retstatus ? response.retstatus->statusMsg.value_or("") : std::string();
        if (MainControl* root = MainControl::Instance()) root->CommonResponseError(code, message);
        co_return;
    }
    // Looked up again after the wait, since the entry seen at the tap may have moved or gone.
    FriendSingleData* entry = EntryOf(index, account);
    if (!entry) co_return;  // the list was rebuilt meanwhile
    entry->Level = response.lv;
    entry->Money = response.money;
    entry->AvatarId = response.avatarID;
    engine::ObjectArray args;
    // Without the hook the panel opens with no arguments.
    if (const auto& friendProfile = LobbyPanelHooks::Instance().friendProfile) args.push_back(friendProfile(*entry));
    engine::Coroutine opening = PanelManager::Instance().AddObject(
        PanelType::ProfilePanel, LobbyViewSupport::NowCanvas(), PopType::None, std::move(args));
    // A live row runs the opening itself; if the row has gone meanwhile, the shared runner takes
    // over so that the profile still opens.
    if (InstallFriendItem* live = row.Get())
        live->StartCoroutine(std::move(opening));
    else
        CoroutineV2::StartCoroutine(std::move(opening));
}

ENGINE_TYPE(InstallFriendItem, "InstallFriendItem") {
    type.Base<engine::Behaviour>()
        .Field("FriendName", &InstallFriendItem::FriendName)
        .Field("FriendPhoto", &InstallFriendItem::FriendPhoto)
        .Field("DefaultPhoto", &InstallFriendItem::DefaultPhoto)
        .Method("OnClickProfile", &InstallFriendItem::OnClickProfile);
}
