/*
 * Checks how a slot game's agent, its proxy and the bridge to the lobby work together from opening
 * to going home. A test either opens the game through the lobby's hooks with OpenFromLobby, or
 * calls Watch alone and gets the stand-alone agent. Watch injects the proxies into a listener and
 * registers it, and what it hears is then compared in order. The listener's shared pointers keep
 * the models alive, so a test that checks their release has to drop them first. The last test
 * needs none of this and looks at the authoring record on its own.
 */
#include "app/bridge/GameBridge.h"
#include "app/bridge/GameEvent.h"
#include "core/MessageListenerAttribute.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleWriter.h"
#include "engine/loop/Engine.h"
#include "engine/object/SceneManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "slot/framework/agent/GameBridgeProxy.h"
#include "slot/framework/agent/LobbyToGameEvent.h"
#include "slot/framework/agent/LockEvent.h"
#include "slot/framework/agent/SlotAgent.h"
#include "slot/framework/agent/SlotAgentProxy.h"
#include "slot/framework/agent/SlotDummyAgent.h"
#include "slot/framework/agent/SlotMaker.h"
#include "slot/framework/reels/VariantPrefabFactory.h"
#include "slot/framework/state/StateSettingCollection.h"
#include "slot/framework/tests/SlotSceneFixture.h"
#include "slot/framework/time/TimeManager.h"

namespace AgentFixture {

// Hears the lock notices and the lobby's suspend notice as a reel mediator does.
struct LockWatcher {
    // Both proxies are filled by injection and are strong references, so the models cannot go
    // before a test resets these two.
    std::shared_ptr<Korvane::Slot::SlotAgentProxy> slotAgentProxy;
    std::shared_ptr<Korvane::Slot::GameBridgeProxy> gameBridgeProxy;
    std::vector<std::string> heard;
    std::string paramSeen;
    void OnSuspend() { heard.push_back("suspend"); }
    void OnUnsuspend() { heard.push_back("unsuspend"); }
    // Notes the notice first and only then reads its stored arguments, which can be taken once.
    // The proxy broadcasts its own suspend notice from inside the call below, so a single trigger
    // with "MailPanel" leaves "lobby suspend", "suspend" in that order. When nothing is stored, no
    // key is added and only "lobby suspend" is heard.
    void OnLobbySuspend() {
        heard.push_back("lobby suspend");
        if (auto args = gameBridgeProxy->GetBufferData(Korvane::Slot::LobbyToGameEvent::ON_GAME_SUSPEND))
            slotAgentProxy->OnSuspend(args->at(0).As<std::string>());
    }
    // Reads the parameter from the proxy instead of receiving it, so it can see the value only if
    // that was stored before this message went out.
    void OnHostPing() { paramSeen = slotAgentProxy->lobbyToGameEventParam().As<std::string>(); }
};

// Calls back within the request itself, so the token is there as soon as it has been asked for and
// a test can read it without running a frame.
struct FixedTokenHandler : Korvane::Slot::ITokenHandler {
    void GenerateToken(std::function<void(const std::string&)> callback) override { callback("dev-token"); }
};

}  // namespace AgentFixture

using namespace AgentFixture;

// Makes the plain struct usable by the container and the message system: "inject" marks the fields
// to fill, and each listener attribute names the message that calls the method. The lobby's
// suspend notice and the lock's own suspend notice are separate messages with separate handlers.
ENGINE_TYPE(AgentFixture::LockWatcher, "AgentFixture.LockWatcher") {
    type.Field("slotAgentProxy", &LockWatcher::slotAgentProxy, {{"inject"}})
        .Field("gameBridgeProxy", &LockWatcher::gameBridgeProxy, {{"inject"}})
        .Method("OnSuspend", &LockWatcher::OnSuspend, {MessageListenerAttribute(Korvane::Slot::LockEvent::ON_SUSPEND)})
        .Method("OnUnsuspend", &LockWatcher::OnUnsuspend,
                {MessageListenerAttribute(Korvane::Slot::LockEvent::ON_UNSUSPEND)})
        .Method("OnLobbySuspend", &LockWatcher::OnLobbySuspend,
                {MessageListenerAttribute(Korvane::Slot::LobbyToGameEvent::ON_GAME_SUSPEND)})
        .Method("OnHostPing", &LockWatcher::OnHostPing, {MessageListenerAttribute("ToGame.PING")});
}
// The name must match the <to> text in Bindings(), and the base entry ties the type to the
// interface that the map binds.
ENGINE_TYPE(AgentFixture::FixedTokenHandler, "AgentFixture.FixedTokenHandler") {
    type.Base<Korvane::Slot::ITokenHandler>();
}

