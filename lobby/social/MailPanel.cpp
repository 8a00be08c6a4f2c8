/*
 * Shows the mail box as a scroll list and claims rewards from the lobby server. Init draws the
 * panel, and UpdateUI sets the row count and the empty or filled state; the scroll list then asks
 * SetItemInfo to fill each row. A tap on a row or on collect-all starts MailCollect, which posts
 * the claim, clears the box, plays the effect and recounts the rows after a delay. The box itself
 * lives in LobbyData and is looked up again for each use, and the claims in flight are shared by
 * all panels.
 */
#include "lobby/social/MailPanel.h"

#include "app/Config.h"
#include "app/LobbyCall.h"
#include "app/MainControl.h"
#include "app/SystemStringSource.h"
#include "app/lobby/LobbyViewSupport.h"
#include "core/EventManager.h"
#include "core/audio/CSAudio.h"
#include "core/routine/CoroutineV2.h"
#include "data/GameDatasManager.h"
#include "data/models/LobbyData.h"
#include "data/models/ResourceManager.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "net/DataStruct/MailService.h"
#include "net/WebService.h"
#include "ui/core/PanelManager.h"

#include <memory>
#include <optional>
#include <set>

using Common::Event::EventManager;
using Common::Event::EventTable::LobbyUpdate;
using Pellarine::Lobby::WebService;
using namespace Pellarine::Lobby::DataStruct;

namespace {

constexpr const char* kMailLog = "MailPanel";
// Seconds between the start of the reward effect and the recount; the claim's key stays taken for
// this time too.
constexpr float kRecountDelay = 2.0f;

// The claims in flight: a mail's key, or none for collect-all. A claim holds its button from the
// tap until the rows are recounted, so a second tap cannot send it again.
std::set<std::optional<int32_t>>& ClaimsInFlight() {
    static std::set<std::optional<int32_t>> claims;
    return claims;
}

// Takes a claim's key for as long as the object lives. If mail 7 is tapped twice, the second
// insert fails and held() is false. The destructor of that second hold must then leave the key
// alone, or it would free the first claim's. Copying is forbidden because two copies would both
// erase the key.
class ClaimHold {
public:
    explicit ClaimHold(std::optional<int32_t> key) : key_(key), held_(ClaimsInFlight().insert(key).second) {}
    ~ClaimHold() {
        if (held_) ClaimsInFlight().erase(key_);
    }
    ClaimHold(const ClaimHold&) = delete;
    ClaimHold& operator=(const ClaimHold&) = delete;
    bool held() const { return held_; }

private:
    std::optional<int32_t> key_;
    bool held_;
};

// Null until the lobby data is loaded, so callers have to test it.
MailData* Box() {
    return GameDatasManager::Contains<Common::Data::LobbyData>()
               ? &GameDatasManager::Get<Common::Data::LobbyData>().MailAllDatas()
               : nullptr;
}

}  // namespace

engine::Coroutine MailPanel::UpdateMailNewFlag() {
    // The reply is shared with the callback, so that the callback still has somewhere to write if
    // this coroutine is gone when the answer comes.
    auto reply = std::make_shared<std::optional<MailService_UpdateMailFlag_Response>>();
    WebService::Post<MailService_UpdateMailFlag_Response>(
        Config::LobbyServerPath() + "MailService/UpdateMailFlag", MailService_UpdateMailFlag_Request{},
        [reply](MailService_UpdateMailFlag_Response response) { *reply = std::move(response); }, true,
        WebService::eRequestLevel::LOW, {}, true);
    while (!reply->has_value()) co_yield nullptr;
    const auto& status = (*reply)->retstatus;
    if (status && status->IsSucess())
        engine::Log::Info(kMailLog, "[UpdateMailNewFlag]:更新成功");
    else
        engine::Log::Warning(kMailLog, "[UpdateMailNewFlag]:更新失敗");
}

void MailPanel::Awake() {
    // The binding is weak, so the scroll list's listener does not keep or call a panel that has
    // been destroyed.
    if (ScrollRectObj) ScrollRectObj->OnItemIndexChanged().AddListener(engine::WeakBind(this, &MailPanel::SetItemInfo));
}

engine::Coroutine MailPanel::Init(::PopType popType, engine::ObjectArray) {
    PopType = popType;
    // Hidden while the texts and rows are filled in, and shown again only when they are complete.
    Hide();
    // The bar's new-mail icon goes out; the box's own flag stays until the next fetch.
    EventManager::RaiseLobby(LobbyUpdate::NewMailEvent, engine::ObjectArray{engine::Any(false)});
    UpdateUI();
    if (PanelTitleText) PanelTitleText->SetText(LobbyViewSupport::Msg(63));
    if (CollectAllBtnText) CollectAllBtnText->SetText(LobbyViewSupport::Msg(81));
    if (ExpireText) ExpireText->SetText(LobbyViewSupport::Msg(83));
    if (ComfirmBtnText) ComfirmBtnText->SetText(SystemStringSource::Get(1));
    if (NoMailText) NoMailText->SetText(LobbyViewSupport::Msg(85));
    Show();
    Common::Audio::CSAudio::Play(Common::Audio::AudioID::OPEN_ADV_PANEL);
    co_return;
}

// Switches off all the state objects before choosing one, so two are never left on by this call.
// Three mails choose StatusObj[1], an empty or unloaded box StatusObj[0]; a list with too few
// entries shows none.
void MailPanel::UpdateUI(const engine::ObjectArray&) {
    for (const auto& status : StatusObj)
        if (status) status->SetActive(false);
    const MailData* box = Box();
    const int32_t count = box ? static_cast<int32_t>(box->MailList().size()) : 0;
    if (ScrollRectObj) ScrollRectObj->SetItemCount(count);
    const size_t shown = count > 0 ? 1 : 0;
    if (shown < StatusObj.size() && StatusObj[shown]) StatusObj[shown]->SetActive(true);
}

