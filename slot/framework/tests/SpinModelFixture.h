/*
 * Builds the live game scene that the spin tests run in and plays the lobby's part of the bridge
 * with recording callbacks. SetUp connects the bridge before it loads the game, adds the listener
 * and language services, then fetches the shared models and fills them with the sample title's
 * settings. A test turns a sample spin into a reply with Reply, passes it to the spin model and
 * reads the outcome from the models, from Report and from the recorded vectors. TearDown unhooks
 * the watcher and drops the models before the base fixture takes the scene down.
 */
#pragma once

#include "app/bridge/GameBridge.h"
#include "core/MessageListenerAttribute.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tests/TestFolders.h"
#include "slot/framework/agent/SlotAgent.h"
#include "slot/framework/bases/MonoListener.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/models/InitProxy.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/services/language/LanguageService.h"
#include "slot/framework/tests/SampleReplies.h"
#include "slot/framework/tests/SlotSceneFixture.h"
#include "slot/framework/winmodel/ScrollingProxy.h"

#include <memory>
#include <string>
#include <vector>

namespace slottest {

// Hears what the spin and recovery models announce, in order.
struct ModelWatcher {
    // Entries are appended and not cleared here, so a test that makes several calls compares the
    // running total.
    std::vector<std::string> heard;
    void OnSpin() { heard.push_back("spin"); }
    void OnRespin() { heard.push_back("respin"); }
    void OnRecovery() { heard.push_back("recovery"); }
};

// A game scene holding the sample title's settings from its init reply, its bets (level 2, bet 2:
// total bet 50), a language table for the recovery message, and the lobby's side recorded: the
// credit it holds, the credits the game reports and the game's events.
class SpinModelFixture : public SlotSceneFixture {
protected:
    using SpinProxy = Korvane::Slot::SpinProxy;
    using GameScene = Korvane::Slot::GameScene;
    using GameState = Korvane::Slot::GameState;

    void SetUp() override {
        SlotSceneFixture::SetUp();
        ASSERT_TRUE(engine::PlayerPrefs::Open(engine::testing::FreshFolder("spinmodel") / "prefs.sqlite"));
        GameBridge* bridge = GameBridge::Instance();
        // The first callback keeps only credit changes, taking the amount from argument 0. The
        // second reads lobbyCredit at the time of the call, so a test can change the credit after
        // SetUp.
        bridge->RegisterGameToLobbyEvent(
            [this](Korvane::Slot::SlotGameToLobbyUpdate evt, const engine::ObjectArray& args) {
                if (evt == Korvane::Slot::SlotGameToLobbyUpdate::ON_CREDIT_CHANGE)
                    reported.push_back(args.at(0).As<int64_t>());
            },
            [this] { return lobbyCredit; });
        bridge->RegisterGetMaxBetIdCallBack([] { return 7; });
        Korvane::Slot::SlotAgent::Install();
        bridge->SwitchSlotGameProvider();
        bridge->Load();
        bridge->GameProvider().onGameEventTrigger.Add(
            [this](const std::string& evt, const engine::Any&) { gameEvents.push_back(evt); });

        scene->AddComponent<Korvane::MonoListener>();
        languageHost = engine::GameObject::Create("Language");
        // The host stays inactive while the component is added and its tables are assigned, so the
        // activation below finds the texts in place.
        languageHost->SetActive(false);
        auto* language = languageHost->AddComponent<Korvane::LanguageService>();
        auto table = std::make_shared<Korvane::LanguageTable>();
        // In the finished message {0} is the title found under the game's ID, {1} the hall, {2}
        // one of the shorter texts with the total bet filled in, and {3} the win, as in "Sample at
        // Hall A: base spin of 50, won ...".
        table->languageSettings = {
            {"recovery.msg", "{0} at {1}: {2}, won {3}"},     {"recovery.msg.baseGameMsg", "base spin of {0}"},
            {"recovery.msg.freeGameMsg", "free game of {0}"}, {"recovery.msg.respinGameMsg", "respin of {0}"},
            {"recovery.msg.card_FreeSpin", "free-spin card"}, {"sample25", "Sample"}};
        language->languageTables = {{::LanguageType::ENG, {table}}};
        languageHost->SetActive(true);

        spin = Shared<SpinProxy>();
        init = Shared<Korvane::Slot::InitProxy>();
        recovery = Shared<Korvane::Slot::RecoveryProxy>();
        balance = Shared<Korvane::Slot::BalanceProxy>();
        gameState = Shared<Korvane::Slot::GameStateProxy>();
        scrolling = Shared<Korvane::Slot::ScrollingProxy>();
        Shared<IListener>()->AddListener(&watcher);

        init->gameID = "sample25";
        // The settings pass through the JSON parser just as Reply's spins do, so the models
        // receive parsed entities and not hand-built ones.
        init->entity =
            Korvane::Protocol::FromJsonText<Korvane::Protocol::InitResponseEntity>(sample::InitText(sample::Game()));
        engine::OrderedMap<int32_t, int32_t> bets;
        for (const auto& [level, bet] : sample::Game().Math().betLevels) bets.Add(level, bet);
        balance->SetBetOptions(bets, 2);
        balance->SetLineWayInfoOption(*init->entity->lineWayInfoList);
        spin->slotAgentProxy->LobbyToGameData().hallName = "Hall A";
        // Base with Prespin is the starting point in which a spin is also reported to the lobby; a
        // test that wants another path changes these two fields before it calls SetData.
        gameState->curScene = GameScene::Base;
        gameState->curState = GameState::Prespin;
    }
    void TearDown() override {
        // The watcher is a member of the fixture, so the listener must let go of its address
        // before the fixture is destroyed. The service can be absent, as when the ASSERT in SetUp
        // returned early, because TearDown still runs then.
        if (auto listener = Shared<IListener>()) listener->RemoveListener(&watcher);
        spin.reset();
        init.reset();
        recovery.reset();
        balance.reset();
        gameState.reset();
        scrolling.reset();
        if (languageHost) engine::Object::DestroyImmediate(languageHost.Get());
        SlotSceneFixture::TearDown();
        // The store stays open until the base teardown has finished with the scene.
        engine::PlayerPrefs::Close();
    }

    // Each call parses the text afresh, so changing one reply, such as giving it a buff, leaves
    // other replies from the same spin untouched.
    static std::shared_ptr<Korvane::Protocol::SpinResponseEntity> Reply(const sample::Spin& played) {
        return std::make_shared<Korvane::Protocol::SpinResponseEntity>(
            Korvane::Protocol::FromJsonText<Korvane::Protocol::SpinResponseEntity>(played.text));
    }
    ::GameToLobbyData& Report() { return spin->slotAgentProxy->GameToLobbyData(); }
    ::LobbyToGameData& Lobby() { return spin->slotAgentProxy->LobbyToGameData(); }

    std::shared_ptr<SpinProxy> spin;
    std::shared_ptr<Korvane::Slot::InitProxy> init;
    std::shared_ptr<Korvane::Slot::RecoveryProxy> recovery;
    std::shared_ptr<Korvane::Slot::BalanceProxy> balance;
    std::shared_ptr<Korvane::Slot::GameStateProxy> gameState;
    std::shared_ptr<Korvane::Slot::ScrollingProxy> scrolling;
    ModelWatcher watcher;
    engine::Ref<engine::GameObject> languageHost;
    int64_t lobbyCredit = 100'000;
    std::vector<int64_t> reported;
    std::vector<std::string> gameEvents;
};

}  // namespace slottest