namespace {

using Korvane::Slot::SlotAgent;
using Korvane::Slot::SlotAgentProxy;

// Adds a token handler to the scene's binding map and owns the watcher as a member, so the
// listener still exists while the base teardown releases the agent and the container.
class SlotAgentTest : public slottest::SlotSceneFixture {
protected:
    // Read once, when the base SetUp parses the map, so a binding has to be given here and cannot
    // be added later by a test.
    std::string Bindings() const override {
        return "    "
               "<BindMap><bind>Korvane.Slot.ITokenHandler</bind><to>AgentFixture.FixedTokenHandler</to></BindMap>\n";
    }

    // The lobby's side of opening a slot game: its hooks, then a fresh agent, loaded.
    SlotAgent& OpenFromLobby() {
        // The hooks are registered before the agent is loaded, so they are already in place when
        // it starts. The credit 4321 and the bet level 5 differ from the stand-alone agent's
        // 1'000'000 and 13, which lets a test tell whose hooks the bridge holds.
        GameBridge* bridge = GameBridge::Instance();
        bridge->RegisterGameToLobbyEvent(
            [this](Korvane::Slot::SlotGameToLobbyUpdate evt, const engine::ObjectArray&) {
                lobbyHeard.push_back(static_cast<int>(evt));
            },
            [] { return int64_t{4321}; });
        bridge->RegisterGetMaxBetIdCallBack([] { return 5; });
        SlotAgent::Install();
        bridge->SwitchSlotGameProvider();
        bridge->Load();
        // The cast to a reference throws std::bad_cast if the bridge holds another kind of
        // provider, so a wrong set-up ends the test here.
        return dynamic_cast<SlotAgent&>(bridge->GameProvider());
    }

    // Injection comes first: it fills the proxies and, if there is no container yet, makes one,
    // which is also the moment a waiting agent binds. The watcher is added as a listener only
    // afterwards, so messages sent during the injection are not in its list.
    LockWatcher& Watch() {
        Injector::Inject(&watcher);
        Shared<IListener>()->AddListener(&watcher);
        return watcher;
    }