void MailPanel::SetItemInfo(int32_t index, engine::GameObject* go) {
    const MailData* box = Box();
    MailItemObj* row = go ? go->GetComponent<MailItemObj>() : nullptr;
    // The index can run past the box: a claim clears its mail at once, but the rows are recounted
    // only later. With three mails and one cleared, index 2 fails against size 2 and the row keeps
    // its old content.
    if (!row || !box || index < 0 || static_cast<size_t>(index) >= box->MailList().size()) return;
    row->SetItemIndex(
        box->MailList()[static_cast<size_t>(index)],
        [panel = engine::Ref<MailPanel>(this)](const MailItemData& mail, MailItemObj::CollectFxAction fx) {
            if (MailPanel* live = panel.Get()) live->ClickCollect(mail, std::move(fx));
        });
}

void MailPanel::OnClickCollectAll() {
    // Owned by the web service rather than by the panel, so OnDestroy, which stops the coroutines
    // of this panel, does not cut a claim off before its rewards are handled.
    CoroutineV2::Single(MailCollect(engine::Ref<MailPanel>(this), std::nullopt, {}))->Start(&WebService::Instance());
}

void MailPanel::ClickCollect(const MailItemData& data, MailItemObj::CollectFxAction callback) {
    CoroutineV2::Single(MailCollect(engine::Ref<MailPanel>(this), data, std::move(callback)))
        ->Start(&WebService::Instance());
}

// Static, with its parameters taken by value, because it runs on after the tap has returned and
// possibly after the panel is gone. The panel is reached only through the Ref, asked again after
// each wait.
engine::Coroutine MailPanel::MailCollect(engine::Ref<MailPanel> panel, std::optional<MailItemData> info,
                                         MailItemObj::CollectFxAction callback) {
    // Lives in the coroutine's frame, so the key is released on every way out, the refusal
    // included. Only equal keys exclude each other: mail 7 blocks mail 7, and collect-all, whose
    // key is empty, blocks collect-all.
    const ClaimHold hold(info ? std::optional<int32_t>(info->KEY) : std::nullopt);
    if (!hold.held()) co_return;
    MailService_CollectMailReward_Request request;
    // An empty key list asks for all mails.
    request.keys = info ? std::vector<int32_t>{info->KEY} : std::vector<int32_t>{};
    auto call = LobbyCall<MailService_CollectMailReward_Response>::Post("MailService/CollectMailReward", request);
    while (!call->arrived) co_yield nullptr;
    const MailService_CollectMailReward_Response& response = call->reply;
    // A reply without a status counts as a refusal, and returning here keeps the mail in the box
    // so that it can be claimed again.
    if (!response.retstatus || !response.retstatus->IsSucess()) {
        // The list and the rows stay as they are; the box's own timer fetches it again.
        const std::string message = response.retstatus ? response.retstatus->statusMsg.value_or("") : "";
        if (MainControl* root = MainControl::Instance()) root->CommonResponseError(response.statusCode(), message);
        co_return;
    }
    // The box is cleared before the effect starts, so a list redrawn in the meantime no longer
    // offers the paid mail. A null pointer stands for collect-all.
    if (MailData* box = Box()) box->ClearMailLists(info ? &*info : nullptr);
    const MailItemObj::RewardRows rewards = response.rewards.value_or(MailItemObj::RewardRows{});
    if (info) {
        if (callback) callback(rewards, false);
    } else {
        // One effect from the panel's reward point for all of them.
        MailPanel* live = panel.Get();
        // Without a live panel the effect gets no start point, but it is still started, since the
        // rewards are credited through it.
        MailItemObj::PlayRewardEffect(rewards, live ? live->RewardsPos.Get() : nullptr);
    }
    // The rows stay on screen while the effect plays. An earlier recount could take away the row
    // it starts from.
    co_yield engine::WaitForSeconds(kRecountDelay);
    if (MailPanel* live = panel.Get()) live->UpdateUI();
}

void MailPanel::OnClickGoToFriendPanel() {
    PanelBase::OnClose();
    CoroutineV2::StartCoroutine(PanelManager::Instance().AddObject(
        PanelType::FriendPanel, LobbyViewSupport::NowCanvas(), ::PopType::None, engine::ObjectArray{}));
}

void MailPanel::OnCloseUI() { OnClose(); }

// Stops what runs in this panel's name; claims belong to the web service and go on.
void MailPanel::OnDestroy() { CoroutineV2::StopCoroutinesBy(this, true); }

ENGINE_TYPE(MailPanel, "MailPanel") {
    type.Base<PanelBase>()
        .Field("ScrollRectObj", &MailPanel::ScrollRectObj)
        .Field("StatusObj", &MailPanel::StatusObj)
        .Field("CollectAllBtnText", &MailPanel::CollectAllBtnText)
        .Field("PanelTitleText", &MailPanel::PanelTitleText)
        .Field("ExpireText", &MailPanel::ExpireText)
        .Field("NoMailText", &MailPanel::NoMailText)
        .Field("RewardsPos", &MailPanel::RewardsPos)
        .Field("ComfirmBtnText", &MailPanel::ComfirmBtnText)
        .Method("OnClickCollectAll", &MailPanel::OnClickCollectAll)
        .Method("OnClickGoToFriendPanel", &MailPanel::OnClickGoToFriendPanel)
        .Method("OnCloseUI", &MailPanel::OnCloseUI)
        .Method("OnClose", static_cast<void (MailPanel::*)()>(&MailPanel::OnClose));
}
