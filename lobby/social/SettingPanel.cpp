/*
 * Runs the settings page: it shows the stored settings, applies changes at once and leads to the
 * account, report and close actions. Init draws everything while the panel is hidden, subscribes
 * to language changes and then shows it. The music and notification switches take their state from
 * their "off" indicator, so indicator, toggle and stored value must change together. Leaving an
 * account goes through static methods, since the panel may be gone by then. RemoveEvent undoes the
 * subscription on each way out: closing, returning to login and destruction.
 */
#include "lobby/social/SettingPanel.h"

#include "app/CSMessage.h"
#include "app/CSStage.h"
#include "app/Config.h"
#include "app/LoginController.h"
#include "app/MainControl.h"
#include "app/lobby/LobbyController.h"
#include "app/lobby/LobbyViewSupport.h"
#include "core/EventManager.h"
#include "core/audio/CSAudio.h"
#include "core/extensions/NumberExtension.h"
#include "core/routine/CoroutineV2.h"
#include "data/CSSettingsV3.h"
#include "data/GameDatasManager.h"
#include "data/TableManager.h"
#include "data/models/CSGameConfig.h"
#include "data/models/LoginData.h"
#include "data/tables/LanguageManager.h"
#include "engine/device/Application.h"
#include "engine/object/Transform.h"
#include "engine/object/WeakBind.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "ui/core/PanelManager.h"

#include <charconv>
#include <functional>

using Common::Event::EventCallback;
using Common::Event::EventManager;
using Common::Event::EventTable::LobbyUpdate;

namespace {

constexpr const char* kLog = "SettingPanel";
constexpr int32_t kReportUrlRow = 4;

// Adding and removing both build the callback here, so that they name the same panel and method.
EventCallback LanguageCallback(SettingPanel* panel) {
    return EventCallback::Bind(panel, &SettingPanel::OnLanguageChange);
}

// Without login data the player counts as a guest, so both account checks answer false.
LoginPlatform Platform() {
    return GameDatasManager::Contains<Common::Data::LoginData>()
               ? GameDatasManager::Get<Common::Data::LoginData>().LoginPlatform
               : LoginPlatform::Guest;
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// The whole text must be one number: "1" is on, while "0", "1x" and an empty value are off.
bool SettingPanel::NotificationOnStatus() {
    const std::string stored = engine::PlayerPrefs::GetString(NotificationOnKey);
    if (stored.empty()) return false;
    int32_t value = 0;
    const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), value);
    return error == std::errc() && end == stored.data() + stored.size() && value != 0;
}

// There is no wait inside, so the panel goes from hidden to fully drawn in one run.
engine::Coroutine SettingPanel::Init(::PopType popType, engine::ObjectArray) {
    PopType = popType;
    Hide();
    LobbyViewSupport::AddOnce(EventManager::LobbyEvent(), LobbyUpdate::ChangeLanguage, LanguageCallback(this));
    // Until this is set again, OnClickChangeLanguage ignores the dropdown, so filling it cannot
    // change the language.
    InitDoneFlag = false;
    // Keeps ClickSound silent during the set-up.
    _firstSound = false;
    // A close begun before must not block the close button of this opening.
    _closing = false;
    const bool music = Common::Audio::CSAudio::GameMusic();
    // Set without notifying, as this only mirrors the stored state and is no click by the player.
    if (SoundToggle) SoundToggle->SetIsOnWithoutNotify(music);
    if (NotificationToggle) NotificationToggle->SetIsOnWithoutNotify(NotificationOnStatus());
    // The indicators start from the switches' state.
    SetShown(SoundOnObj.Get(), music);
    SetShown(Below("SoundBtn/Off"), !music);
    SetShown(PushOnObj.Get(), NotificationOnStatus());
    SetShown(Below("PushBtn/Off"), !NotificationOnStatus());
    PlayAnim("Open");
    _firstSound = true;
    CreateDropdown();
    SetFBButton();
    InitDoneFlag = true;
    if (UID) UID->SetText("UID:" + std::to_string(Common::Data::CSGameConfig::SSID()));
    if (Ver) Ver->SetText("Ver:" + std::string(Config::Version) + "-" + Config::SideVersion + "/" + GetServerStr());
    SetFBButton();
    Show();
    co_return;
}

