#pragma once

#include "core/BaseEvent.h"
#include "engine/anim/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/core/PanelBase.h"

#include <array>
#include <cstdint>
#include <string>

// The player's settings: music and notifications, the language, the social-network and Apple
// accounts, the problem-report page, the player id and the build's version. It owns the
// notification switch that reminders are scheduled by.
class SettingPanel : public PanelBase {
public:
    SettingPanel() = default;
    SettingPanel(const SettingPanel& other) = default;

    engine::Ref<engine::Text> LangBtnText;
    engine::Ref<engine::Text> FbBtnLogoutText;
    engine::Ref<engine::Text> FbBtnConnectText;
    engine::Ref<engine::Text> ConnectFBRewards;
    engine::Ref<engine::Text> AppleBtnLogoutText;
    engine::Ref<engine::Text> AppleBtnConnectText;
    engine::Ref<engine::GameObject> AppleButton;
    engine::Ref<engine::GameObject> FbButton;
    engine::Ref<engine::Text> UID;
    engine::Ref<engine::Text> Ver;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Toggle> SoundToggle;
    engine::Ref<engine::Dropdown> LanguageDropDown;
    engine::Ref<engine::Toggle> NotificationToggle;
    engine::Ref<engine::GameObject> MoneyIcon;
    engine::Ref<engine::GameObject> PushOnObj;
    engine::Ref<engine::GameObject> SoundOnObj;

    static constexpr std::array<const char*, 5> DropDownList{"English", "Español", "Português", "Pilipino", "繁體中文"};
    static constexpr const char* NotificationOnKey = "NotificationOn";
    // False while "NotificationOn" holds no text; otherwise whether its number is not 0.
    static bool NotificationOnStatus();

    PanelType Type() const override { return PanelType::SettingPanel; }
    engine::Coroutine Init(::PopType popType, engine::ObjectArray objs) override;

    // `go` is the switch's "off" indicator; by name the layout gives its path under the panel.
    void ChangeSoundToggleButton(engine::GameObject* go);
    void ChangePushToggleButton(engine::GameObject* go);
    void ChangeSoundToggleButtonAt(const std::string& offIndicator);
    void ChangePushToggleButtonAt(const std::string& offIndicator);

    void CreateDropdown();
    void OnClickChangeLanguage(int32_t index);
    void OnLanguageChange(const Common::Event::EventParam& param = {});

    void SetFBButton();
    static bool IsUserLoginPlatformFB();
    static bool IsUserLoginPlatformApple();
    void OnClickFbBtn();
    void OnClickAppleBtn();
    void OpenConeectFBPanel();
    void GotoAppleLogin();
    void LogOut();
    static void GoToLoginPage();
    static void LeaveAccount();

    void OnClickReport();
    static void OpenReportUrl();

    void OnClickClose();
    void PlayAnim(const std::string& s);
    void RemoveEvent();
    static std::string GetServerStr();

    bool closing() const { return _closing; }
    bool initDone() const { return InitDoneFlag; }

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Coroutine PlayClose();
    engine::GameObject* Below(const std::string& path);
    void ClickSound() const;

    bool _closing = false;
    bool _firstSound = false;
    bool InitDoneFlag = false;
};