    std::vector<int> lobbyHeard;
    LockWatcher watcher;
};

// Loading alone leaves the agent unbound, since no container exists yet; the injection in Watch
// makes one, and from then on the proxy and the bridge refer to the same agent.
TEST_F(SlotAgentTest, TheLobbysAgentBindsWhenTheSceneContainerIsReadyAndReleasesItOnDispose) {
    SlotAgent& agent = OpenFromLobby();
    EXPECT_FALSE(agent.IsBound());
    LockWatcher& w = Watch();  // the scene's first injection makes the container
    EXPECT_TRUE(agent.IsBound());
    EXPECT_EQ(&w.slotAgentProxy->SlotAgent(), &agent);
    EXPECT_TRUE(w.slotAgentProxy->IsRelease());
    EXPECT_EQ(GameBridge::Instance()->LobbyCredit()(), 4321);

    agent.CallGameEvent("ToGame.PING", engine::Any(std::string("from host")));
    EXPECT_EQ(w.paramSeen, "from host") << "the parameter is stored before the broadcast";

    // The weak pointer observes without owning. With the watcher's two references dropped, the
    // proxy expires only if the release really lets go of the container and its models.
    std::weak_ptr<SlotAgentProxy> before = w.slotAgentProxy;
    w.slotAgentProxy.reset();
    w.gameBridgeProxy.reset();
    GameBridge::Instance()->OnRelease();  // going home disposes the agent
    EXPECT_TRUE(before.expired()) << "the container and its models went with the game";
}

// Since the container already exists when the agent loads, the ready notice cannot be what binds
// it. The agent must find its way to the container all the same, and the stand-alone agent must
// not have stepped in meanwhile, which the hooks' values and the log both show.
TEST_F(SlotAgentTest, AStandAloneAgentNeverTakesOverAGameTheLobbyOpened) {
    Injector::instance();  // a container made before the agent loaded: its ready notice is past
    SlotAgent& agent = OpenFromLobby();
    LockWatcher& w = Watch();
    EXPECT_EQ(&w.slotAgentProxy->SlotAgent(), &agent);
    EXPECT_TRUE(agent.IsBound());
    EXPECT_EQ(GameBridge::Instance()->LobbyCredit()(), 4321) << "the lobby's hooks stay";
    EXPECT_EQ(GameBridge::Instance()->GetMaxBetLevel()(), 5);
    EXPECT_FALSE(log.Contains("Dummy slot agent setup"));
}

// Nothing is opened from a lobby here, so the injection in Watch is what brings up the stand-alone
// agent, with its hooks and token ready at once.
TEST_F(SlotAgentTest, AGameStartedAloneGetsTheStandAloneAgentWithItsFixedCreditBetCeilingAndToken) {
    // Set before Watch because the game clock takes its start from this value while the agent is
    // being set up. The constant makes an exact comparison possible.
    Korvane::Slot::TimeManager::SetDeviceClock([] { return int64_t{1'700'000'000'000}; });
    LockWatcher& w = Watch();
    SlotAgent& agent = w.slotAgentProxy->SlotAgent();
    ASSERT_NE(dynamic_cast<Korvane::Slot::SlotDummyAgent*>(&agent), nullptr);
    EXPECT_FALSE(agent.IsRelease);
    EXPECT_TRUE(log.Contains("[SlotDummyAgent] Dummy slot agent setup", engine::LogLevel::Warning));
    GameBridge* bridge = GameBridge::Instance();
    EXPECT_EQ(bridge->LobbyCredit()(), 1'000'000);
    EXPECT_EQ(bridge->GetMaxBetLevel()(), 13);
    EXPECT_FALSE(bridge->IsDoRefreshJWT()());
    EXPECT_TRUE(bridge->Sound()());
    EXPECT_EQ(bridge->GetJWT()(), "dev-token");
    EXPECT_EQ(agent.LobbyToGameData().token, "dev-token");
    EXPECT_EQ(Korvane::Slot::TimeManager::ServerTime(), 1'700'000'000'000) << "the game clock starts from the device's";
    // The device clock is static and would outlast this test, so the fixed one is taken out again.
    Korvane::Slot::TimeManager::SetDeviceClock(nullptr);

    w.slotAgentProxy->BroadcastEvent(GameEvent::ON_CREDIT_CHANGE, engine::Any(int64_t{777}));
    // A second event with another number shows that the credit follows the credit event alone: it
    // stays 777 and does not become 5.
    w.slotAgentProxy->BroadcastEvent(GameEvent::ON_BIG_WIN, engine::Any(int64_t{5}));
    EXPECT_EQ(agent.LobbyToGameData().credit, 777);

    w.slotAgentProxy.reset();
    w.gameBridgeProxy.reset();
    Injector::Release();  // the agent goes with its model; the bridge's hooks then reach nothing
    EXPECT_EQ(bridge->GetJWT()(), "");
}

// A variant bundle is found by a part of its name: the first the lobby handed over that holds it.
TEST_F(SlotAgentTest, AVariantBundleIsTheFirstHandedOverWhoseNameHoldsTheAskedOne) {
    LockWatcher& w = Watch();
    SlotAgentProxy& proxy = *w.slotAgentProxy;
    EXPECT_EQ(proxy.GetVariantBundle("lang"), nullptr);  // none handed over: the built-in templates
    const auto bundle = [](const char* label) {
        return engine::AssetBundle::LoadFromMemory(
            engine::BundleWriter(label).AddAsset("words", "TextAsset", "words.txt", std::string("-")).Build(), label);
    };
    // "lang" is part of two names and must give lang.eng, "spa" is found although it stands at the
    // end of its name, and "fonts" is in none of them, which gives null.
    const auto english = bundle("lang.eng"), spanish = bundle("lang.spa"), art = bundle("art");
    auto& bundles = proxy.LobbyToGameData().variantBundles;
    bundles["art"] = art;
    bundles["lang.eng"] = english;
    bundles["lang.spa"] = spanish;
    EXPECT_EQ(proxy.GetVariantBundle("lang"), english);
    EXPECT_EQ(proxy.GetVariantBundle("spa"), spanish);
    EXPECT_EQ(proxy.GetVariantBundle("fonts"), nullptr);
    for (const std::shared_ptr<engine::AssetBundle>& loaded : {english, spanish, art}) loaded->Unload(true);
}

// A variant object comes from the handed-over variant bundle, else from the scene's own template,
// and stands at the factory's place, unrotated, below it.
TEST_F(SlotAgentTest, AVariantPrefabFactoryPlacesTheBundlesObjectOrElseTheScenesTemplate) {
    LockWatcher& w = Watch();
    // Gives a prefab with one Text component holding the given words. Both bundles below ship it
    // under the same asset name, "Title", so the words are what tells which bundle a placed object
    // came from.
    const auto prefabText = [](const char* words) {
        return std::string(
                   R"({"root": {"name": "Title", "components": [{"type": "engine.Text", "fields": {"text": ")") +
               words + R"("}}]}})";
    };
    const auto spanish = engine::AssetBundle::LoadFromMemory(
        engine::BundleWriter("lang.spa")
            .AddAsset("Title", "GameObject", "Title.prefab.json", prefabText("Hola"))
            .Build(),
        "lang.spa");
    const auto builtIn = engine::AssetBundle::LoadFromMemory(
        engine::BundleWriter("game").AddAsset("Title", "GameObject", "Title.prefab.json", prefabText("Hello")).Build(),
        "game");
    const std::shared_ptr<engine::GameObject> fallback = builtIn->LoadAsset<engine::GameObject>("Title");
    ASSERT_TRUE(fallback);

    struct Case {
        bool handedOver;
        bool withFallback;
        const char* placed;  // the placed object's text, or null for nothing placed
    };
    // The four cases are every combination of bundle and template. A bundle wins even when there
    // is a template, the template serves when there is no bundle, and with neither the holder
    // stays empty.
    for (const Case c : {Case{false, true, "Hello"}, Case{true, true, "Hola"}, Case{true, false, "Hola"},
                         Case{false, false, nullptr}}) {
        SCOPED_TRACE(std::string(c.handedOver ? "bundle" : "no bundle") + (c.withFallback ? ", template" : ""));
        auto& bundles = w.slotAgentProxy->LobbyToGameData().variantBundles;
        bundles.clear();
        if (c.handedOver) bundles["lang.spa"] = spanish;
        engine::GameObject* holder = engine::GameObject::Create("Holder");
        // The factory does its work on activation, so the holder stays inactive until its place,
        // asset name and template are set. Activating it below places the object within that call;
        // no frame is run before the children are counted.
        holder->SetActive(false);
        holder->transform()->SetPosition({30, 40, 0});
        // The quarter turn tells a placed object that keeps its own zero rotation from one that
        // takes over the holder's, while its position must still be the holder's.
        holder->transform()->SetEulerAngles({0, 0, 90});
        auto* factory = holder->AddComponent<Korvane::Slot::VariantPrefabFactory>();
        factory->assetName = "Title";
        if (c.withFallback) factory->variantPrefab = engine::Ref<engine::GameObject>(fallback.get());
        holder->SetActive(true);
        if (!c.placed) {
            EXPECT_EQ(holder->transform()->childCount(), 0);
        } else {
            ASSERT_EQ(holder->transform()->childCount(), 1);
            engine::Transform* placed = holder->transform()->GetChild(0);
            EXPECT_EQ(placed->gameObject()->GetComponent<engine::Text>()->text(), c.placed);
            EXPECT_EQ(placed->position(), (engine::Vector3{30, 40, 0}));
            EXPECT_EQ(placed->eulerAngles(), (engine::Vector3{0, 0, 0}));
        }
        engine::Object::DestroyImmediate(holder);
    }
    // The map lets go of the bundle before the bundle is unloaded, so the proxy is not left with
    // an entry whose assets are gone.
    w.slotAgentProxy->LobbyToGameData().variantBundles.clear();
    for (const std::shared_ptr<engine::AssetBundle>& loaded : {spanish, builtIn}) loaded->Unload(true);
}

