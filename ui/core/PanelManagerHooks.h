#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/GameObject.h"
#include "ui/core/PanelTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class MessageData;
class PanelSettingBase;

// Where a panel's template comes from: a bundle below one of the two roots, and its main asset.
struct PanelBundleRequest {
    enum class Root { Streaming, Web };

    Root root = Root::Streaming;
    std::string bundlePath;
    std::string assetName;
    std::function<void(float progress, float seconds)> onProgress;
    std::function<void()> onFail;
    // Set by the loader when the bundle is in.
    std::shared_ptr<engine::GameObject> loadedTemplate;

    engine::GameObject* GetGameObject() const { return loadedTemplate.get(); }
};

// An advert-target row: what it opens and which one.
struct AdvSystemRow {
    SystemType systemType = SystemType::AdvPanel;
    int32_t systemId = 0;
};

// What the panel manager needs of the data layer and the lobby shell. Those layers fill the hooks
// at start-up; an empty hook answers as stated beside it.
struct PanelManagerHooks {
    // false
    std::function<bool()> isDoForceLogout;
    // nothing
    std::function<void(bool isShow, bool isForceHide)> setResourceLoadingMask;
    std::function<void(float progress, float seconds)> setMaskProgress;
    std::function<void(PopType)> nextPopPanelStart;
    // The panel's gate; empty: every panel may open.
    std::function<std::unique_ptr<PanelSettingBase>(PanelType)> makeGate;
    // Loads the bundle and sets the request's template; empty: the built-in resource named by the
    // bundle path.
    std::function<engine::Coroutine(PanelBundleRequest&)> loadAssetBundle;
    std::function<void(PanelBundleRequest&)> unloadAssetBundle;
    // Texts of the string book by row; empty: the row number.
    std::function<std::string(int32_t)> stringMsg;
    // Dialogs through the lobby's dialog functions; empty: straight to the message queue. `done`
    // (may be empty) runs when the OK button is pressed. The yes/no dialog answers the message it
    // queued, or null for none.
    std::function<void(const std::string& msg, std::function<void()> done)> okDialog;
    std::function<std::shared_ptr<MessageData>(const std::string& msg, std::function<void()> yes,
                                               std::function<void()> no)>
        yesNoDialog;
    // Advert book: whether advert row `id` exists, the target row, the URL row.
    std::function<bool(int32_t)> hasAdvRow;
    std::function<std::optional<AdvSystemRow>(int32_t)> advSystemRow;
    std::function<std::optional<std::string>(int32_t)> advUrl;
    // Shop packages, by 1-based package id.
    std::function<int32_t()> packageCount;
    std::function<bool(int32_t)> isAlreadyBuyPackage;
    std::function<void(int32_t)> buyPackage;
    // Games: open on the server, unlocked for the player, bundle cached, start its download.
    std::function<bool(int32_t)> checkGameOpen;
    std::function<bool(int32_t)> checkUnLockLevel;
    std::function<bool(int32_t)> checkIsCache;
    std::function<void(int32_t)> startPreloadGame;
    // Whether a game is on screen, and which.
    std::function<bool()> isGameShowing;
    std::function<int32_t()> nowGameType;
    std::function<void(const std::string&)> onLobbySuspend;
    std::function<void(const std::string&)> onLobbyUnSuspend;
};
