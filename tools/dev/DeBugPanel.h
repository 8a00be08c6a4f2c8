#pragma once

#include "engine/device/RuntimePermissions.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"

#include <cstdint>
#include <string>
#include <vector>

// One-press developer actions against the running lobby: ping the lobby server, the level limit,
// the forced-logout flow, every package advert as a pop-up, a rewarded advert, the advert
// mediation test, and the QR scanner once the camera is allowed. Nothing in the live app
// refers to it; the developer tools open it.
class DeBugPanel : public engine::Behaviour {
public:
    bool _flag = false;
    int32_t _unLockDebugMode = 0;

    const std::vector<int32_t>& AllPackageList() const { return allPackageList_; }
    void SetAllPackageList(std::vector<int32_t> value) { allPackageList_ = std::move(value); }

    void CheckPingBtn();
    // Pings the lobby server's host through the request-id transport and keeps the time measured;
    // it shows nothing.
    static engine::Coroutine CheckPing();
    static void ShowPopText(const std::string& msg);
    void LevelMax();
    void ForceLogout();
    void LogoutForceMsgCallBack();
    static void GoToLoginPage();
    void OnShowAllPackage();
    void OnRewardVideoTest();
    void OnMediationTest();
    // Asks for the camera; the answer reaches PermissionsRequestCompleted.
    void OnOpenQrScanner();
    void PermissionsRequestCompleted(const engine::RuntimePermissions::Result& result);
    // Run it on this panel (StartCoroutine), so that it stops with it.
    engine::Coroutine ResetCount();
    void OnOpenPanel() {}
    static engine::Coroutine AddObject(engine::GameObject* parent);

protected:
    void OnDestroy() override;

private:
    void Unsubscribe();

    std::vector<int32_t> allPackageList_;
};