// Six calls give two notices. "ShopPanel" locks, "OnBuying" and the repeated "ShopPanel" are
// silent, and "NotHeld" changes nothing. Releasing "ShopPanel" once removes it although it was
// asked for twice; "OnBuying" still holds the lock, and releasing that one unlocks.
TEST_F(SlotAgentTest, SuspendKeysLockOnceAndUnlockAfterTheLastKeyOrAtOnceWhileACardIsUsed) {
    LockWatcher& w = Watch();
    SlotAgentProxy& proxy = *w.slotAgentProxy;
    proxy.OnSuspend(std::string("ShopPanel"));
    proxy.OnSuspend(std::string("OnBuying"));
    proxy.OnSuspend(std::string("ShopPanel"));  // held twice: nothing
    EXPECT_TRUE(proxy.IsSuspend());
    proxy.OnUnsuspend(std::string("NotHeld"));
    proxy.OnUnsuspend(std::string("ShopPanel"));
    EXPECT_TRUE(proxy.IsSuspend());
    proxy.OnUnsuspend(std::string("OnBuying"));
    EXPECT_FALSE(proxy.IsSuspend());
    EXPECT_EQ(w.heard, (std::vector<std::string>{"suspend", "unsuspend"}));

    w.heard.clear();
    // With a buff set, keys are still collected and the first one still gives the suspend notice,
    // but IsSuspend stays false. Releasing "A" is then enough for the unsuspend notice, although
    // "B" is still held.
    proxy.GameToLobbyData().buff = EffectBuffData{7, 2, {}};
    proxy.OnSuspend(std::string("A"));
    proxy.OnSuspend(std::string("B"));
    EXPECT_FALSE(proxy.IsSuspend()) << "a card in use keeps the game playable";
    proxy.OnUnsuspend(std::string("A"));
    EXPECT_EQ(w.heard, (std::vector<std::string>{"suspend", "unsuspend"}));
}

