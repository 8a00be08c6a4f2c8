#pragma once

#include "ui/core/PanelSettingBase.h"

// The gates of the lobby's panels that may open in any flow, whatever they are given. Each panel
// keeps a gate of its own name, so the registry names the gate of every panel.
class OpenPanelSetting : public PanelSettingBase {
public:
    bool CanShow(PopType, const engine::ObjectArray&) override { return true; }
};

class ConnectFBPanelSetting final : public OpenPanelSetting {};
class FriendPanelSetting final : public OpenPanelSetting {};
class MailPanelSetting final : public OpenPanelSetting {};
class ProfilePanelSetting final : public OpenPanelSetting {};
class PurchaseCompletePanelSetting final : public OpenPanelSetting {};
class SettingPanelSetting final : public OpenPanelSetting {};
class ShopPanelSetting final : public OpenPanelSetting {};
class StoreInfoPanelSetting final : public OpenPanelSetting {};
class UnLockGamePanelSetting final : public OpenPanelSetting {};