// Gives null when the layout has no such child; SetShown and the switch methods accept that.
engine::GameObject* SettingPanel::Below(const std::string& path) {
    engine::Transform* found = transform()->Find(path);
    return found ? found->gameObject() : nullptr;
}

void SettingPanel::ClickSound() const {
    if (_firstSound) Common::Audio::CSAudio::Play(Common::Audio::AudioID::CLICK);
}

// A visible "off" indicator means the music is off, so its old visibility is also the new state.
// If it was shown, offShown is true: it is hidden, the music goes on and the "on" indicator
// appears. If it was hidden, all of this is reversed. With null only the click is heard.
void SettingPanel::ChangeSoundToggleButton(engine::GameObject* go) {
    ClickSound();
    if (!go) return;
    const bool offShown = go->activeSelf();
    go->SetActive(!offShown);
    Common::Audio::CSAudio::SetGameMusic(offShown);
    if (SoundToggle) SoundToggle->SetIsOnWithoutNotify(offShown);
    SetShown(SoundOnObj.Get(), offShown);
}

// Works like the music switch, but stores "1" or "0" under the key that NotificationOnStatus
// reads.
void SettingPanel::ChangePushToggleButton(engine::GameObject* go) {
    ClickSound();
    if (!go) return;
    const bool offShown = go->activeSelf();
    engine::PlayerPrefs::SetString(NotificationOnKey, offShown ? "1" : "0");
    go->SetActive(!offShown);
    if (NotificationToggle) NotificationToggle->SetIsOnWithoutNotify(offShown);
    SetShown(PushOnObj.Get(), offShown);
}

// Entry for the layout, which can pass a path but not an object.
void SettingPanel::ChangeSoundToggleButtonAt(const std::string& offIndicator) {
    ChangeSoundToggleButton(Below(offIndicator));
}
void SettingPanel::ChangePushToggleButtonAt(const std::string& offIndicator) {
    ChangePushToggleButton(Below(offIndicator));
}

void SettingPanel::CreateDropdown() {
    // Language values start at 1 and list entries at 0: value 3 is entry 2, "Português".
    const auto current = static_cast<int32_t>(LanguageManager::GetLanguageType()) - 1;
    // A language outside the list, such as value 0 or 6, shows entry 0, "English".
    const int32_t entry = current >= 0 && current < static_cast<int32_t>(DropDownList.size()) ? current : 0;
    if (LanguageDropDown) {
        std::vector<engine::Dropdown::OptionData> options;
        for (const char* name : DropDownList) options.push_back({name, nullptr});
        // The options come first, so that the value chosen next refers to an existing entry.
        LanguageDropDown->SetOptions(options);
        LanguageDropDown->SetValueWithoutNotify(entry);
    }
    if (LangBtnText) LangBtnText->SetText(DropDownList[static_cast<size_t>(entry)]);
}

// The reverse of CreateDropdown's mapping: entry 4 sets language value 5. The order of
// DropDownList must therefore follow LanguageType.
void SettingPanel::OnClickChangeLanguage(int32_t index) {
    if (!InitDoneFlag || index < 0 || index >= static_cast<int32_t>(DropDownList.size())) return;
    if (LangBtnText) LangBtnText->SetText(DropDownList[static_cast<size_t>(index)]);
    LanguageManager::SetLanguage(static_cast<LanguageType>(index + 1));
}

void SettingPanel::OnLanguageChange(const Common::Event::EventParam&) { SetFBButton(); }

bool SettingPanel::IsUserLoginPlatformFB() { return Platform() == LoginPlatform::Facebook; }
bool SettingPanel::IsUserLoginPlatformApple() { return Platform() == LoginPlatform::Apple; }

