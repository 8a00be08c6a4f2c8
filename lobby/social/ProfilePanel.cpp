/*
 * Fills a profile card from an IProfile and closes the panel's layers one at a time. Init writes
 * the fixed texts, registers two refresh callbacks and then waits for the profile's own Init,
 * keeping the panel hidden until that is done. Closing and destruction both pass the close on to
 * the profile.
 */
#include "lobby/social/ProfilePanel.h"

#include "app/MainControl.h"
#include "app/lobby/LobbyViewSupport.h"
#include "core/audio/CSAudio.h"
#include "core/routine/CoroutineV2.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "lobby/social/PlayerProfile.h"
#include "net/WebService.h"

engine::Coroutine ProfilePanel::Init(::PopType popType, engine::ObjectArray args) {
    PopType = popType;
    Hide();
    // An argument of another type is ignored, and the fallback below then applies unless a profile
    // was already set.
    if (!args.empty() && args[0].Is<std::shared_ptr<IProfile>>()) ProfileData = args[0].As<std::shared_ptr<IProfile>>();
    // Opened without a card, the panel shows the player's own.
    if (!ProfileData) ProfileData = std::make_shared<PlayerProfile>();
    if (TextName) TextName->SetText(ProfileData->Name());
    if (TextLevel) TextLevel->SetText(ProfileData->Level());
    if (TextExp) TextExp->SetText(ProfileData->Exp());
    if (TextTitle) TextTitle->SetText(ProfileData->Title());
    if (TextBtnChange) TextBtnChange->SetText(LobbyViewSupport::Msg(868));
    for (const auto& button : AvatarButton)
        if (button) button->SetActive(ProfileData->IsShowAvatarButton());
    // Credit and photo are written only by these two callbacks, unlike the texts above. They are
    // registered before the profile's Init runs, so an update it raises finds them in place.
    ProfileData->RegisterEvent(engine::WeakBind(this,
                                                [](ProfilePanel& panel) {
                                                    if (panel.TextMoney && panel.ProfileData)
                                                        panel.TextMoney->SetText(panel.ProfileData->Credit());
                                                }),
                               engine::WeakBind(this, [](ProfilePanel& panel) {
                                   if (panel.ProfilePhoto && panel.ProfileData)
                                       panel.ProfilePhoto->SetSprite(panel.ProfileData->ProfilePhoto());
                               }));
    co_yield ProfileData->Init();
    // Started but not waited for, so the panel opens without the avatar list having arrived.
    CoroutineV2::Single(MainControl::GetAvatorList({}))->Start(&Pellarine::Lobby::WebService::Instance());
    if (AvatarPanelObj) AvatarPanelObj->SetActive(false);
    if (AvatarPanel && AvatarPanel->BuyCheckPanel) AvatarPanel->BuyCheckPanel->SetActive(false);
    Show();
    Common::Audio::CSAudio::Play(Common::Audio::AudioID::OPEN_ADV_PANEL);
}

void ProfilePanel::OnClickAvatar() {
    if (AvatarPanel) CoroutineV2::StartCoroutine(AvatarPanel->InitPanel());
}

void ProfilePanel::OnClose() {
    // Each call closes one layer. With the confirmation open, the first call closes only that, the
    // second the avatar choice and the third the panel itself.
    if (AvatarPanel && AvatarPanel->IsOpen()) {
        if (AvatarPanel->IsBuyCheckOpen()) {
            // BuyCheckPanel is used unchecked here, which relies on IsBuyCheckOpen() being true
            // only when it is set.
            if (auto* check = AvatarPanel->BuyCheckPanel->GetComponent<BuyCheckPanel>()) check->OnClose();
            AvatarPanel->SetMaskStatus(1);
        } else {
            AvatarPanel->OnClose();
        }
        return;
    }
    if (ProfileData) ProfileData->OnClose();
    PanelBase::OnClose();
}

// Covers a panel destroyed without OnClose. After an ordinary close the profile gets OnClose a
// second time, so an IProfile must accept repeated calls.
void ProfilePanel::OnDestroy() {
    if (ProfileData) ProfileData->OnClose();
}

ENGINE_TYPE(ProfilePanel, "ProfilePanel") {
    type.Base<PanelBase>()
        .Field("TextLevel", &ProfilePanel::TextLevel)
        .Field("TextName", &ProfilePanel::TextName)
        .Field("TextMoney", &ProfilePanel::TextMoney)
        .Field("TextExp", &ProfilePanel::TextExp)
        .Field("TextTitle", &ProfilePanel::TextTitle)
        .Field("TextBtnChange", &ProfilePanel::TextBtnChange)
        .Field("ProfilePhoto", &ProfilePanel::ProfilePhoto)
        .Field("AvatarButton", &ProfilePanel::AvatarButton)
        .Field("AvatarPanel", &ProfilePanel::AvatarPanel)
        .Field("AvatarPanelObj", &ProfilePanel::AvatarPanelObj)
        .Method("OnClickAvatar", &ProfilePanel::OnClickAvatar)
        .Method("OnClose", static_cast<void (ProfilePanel::*)()>(&ProfilePanel::OnClose));
}
