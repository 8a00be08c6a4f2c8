#pragma once

#include "engine/object/Behaviour.h"
#include "engine/reflect/Any.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class GameAssetBundleRequest;

// The help pages of the open bingo title, downloaded per title and language while the game
// runs; the title's help button opens them in the lobby's help panel.
class GameHelpController : public engine::Behaviour {
public:
    using Handler = std::function<void(const engine::ObjectArray&)>;
    static constexpr int32_t ALL_GAME = 0;

    GameHelpController() = default;
    GameHelpController(const GameHelpController& other) : Behaviour(other) {}

    // Made on first use on an object "GameHelpController" that survives scene changes.
    static GameHelpController* Instance();

    // Keeps the pop-up and the bundle root, and hands `setAction` this controller's three lobby handlers.
    void Init(const std::function<void(Handler, Handler, Handler)>& setAction, std::function<void(int32_t)> popupmsg,
              std::string webpath);
    // The help panel's page setter, opener and closer.
    void SetGame(Handler initView, std::function<void()> openView, std::function<void()> backHome);
    void OnGameEnter(const engine::ObjectArray& obj);
    void OnLanguageChange(const engine::ObjectArray& obj);
    void OnBackHome(const engine::ObjectArray& obj);
    void LoadCloseButton();
    void OnCloseBtnLoaded();
    void LoadHelpImgs(int32_t langtype);
    void InitHelpPanel();
    // Called by the titles' help buttons; before the pages are in it says so with string 51.
    void OpenHelpPanel();

    int32_t gametype() const { return _gametype; }
    bool isready() const { return _isready; }

protected:
    void OnDestroy() override;

private:
    static std::string TitlePath(int32_t gameType);
    void Unload(std::shared_ptr<GameAssetBundleRequest>& request);

    std::shared_ptr<GameAssetBundleRequest> _request;
    std::shared_ptr<GameAssetBundleRequest> _request_closebtn;
    int32_t _gametype = ALL_GAME;
    bool _isready = false;
    std::string _webpath;
    Handler _updateView;
    std::function<void()> _openeView;
    std::function<void()> _onBackHome;
    std::function<void(int32_t)> _popupmsg;
};