// Works out every label from the current login platform, so it can be run again at any time. With
// Facebook connected the logout label shows; otherwise the connect label, the coin icon and the
// reward do.
void SettingPanel::SetFBButton() {
    SetShown(FbButton.Get(), false);
    SetShown(AppleButton.Get(), false);
    SetShown(FbButton.Get(), true);
    const bool facebook = IsUserLoginPlatformFB();
    SetShown(MoneyIcon.Get(), !facebook);
    if (FbBtnConnectText) FbBtnConnectText->gameObject()->SetActive(!facebook);
    if (ConnectFBRewards) ConnectFBRewards->gameObject()->SetActive(!facebook);
    if (FbBtnLogoutText) FbBtnLogoutText->gameObject()->SetActive(facebook);
    // The lobby settings may not have arrived yet; the reward then reads as 0.
    const int32_t reward = Config::LobbyInitSetting ? Config::LobbyInitSetting->fbrewards : 0;
    if (ConnectFBRewards) ConnectFBRewards->SetText(NumberExtension::ExFormatNumberWithComma(reward));
    const bool apple = IsUserLoginPlatformApple();
    if (AppleBtnLogoutText) AppleBtnLogoutText->gameObject()->SetActive(apple);
    if (AppleBtnConnectText) AppleBtnConnectText->gameObject()->SetActive(!apple);
}

void SettingPanel::OnClickFbBtn() {
    if (!IsUserLoginPlatformFB()) {
        engine::Object::DestroyImmediate(gameObject());
        OpenConeectFBPanel();
        return;
    }
    // Already connected, so the button means logout, and only a yes leaves the account.
    CSMessage::createYesNoUI(LobbyViewSupport::Msg(503), [](const engine::ObjectArray&) { LeaveAccount(); }, {});
}

void SettingPanel::OpenConeectFBPanel() {
    CoroutineV2::StartCoroutine(PanelManager::Instance().AddObject(PanelType::ConnectFBPanel,
                                                                   LobbyViewSupport::NowCanvas(), ::PopType::None, {}));
}

void SettingPanel::OnClickAppleBtn() {
    if (!IsUserLoginPlatformApple()) {
        engine::Object::DestroyImmediate(gameObject());
        GotoAppleLogin();
        return;
    }
    CSMessage::createYesNoUI(LobbyViewSupport::Msg(503), [](const engine::ObjectArray&) { LeaveAccount(); }, {});
}

// The string argument travels with the scene change to tell the login scene why it was opened.
void SettingPanel::GotoAppleLogin() {
    CoroutineV2::StartCoroutine(
        CSStage::ExChangeScene(SID::LoginController, engine::ObjectArray{engine::Any(std::string("connectapple"))}));
    EventManager::RaiseLobby(LobbyUpdate::OnBackLogin);
}

void SettingPanel::LogOut() { LeaveAccount(); }

// The account dialog's yes may come after the panel has gone; nothing here needs it.
void SettingPanel::LeaveAccount() {
    // The lobby mode is read when the yes arrives, not when the dialog opens.
    if (LobbyController::LobbyMode == LobbyController::LobbyType::GAME) {
        // From a game the lobby comes home first.
        std::function<void()> atHome = [] { GoToLoginPage(); };
        // The callback is wrapped as a std::function first, so that the receiver gets a type it
        // can name; a bare lambda has none.
        EventManager::RaiseLobby(LobbyUpdate::Home, engine::ObjectArray{engine::Any(atHome)});
        return;
    }
    GoToLoginPage();
}

void SettingPanel::GoToLoginPage() {
    // Static, so the open panel has to be looked up. Its subscription is dropped before the return
    // to login begins.
    if (SettingPanel* open = engine::Object::FindObjectOfType<SettingPanel>()) open->RemoveEvent();
    if (MainControl* root = MainControl::Instance()) root->OnBackToLogin(true);
}

void SettingPanel::OnClickReport() {
    CSMessage::createYesNoUI(
        LobbyViewSupport::Msg(510), [](const engine::ObjectArray&) { OpenReportUrl(); }, {},
        LobbyViewSupport::Msg(509));
}

