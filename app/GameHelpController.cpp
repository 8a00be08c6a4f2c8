/*
 * Loads a bingo title's help in two steps, first the close button and then the pages in one
 * language, and hands both to the panel. Entering a game starts the chain, and each load's
 * completion callback takes the next step up to InitHelpPanel, which marks the help ready. A
 * language change clears that mark and loads the pages again; going home unloads both bundles.
 * Init and SetGame must supply the pop-up, the bundle root and the panel's functions beforehand.
 */
#include "app/GameHelpController.h"

#include "app/BingoTitleNames.h"
#include "core/routine/CoroutineV2.h"
#include "data/bundles/GameAssetBundleRequest.h"
#include "data/bundles/GameAssetbundleManager.h"
#include "data/bundles/HelpImages.h"
#include "data/tables/LanguageManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"

#include <cctype>

namespace {

engine::Ref<GameHelpController>& TheInstance() {
    static engine::Ref<GameHelpController> instance;
    return instance;
}

std::string Lower(std::string text) {
    // The cast matters: tolower is undefined for negative values other than EOF, and a plain char
    // can hold them.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A number without a case here, 0 or 6 for instance, falls back to ENG.
std::string LanguageName(int32_t language) {
    switch (language) {
        case 2: return "SPA";
        case 3: return "POR";
        case 4: return "PLI";
        case 5: return "TCH";
        default: return "ENG";
    }
}

HelpImages* HelpOf(const std::shared_ptr<GameAssetBundleRequest>& request) {
    std::shared_ptr<engine::GameObject> object = request ? request->GetGameObject() : nullptr;
    return object ? object->GetComponent<HelpImages>() : nullptr;
}

}  // namespace

GameHelpController* GameHelpController::Instance() {
    if (!TheInstance()) {
        engine::GameObject* object = engine::GameObject::Create("GameHelpController");
        engine::Object::DontDestroyOnLoad(object);
        TheInstance() = object->AddComponent<GameHelpController>();
    }
    return TheInstance().Get();
}

void GameHelpController::OnDestroy() {
    if (TheInstance().Get() == this) TheInstance() = engine::Ref<GameHelpController>();
}

void GameHelpController::Init(const std::function<void(Handler, Handler, Handler)>& setAction,
                              std::function<void(int32_t)> popupmsg, std::string webpath) {
    _popupmsg = std::move(popupmsg);
    _webpath = std::move(webpath);
    auto forward = [this](void (GameHelpController::*handler)(const engine::ObjectArray&)) {
        return Handler(engine::WeakBind(this, handler));
    };
    // The order language, game entry, home must match the receiver's parameters; all three have
    // the same type, so the compiler would not notice a swap.
    if (setAction)
        setAction(forward(&GameHelpController::OnLanguageChange), forward(&GameHelpController::OnGameEnter),
                  forward(&GameHelpController::OnBackHome));
}

void GameHelpController::SetGame(Handler initView, std::function<void()> openView, std::function<void()> backHome) {
    _updateView = std::move(initView);
    _openeView = std::move(openView);
    _onBackHome = std::move(backHome);
}

// With a title named "Abc", language 2 leads to the bundle path "bingogamehelp/abc/prefabs/spa",
// while the name passed beside it keeps its capitals, "SPA".
std::string GameHelpController::TitlePath(int32_t gameType) {
    return "bingogamehelp/" + Lower(BingoTitleNames::Of(gameType)) + "/prefabs/";
}

void GameHelpController::OnGameEnter(const engine::ObjectArray& obj) {
    const int32_t* gameId = obj.empty() ? nullptr : obj[0].TryAs<int32_t>();
    // 99 still passes and 100 does not. An ignored notice leaves the current title as it was.
    if (!gameId || *gameId > 99) return;  // slot games have no help here
    _gametype = *gameId;
    LoadCloseButton();
}

void GameHelpController::LoadCloseButton() {
    auto request =
        std::make_shared<GameAssetBundleRequest>(_webpath, TitlePath(_gametype) + "buttonclose", "ButtonClose");
    request->IsBrokenPointDownload = true;
    request->LoadComplete = engine::WeakBind(this, &GameHelpController::OnCloseBtnLoaded);
    // Stored before the load starts, since InitHelpPanel reads the request from the member.
    _request_closebtn = request;
    CoroutineV2::StartCoroutine(GameAssetbundleManager::Instance()->LoadAssets(request));
}

void GameHelpController::OnCloseBtnLoaded() { LoadHelpImgs(-1); }

void GameHelpController::LoadHelpImgs(int32_t langtype) {
    // -1 asks for the language that LanguageManager reports; other values are used as they are.
    const int32_t language = langtype == -1 ? static_cast<int32_t>(LanguageManager::GetLanguageType()) : langtype;
    const std::string name = LanguageName(language);
    auto request = std::make_shared<GameAssetBundleRequest>(_webpath, TitlePath(_gametype) + Lower(name), name);
    request->IsShowMask = true;
    request->IsBrokenPointDownload = true;
    request->LoadComplete = engine::WeakBind(this, &GameHelpController::InitHelpPanel);
    _request = request;
    CoroutineV2::StartCoroutine(GameAssetbundleManager::Instance()->LoadAssets(request));
}

void GameHelpController::InitHelpPanel() {
    HelpImages* pages = HelpOf(_request);
    HelpImages* close = HelpOf(_request_closebtn);
    // Only the first image of the close bundle is used. Pages and sprite may both be null, which
    // the panel accepts; it copies the page list during the call.
    std::shared_ptr<engine::Sprite> closeSprite = close && !close->HelpImg.empty() ? close->HelpImg[0] : nullptr;
    if (_updateView) _updateView(engine::ObjectArray{engine::Any(pages), engine::Any(closeSprite)});
    _isready = true;
}

void GameHelpController::OpenHelpPanel() {
    if (_openeView && _isready) {
        _openeView();
        return;
    }
    if (_popupmsg) _popupmsg(51);
}

void GameHelpController::Unload(std::shared_ptr<GameAssetBundleRequest>& request) {
    if (request) request->UnloadAssetBundle();
    request.reset();
}

void GameHelpController::OnBackHome(const engine::ObjectArray&) {
    // The panel closes before its bundles are unloaded.
    if (_onBackHome) _onBackHome();
    Unload(_request_closebtn);
    Unload(_request);
    // With the title back at ALL_GAME, a language change in the lobby returns early and loads
    // nothing.
    _gametype = ALL_GAME;
    _isready = false;
}

void GameHelpController::OnLanguageChange(const engine::ObjectArray& obj) {
    if (_gametype == ALL_GAME) return;
    Unload(_request);
    _isready = false;
    // This branch reloads the button too, and its completion loads the pages with -1, in the
    // language LanguageManager reports; the path below prefers the number carried by the notice.
    if (_request_closebtn && GameAssetbundleManager::Instance()->ContainsKey(*_request_closebtn)) {
        LoadCloseButton();
        return;
    }
    const int32_t* language = obj.empty() ? nullptr : obj[0].TryAs<int32_t>();
    LoadHelpImgs(language ? *language : -1);
}

ENGINE_TYPE(GameHelpController, "GameHelpController") { type.Base<engine::Behaviour>(); }
