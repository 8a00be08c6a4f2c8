/*
 * Fills the invitation's texts, plays the opening sound and reports the player's choice through
 * one stored callback: true when they go on to connect, false when they close the panel.
 * Connecting reaches GotoLogin directly, or, while the lobby is in GAME mode, by way of a
 * continuation carried by the Home event. GotoLogin then answers the callback, closes the panel,
 * starts the change to the login stage and raises OnBackLogin, in that order.
 */
#include "lobby/social/ConnectFBPanel.h"

#include "app/CSStage.h"
#include "app/Config.h"
#include "app/SystemStringSource.h"
#include "app/lobby/LobbyController.h"
#include "app/lobby/LobbyViewSupport.h"
#include "core/EventManager.h"
#include "core/audio/CSAudio.h"
#include "core/extensions/StringExtension.h"
#include "core/routine/CoroutineV2.h"
#include "data/models/CSGameConfig.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/NetFormat.h"

using Common::Event::EventManager;
using Common::Event::EventTable::LobbyUpdate;
using LobbyViewSupport::Msg;

engine::Coroutine ConnectFBPanel::Init(::PopType popType, engine::ObjectArray args) {
    PopType = popType;
    Hide();
    // Without arguments, or with an args[0] of another type, this becomes null, so a callback left
    // by an earlier Init is never called for the new opening.
    _clickCallBack =
        !args.empty() && args[0].Is<std::function<void(bool)>>() ? args[0].As<std::function<void(bool)>>() : nullptr;
    engine::Log::Info("ConnectFBPanel", "ConnectFBPanel  Init");
    if (TitleTxt) TitleTxt->SetText(Msg(301));
    if (ContentTxt) ContentTxt->SetText(Msg(302));
    if (Row1Txt)
        Row1Txt->SetText(StringExtension::ExCombineString(
            Msg(303), engine::NetFormat::ToString(Common::Data::CSGameConfig::FBFirstRewards, "N0")));
    if (Row2Txt) Row2Txt->SetText(Msg(304));
    if (FbBtnConnectText) FbBtnConnectText->SetText(Msg(305));
    if (ConnectFBBtnText) ConnectFBBtnText->SetText(SystemStringSource::Get(7));
    // This amount comes from the lobby's settings, not from FBFirstRewards as in the first row,
    // and is 0 while the settings are null. "N0" groups the thousands and drops decimals: 50000
    // reads 50,000.
    const int32_t reward = Config::LobbyInitSetting ? Config::LobbyInitSetting->fbrewards : 0;
    if (ConnectFBRewards) ConnectFBRewards->SetText(engine::NetFormat::ToString(reward, "N0"));
    Common::Audio::CSAudio::Play(Common::Audio::AudioID::OPEN_ADV_PANEL);
    Show();
    co_return;
}

void ConnectFBPanel::OnClickConnectFB() {
    if (LobbyController::LobbyMode == LobbyController::LobbyType::GAME) {
        // Back from the game first; the lobby then runs the change.
        std::function<void()> gotoLogin = engine::WeakBind(this, &ConnectFBPanel::GotoLogin);
        // The continuation travels as the event's first argument, typed std::function<void()>;
        // nothing has been reported to the callback at this point.
        EventManager::RaiseLobby(LobbyUpdate::Home, engine::ObjectArray{engine::Any(gotoLogin)});
        return;
    }
    GotoLogin();
}

void ConnectFBPanel::GotoLogin() {
    // The close below is the base class's on purpose: the panel's own OnClose would call the
    // callback a second time, with false.
    ConnectFbClickCallback(true);
    // The panel lives on the canvas that outlasts the stage change: left open it would cover the
    // login stage and take its taps.
    PanelBase::OnClose();
    // The stage change is started, not awaited, so OnBackLogin goes out without waiting for it to
    // end.
    CoroutineV2::StartCoroutine(
        CSStage::ExChangeScene(SID::LoginController, engine::ObjectArray{engine::Any(std::string("connectfb"))}));
    EventManager::RaiseLobby(LobbyUpdate::OnBackLogin);
}

void ConnectFBPanel::ConnectFbClickCallback(bool status) {
    if (_clickCallBack) _clickCallBack(status);
}

void ConnectFBPanel::OnClose() {
    ConnectFbClickCallback(false);
    PanelBase::OnClose();
}

ENGINE_TYPE(ConnectFBPanel, "ConnectFBPanel") {
    type.Base<PanelBase>()
        .Field("TitleTxt", &ConnectFBPanel::TitleTxt)
        .Field("ContentTxt", &ConnectFBPanel::ContentTxt)
        .Field("Row1Txt", &ConnectFBPanel::Row1Txt)
        .Field("Row2Txt", &ConnectFBPanel::Row2Txt)
        .Field("FbBtnConnectText", &ConnectFBPanel::FbBtnConnectText)
        .Field("ConnectFBRewards", &ConnectFBPanel::ConnectFBRewards)
        .Field("ConnectFBBtnText", &ConnectFBPanel::ConnectFBBtnText)
        .Method("OnClickConnectFB", &ConnectFBPanel::OnClickConnectFB)
        .Method("OnClose", static_cast<void (ConnectFBPanel::*)()>(&ConnectFBPanel::OnClose));
}