TEST_F(SlotAgentTest, TheLobbysSuspendNoticeIsKeptUntilReadAndTheHostsSharesOneNullKey) {
    SlotAgent& agent = OpenFromLobby();
    LockWatcher& w = Watch();
    GameBridge* bridge = GameBridge::Instance();
    // The argument is stored under the event and then broadcast. The watcher's handler takes it
    // during the broadcast, so the read further down must find nothing.
    bridge->OnLobbyToGameTrigger(Korvane::Slot::LobbyToGameEvent::ON_GAME_SUSPEND,
                                 {engine::Any(std::string("MailPanel"))});
    EXPECT_EQ(w.heard, (std::vector<std::string>{"lobby suspend", "suspend"}));
    EXPECT_FALSE(w.gameBridgeProxy->GetBufferData(Korvane::Slot::LobbyToGameEvent::ON_GAME_SUSPEND))
        << "consumed by its first reader";

    bridge->OnLobbyToGameTrigger(Korvane::Slot::LobbyToGameEvent::ON_GAME_SUSPEND, {});
    EXPECT_EQ(w.heard.back(), "lobby suspend") << "broadcast, nothing stored";
    EXPECT_FALSE(w.gameBridgeProxy->GetBufferData(Korvane::Slot::LobbyToGameEvent::ON_GAME_SUSPEND));

    // A host notice without a parameter uses a single null key, so two of them beside "MailPanel"
    // make two keys and not three. For the same reason one host unsuspend undoes both, and the
    // lock opens once "MailPanel" has gone too.
    agent.CallGameEvent("ToGame.ON_GAME_SUSPEND", {});
    agent.CallGameEvent("ToGame.ON_GAME_SUSPEND", {});
    EXPECT_EQ(w.slotAgentProxy->suspendKeys.size(), 2u);
    w.slotAgentProxy->OnUnsuspend(std::string("MailPanel"));
    agent.CallGameEvent("ToGame.ON_GAME_UNSUSPEND", {});
    EXPECT_FALSE(w.slotAgentProxy->IsSuspend());
    EXPECT_EQ(w.heard.back(), "unsuspend");
    w.slotAgentProxy.reset();
    w.gameBridgeProxy.reset();
}

