/*
 * Shows the friend list and passes invitations to a shared FriendController. Init first turns away
 * players when the feature is off or the login is a guest's, then subscribes to the lobby's list
 * event and starts the controller. The event drives UpdatePanel, which sets the row count, and the
 * scroll rect asks SetInstallItemInfo to fill each row. Closing and destroying both end the
 * subscription.
 */
#include "lobby/social/FriendPanel.h"

#include "app/CSMessage.h"
#include "app/lobby/InstallFriendItem.h"
#include "app/lobby/LobbyViewSupport.h"
#include "core/EventManager.h"
#include "core/audio/CSAudio.h"
#include "core/routine/CoroutineV2.h"
#include "data/CSSettingsV3.h"
#include "data/GameDatasManager.h"
#include "data/TableManager.h"
#include "data/models/LoginData.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/core/PanelManager.h"

#include <charconv>

using Common::Event::EventCallback;
using Common::Event::EventManager;
using Common::Event::EventTable::LobbyUpdate;
using LobbyViewSupport::Msg;

namespace {

// Config row 12 switches the friend feature; a missing row leaves it on.
bool FriendFeatureOn() {
    if (!TableManager::ContainsTable("#config")) return true;
    const auto* row = CSSettingsV3::Config()->Item(12);
    if (!row) return true;
    // Stays 1 when the text does not parse as a number, so only a value that reads as zero, such
    // as "0", switches the feature off.
    int16_t value = 1;
    std::from_chars(row->Value.data(), row->Value.data() + row->Value.size(), value);
    return value != 0;
}

}  // namespace

void FriendPanel::Awake() {
    if (InstallPanelScrollRect)
        InstallPanelScrollRect->OnItemIndexChanged().AddListener(
            engine::WeakBind(this, &FriendPanel::SetInstallItemInfo));
}

engine::Coroutine FriendPanel::Init(::PopType popType, engine::ObjectArray) {
    PopType = popType;
    // Hidden until the checks have passed and the texts are set, so a rejected opening does not
    // show a half-filled panel.
    Hide();
    if (!FriendFeatureOn()) {
        CSMessage::createOkUI(Msg(1004));
        // Calls the base directly, as this Init has not subscribed to anything yet.
        PanelBase::OnClose();
        co_return;
    }
    // Missing login data counts as a guest, who gets the connect panel in place of this one.
    const bool guest = !GameDatasManager::Contains<Common::Data::LoginData>() ||
                       GameDatasManager::Get<Common::Data::LoginData>().LoginPlatform == LoginPlatform::Guest;
    if (guest) {
        CoroutineV2::StartCoroutine(PanelManager::Instance().AddObject(
            PanelType::ConnectFBPanel, LobbyViewSupport::NowCanvas(), ::PopType::None, engine::ObjectArray{}));
        PanelBase::OnClose();
        co_return;
    }
    // Must come before the controller's Init: when the list is already loaded, the event is raised
    // inside that call and a later subscription would miss it.
    LobbyViewSupport::AddOnce(EventManager::LobbyEvent(), LobbyUpdate::OnGetFriendListComplete,
                              EventCallback::Bind(this, &FriendPanel::UpdatePanel));
    if (!_manager) _manager = std::make_shared<Lobby::Friend::FriendController>();
    // Waits for the controller's Init, not for the graph reply, so the panel may appear before its
    // rows; UpdatePanel fills them when the event comes.
    co_yield _manager->Init();
    if (TitleText) TitleText->SetText(Msg(806));
    if (FriendLessText) FriendLessText->SetText(Msg(801));
    if (ButtonText) ButtonText->SetText(Msg(807));
    Show();
    Common::Audio::CSAudio::Play(Common::Audio::AudioID::OPEN_ADV_PANEL);
}

void FriendPanel::UpdatePanel(const Common::Event::EventParam&) {
    if (!_manager) return;
    if (FriendLessPanel) FriendLessPanel->SetActive(_manager->IsInstallListEmpty());
    if (InstallPanelScrollRect) InstallPanelScrollRect->SetItemCount(_manager->FriendListCount());
}

void FriendPanel::SetInstallItemInfo(int32_t index, engine::GameObject* row) {
    if (auto* item = row ? row->GetComponent<InstallFriendItem>() : nullptr) item->SetItemIndex(index);
}

void FriendPanel::SendInvite() {
    if (_manager) _manager->SendInvite();
}

void FriendPanel::OnClose() {
    LobbyViewSupport::Remove(EventManager::LobbyEvent(), LobbyUpdate::OnGetFriendListComplete,
                             EventCallback::Bind(this, &FriendPanel::UpdatePanel));
    PanelBase::OnClose();
}

// Repeats the removal from OnClose for a panel destroyed without being closed, which would
// otherwise leave a callback bound to a dead object.
void FriendPanel::OnDestroy() {
    LobbyViewSupport::Remove(EventManager::LobbyEvent(), LobbyUpdate::OnGetFriendListComplete,
                             EventCallback::Bind(this, &FriendPanel::UpdatePanel));
}

ENGINE_TYPE(FriendPanel, "FriendPanel") {
    type.Base<PanelBase>()
        .Field("InstallPanelScrollRect", &FriendPanel::InstallPanelScrollRect)
        .Field("TitleText", &FriendPanel::TitleText)
        .Field("ButtonText", &FriendPanel::ButtonText)
        .Field("FriendLessText", &FriendPanel::FriendLessText)
        .Field("FriendLessPanel", &FriendPanel::FriendLessPanel)
        .Method("SendInvite", &FriendPanel::SendInvite)
        .Method("OnClose", static_cast<void (FriendPanel::*)()>(&FriendPanel::OnClose));
}
