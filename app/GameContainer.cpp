/*
 * Relays three lobby events to handlers that another object supplies. Awake publishes the
 * component as the shared instance, lets the help controller hand over its handlers through
 * SetAction, and only then subscribes to the events; OnDestroy undoes the subscriptions. An event
 * runs the matching On method, which passes its arguments to the stored handler.
 */
#include "app/GameContainer.h"

#include "app/CSMessage.h"
#include "app/Config.h"
#include "app/GameHelpController.h"
#include "app/lobby/LobbyViewSupport.h"
#include "core/EventManager.h"
#include "data/bundles/GameAssetbundleManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"

using Common::Event::EventCallback;
using Common::Event::EventManager;
using Common::Event::EventTable::LobbyUpdate;

namespace {

engine::Ref<GameContainer>& TheInstance() {
    static engine::Ref<GameContainer> instance;
    return instance;
}

// An event without arguments reaches the handler as an empty array, so handlers test for emptiness
// and not for null; with no handler stored the event is dropped.
void Forward(const GameContainer::Handler& handler, const Common::Event::EventParam& obj) {
    if (handler) handler(obj ? *obj : engine::ObjectArray{});
}

}  // namespace

GameContainer* GameContainer::Instance() {
    if (!TheInstance()) {
        engine::GameObject* object = engine::GameObject::Create("GameContainer");
        engine::Object::DontDestroyOnLoad(object);
        // Nothing is assigned here: Awake fills the shared reference, so it must have run by the
        // time the return below reads it.
        object->AddComponent<GameContainer>();
    }
    return TheInstance().Get();
}

void GameContainer::Awake() {
    TheInstance() = this;
    // Init calls SetAction back before it returns, which fills the three handlers ahead of the
    // subscriptions below. The bundle root is put together once, from the storage path as it
    // stands now.
    GameHelpController::Instance()->Init(engine::WeakBind(this, &GameContainer::SetAction), &GameContainer::PopUpMsg,
                                         Config::StoragePath() + "StreamingAssets/AssetBundles/Android/");
    StartCoroutine(Init());
    auto* lobby = EventManager::LobbyEvent();
    LobbyViewSupport::AddOnce(lobby, LobbyUpdate::ChangeLanguage,
                              EventCallback::Bind(this, &GameContainer::OnLanguageChange));
    LobbyViewSupport::AddOnce(lobby, LobbyUpdate::OpenGame, EventCallback::Bind(this, &GameContainer::OnGameEnter));
    LobbyViewSupport::AddOnce(lobby, LobbyUpdate::Home, EventCallback::Bind(this, &GameContainer::OnBackHome));
}

engine::Coroutine GameContainer::Init() { co_yield GameAssetbundleManager::Instance()->Initialize(); }

void GameContainer::SetAction(Handler langchange, Handler gameenter, Handler backhome) {
    _onlanguagechange = std::move(langchange);
    _ongameenter = std::move(gameenter);
    _onbackhome = std::move(backhome);
}

void GameContainer::OnLanguageChange(const Common::Event::EventParam& obj) { Forward(_onlanguagechange, obj); }
void GameContainer::OnGameEnter(const Common::Event::EventParam& obj) { Forward(_ongameenter, obj); }
void GameContainer::OnBackHome(const Common::Event::EventParam& obj) { Forward(_onbackhome, obj); }

void GameContainer::PopUpMsg(int32_t index) { CSMessage::createPopMsg(LobbyViewSupport::Msg(index)); }

void GameContainer::OnDestroy() {
    auto* lobby = EventManager::LobbyEvent();
    // Each callback is rebuilt from the same object and method as in Awake, so the pairs in both
    // places must stay alike.
    LobbyViewSupport::Remove(lobby, LobbyUpdate::ChangeLanguage,
                             EventCallback::Bind(this, &GameContainer::OnLanguageChange));
    LobbyViewSupport::Remove(lobby, LobbyUpdate::OpenGame, EventCallback::Bind(this, &GameContainer::OnGameEnter));
    LobbyViewSupport::Remove(lobby, LobbyUpdate::Home, EventCallback::Bind(this, &GameContainer::OnBackHome));
    // A newer container may have taken the shared reference in its own Awake; clearing it then
    // would hide that one from Instance.
    if (TheInstance().Get() == this) TheInstance() = engine::Ref<GameContainer>();
}

ENGINE_TYPE(GameContainer, "GameContainer") {
    type.Base<engine::Behaviour>()
        .Field("UpBarMask", &GameContainer::UpBarMask)
        .Field("HelpPanel", &GameContainer::HelpPanel);
}