// Going home releases the game while its scene still runs until the loader has unloaded it.
TEST_F(SlotAgentTest, AGameClosedWhileItsSceneIsLoadedStopsAtOnceAndKeepsItsContainerUntilTheSceneHasGone) {
    // The builder makes an empty scene. The fixture's object, which carries the binding map, is
    // then moved into it, so that the game's objects live in a loaded entry scene when the lobby
    // closes the game.
    engine::SceneManager::RegisterBuilder(SlotAgent::ENTRY_SCENE, [](engine::Scene&) {});
    engine::SceneManager::LoadScene(SlotAgent::ENTRY_SCENE, engine::LoadSceneMode::Additive);
    engine::Engine::RunFrames(1);
    engine::SceneManager::MoveGameObjectToScene(scene, engine::SceneManager::GetSceneByName(SlotAgent::ENTRY_SCENE));
    OpenFromLobby();
    LockWatcher& w = Watch();
    std::weak_ptr<SlotAgentProxy> before = w.slotAgentProxy;

    // Unlike in the first test, the entry scene is loaded, so the release only switches the
    // scene's object off and leaves the container to go with the scene.
    GameBridge::Instance()->OnRelease();
    EXPECT_FALSE(scene->activeSelf()) << "the game stops at once";
    EXPECT_FALSE(before.expired()) << "its objects' last hooks still reach their own container";
    // The proxy must still return an agent, and asking for one in this state must not bring up the
    // stand-alone agent as a fresh start would.
    SlotAgent& late = w.slotAgentProxy->SlotAgent();  // a model's call as the scene goes
    EXPECT_EQ(dynamic_cast<Korvane::Slot::SlotDummyAgent*>(&late), nullptr);
    EXPECT_FALSE(late.IsRelease);
    EXPECT_FALSE(log.Contains("Dummy slot agent setup")) << "the stand-alone agent never takes over";

    w.slotAgentProxy.reset();
    w.gameBridgeProxy.reset();
    // The unload is asynchronous and needs frames to finish. The watcher's references were dropped
    // before it, so only the container could still hold the proxy.
    engine::SceneManager::UnloadSceneAsync(SlotAgent::ENTRY_SCENE);
    engine::Engine::RunFrames(2);
    // The base teardown tests this pointer before it releases the injector, so it must not keep
    // pointing at a destroyed object.
    scene = nullptr;  // gone with its scene
    EXPECT_TRUE(before.expired()) << "the container went with the scene";
    EXPECT_FALSE(log.Contains("InjectMap not setup"));
    engine::SceneManager::UnregisterBuilder(SlotAgent::ENTRY_SCENE);
}

// Watch is not called here, because an injection would ask for a container that cannot be made
// without a map. Disposing must likewise neither ask for one nor throw.
TEST_F(SlotAgentTest, AnAgentDisposedBeforeItsSceneEverMadeAContainerMakesNone) {
    engine::Object::DestroyImmediate(scene);  // the game bundle failed: no scene, no map
    scene = nullptr;
    SlotAgent& agent = OpenFromLobby();
    bool released = false;
    agent.onRelease.Add([&] { released = true; });
    EXPECT_NO_THROW(GameBridge::Instance()->OnRelease());
    EXPECT_FALSE(log.Contains("InjectMap not setup"));
    EXPECT_FALSE(released) << "dispose clears the events without raising them";
}

// The authoring tool's record: a scene's entry is made once, with an empty asset of every kind,
// and each kind's assets are named from its own prefix.
TEST(SlotMakerRecord, ASceneEntryIsMadeOnceWithAnEmptyAssetOfEachKindNamedByItsPrefix) {
    using Korvane::Slot::SlotMaker;
    using Kind = SlotMaker::SettingType;
    SlotMaker maker;
    SlotMaker::SceneData& base = maker.GetSceneData("Base");
    const std::pair<Kind, const char*> kinds[] = {{Kind::State, "StateSettingCollection_"},
                                                  {Kind::Symbol, "SymbolSettingCollection_"},
                                                  {Kind::SymbolHit, "SymbolHitSettingCollection_"},
                                                  {Kind::LuckyWin, "LuckyWinSettingCollection_"},
                                                  {Kind::WinScrolling, "WinScrollingSetting_"}};
    for (const auto& [kind, prefix] : kinds) {
        EXPECT_NE(base.GetData(kind), nullptr) << prefix;
        EXPECT_EQ(SlotMaker::GetSettingName(kind), prefix);
    }
    EXPECT_TRUE(base.stateSetting->settings.empty());
    // Values outside the five kinds, here 5 and -1, give null and an empty name instead of another
    // kind's data.
    EXPECT_EQ(base.GetData(static_cast<Kind>(5)), nullptr);
    EXPECT_EQ(SlotMaker::GetSettingName(static_cast<Kind>(-1)), "");

    base.stateSetting->searchFilter = "Spin";
    EXPECT_EQ(&maker.GetSceneData("Base"), &base) << "the second use finds the first entry";
    EXPECT_EQ(maker.GetSceneData("Base").stateSetting->searchFilter, "Spin");
    // `base` is still in use while "Free" is added, so existing entries must keep their address
    // when the dictionary grows.
    EXPECT_NE(maker.GetSceneData("Free").stateSetting, base.stateSetting) << "each scene its own assets";
    // "Base" was asked for three times and "Free" once, which makes two entries.
    EXPECT_EQ(maker.dataDictionary.Count(), 2u);
}

}  // namespace
