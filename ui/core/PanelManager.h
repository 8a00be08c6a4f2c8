#pragma once

#include "core/singleton/Singleton.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Any.h"
#include "ui/core/MessageData.h"
#include "ui/core/PanelBase.h"
#include "ui/core/PanelManagerHooks.h"
#include "ui/core/PanelSettingBase.h"

#include <memory>
#include <utility>
#include <vector>

// A registry entry: the open panel, its bundle request and its gate.
struct SinglePanel {
    engine::Ref<PanelBase> Panel;
    PanelBundleRequest Request;
    bool IsActive = false;
    bool IsLoadDone = false;
    std::unique_ptr<PanelSettingBase> SettingBase;

    SinglePanel(PanelBundleRequest request, std::unique_ptr<PanelSettingBase> settingBase)
        : Request(std::move(request)), SettingBase(std::move(settingBase)) {}
};

// Opens, tracks and closes the lobby's panels: one entry per kind, opened from its bundle behind
// its gate and the resource-loading mask, handed back to the pop-up flow when it closes.
class PanelManager : public Singleton<PanelManager> {
public:
    static constexpr const char* OpenGameSuspendKey = "OpenGameSuspendKey";

    // The one manager, made on first use.
    static PanelManager& Instance() { return *Singleton<PanelManager>::Instance(); }
    static PanelManagerHooks& Hooks();

    void ExInitialize();
    engine::Coroutine AddObject(PanelType panelType, engine::GameObject* parent, PopType popType,
                                engine::ObjectArray objs);
    void RemovePanel(PanelType panelType);
    void RemoveAllPanel();
    void OnPanelClickClose();
    engine::Coroutine OpenAdvPanel(int32_t id, PopType popType);
    engine::Coroutine OpenAdvSystem(int32_t clickListIndex, PopType popType);
    engine::Coroutine BuyPackage(int32_t shopPackageId);
    engine::Coroutine SwitchSystem(SystemType type, int32_t index, engine::GameObject* parent, PopType popType);
    engine::Coroutine OpenLobbySystem(int32_t index, engine::GameObject* parent, PopType popType);
    void OpenUrl(int32_t urlIndex);
    // A series entry (`popType` not None) moves its series on once the player has answered.
    void OpenGame(int32_t gameId, PopType popType = PopType::None);
    bool CheckUnLockLevel(int32_t gameId) const;
    bool CheckIsCache(int32_t gameId) const;
    void StartPreloadGame(int32_t gameId);
    void CloseUItoDownloadGame(const engine::ObjectArray& param);
    void BackToLobbyDownloadGame(const engine::ObjectArray& param);
    void ClickPlayGame(const engine::ObjectArray& param);
    void GotoOtherGame();
    // A game opened over a series takes back the game the series offers, unanswered: the series
    // offers it again when it goes on.
    void WithdrawSeriesOffer();

    SinglePanel* Entry(PanelType type);
    PopType curPopType() const { return curPopType_; }

private:
    friend class Singleton<PanelManager>;
    PanelManager() = default;
    engine::Coroutine OpenPanel(PanelType panelType, engine::Ref<engine::GameObject> parent, engine::ObjectArray objs);
    static engine::GameObject* NowCanvas();
    void SetResourceLoadingMask(bool isShow, bool isForceHide);
    void NextPopPanelStart(PopType popType);
    void ReleaseSuspendKey();

    std::vector<std::pair<PanelType, std::unique_ptr<SinglePanel>>> PanelsLoader;
    engine::CoroutineHandle addObjectCorotine;
    PanelType curLoadPanelType = PanelType::ConnectFBPanel;
    PopType curPopType_ = PopType::None;
    int32_t _gameId = 0;
    // The dialog of a series' game offer while it waits for its answer, and whether it holds the
    // lobby's suspend key.
    std::weak_ptr<MessageData> seriesOffer_;
    bool seriesOfferSuspends_ = false;
};