void SettingPanel::OpenReportUrl() {
    // An unset hook and a book without this row end the same way: a warning and no page.
    const std::optional<std::string> url =
        PanelManager::Hooks().advUrl ? PanelManager::Hooks().advUrl(kReportUrlRow) : std::nullopt;
    if (!url) {
        engine::Log::Warning(kLog, "the advert book has no problem-report page");
        return;
    }
    engine::Application::OpenURL(*url);
}

// Further clicks during the closing animation are dropped; otherwise each would start another
// PlayClose.
void SettingPanel::OnClickClose() {
    if (_closing) return;
    _closing = true;
    StartCoroutine(PlayClose());
}

// The half second gives the "Close" animation time to show before the base class closes the panel.
// The subscription goes first, so no language change reaches a closed panel.
engine::Coroutine SettingPanel::PlayClose() {
    PlayAnim("Close");
    co_yield engine::WaitForSeconds(0.5f);
    RemoveEvent();
    _closing = false;
    PanelBase::OnClose();
}

void SettingPanel::PlayAnim(const std::string& s) {
    if (animator) animator->SetTrigger(s);
}

// Can run more than once for a panel, for example on closing and again on destruction, so a
// repeated removal must stay harmless.
void SettingPanel::RemoveEvent() {
    LobbyViewSupport::Remove(EventManager::LobbyEvent(), LobbyUpdate::ChangeLanguage, LanguageCallback(this));
}

void SettingPanel::Awake() {
    if (LanguageDropDown)
        LanguageDropDown->onValueChanged().AddListener(engine::WeakBind(this, &SettingPanel::OnClickChangeLanguage));
}

void SettingPanel::OnDestroy() { RemoveEvent(); }

// There is no default case, so the compiler can warn about a new server type; a value outside the
// enum reads "None".
std::string SettingPanel::GetServerStr() {
    switch (LoginController::Server) {
        case ServerType::None: return "None";
        case ServerType::Develop: return "Dev";
        case ServerType::Pro: return "Pro";
        case ServerType::SUBMIT: return "Sub";
        case ServerType::QA: return "QA";
    }
    return "None";
}

// The quoted names are separate from the C++ ones: the two switch names lead to the variants that
// take a path. The cast on OnClose selects the overload without parameters.
ENGINE_TYPE(SettingPanel, "SettingPanel") {
    type.Base<PanelBase>()
        .Field("LangBtnText", &SettingPanel::LangBtnText)
        .Field("FbBtnLogoutText", &SettingPanel::FbBtnLogoutText)
        .Field("FbBtnConnectText", &SettingPanel::FbBtnConnectText)
        .Field("ConnectFBRewards", &SettingPanel::ConnectFBRewards)
        .Field("AppleBtnLogoutText", &SettingPanel::AppleBtnLogoutText)
        .Field("AppleBtnConnectText", &SettingPanel::AppleBtnConnectText)
        .Field("AppleButton", &SettingPanel::AppleButton)
        .Field("FbButton", &SettingPanel::FbButton)
        .Field("UID", &SettingPanel::UID)
        .Field("Ver", &SettingPanel::Ver)
        .Field("animator", &SettingPanel::animator)
        .Field("SoundToggle", &SettingPanel::SoundToggle)
        .Field("LanguageDropDown", &SettingPanel::LanguageDropDown)
        .Field("NotificationToggle", &SettingPanel::NotificationToggle)
        .Field("MoneyIcon", &SettingPanel::MoneyIcon)
        .Field("PushOnObj", &SettingPanel::PushOnObj)
        .Field("SoundOnObj", &SettingPanel::SoundOnObj)
        .Method("ChangeSoundToggleButton", &SettingPanel::ChangeSoundToggleButtonAt)
        .Method("ChangePushToggleButton", &SettingPanel::ChangePushToggleButtonAt)
        .Method("OnClickFbBtn", &SettingPanel::OnClickFbBtn)
        .Method("OnClickAppleBtn", &SettingPanel::OnClickAppleBtn)
        .Method("OnClickReport", &SettingPanel::OnClickReport)
        .Method("OnClickClose", &SettingPanel::OnClickClose)
        .Method("OnClose", static_cast<void (SettingPanel::*)()>(&SettingPanel::OnClose));
}
