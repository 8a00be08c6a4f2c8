/*
 * Builds the scene the money tests run in and records what the presentation announces. SetUp opens
 * fresh preferences, connects the bridge to a credit kept in the fixture, creates the mixer and
 * language objects, then fetches the shared proxies and sets the bet before entering base Idle.
 * Tests move the state with Enter, book a spin with PayBetAndSpin and step frames with
 * RunUntilHeard, which watches the ear for a word.
 */
#pragma once

#include "app/PlayerPrefsSetting.h"
#include "app/bridge/GameBridge.h"
#include "core/IListener.h"
#include "core/MessageListenerAttribute.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tests/TestFolders.h"
#include "slot/framework/agent/SlotAgent.h"
#include "slot/framework/autoplay/AutoPlayProxy.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/services/language/LanguageService.h"
#include "slot/framework/services/sound/MixerController.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/tests/SlotSceneFixture.h"
#include "slot/framework/tests/SoundTestSupport.h"
#include "slot/framework/winmodel/ScrollingProxy.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace slottest {

// Hears what the win presentation tells the show-win commands and the host.
struct PresentationEar {
    // Words stay in order of arrival and pile up until a test clears them.
    std::vector<std::string> heard;
    void OnScrollingStart() { heard.push_back("start"); }
    void OnScrollingEnd() { heard.push_back("end"); }
    void OnSpinDown() { heard.push_back("press"); }
    void OnRequestScrollingEnd() { heard.push_back("request end"); }
    int Count(const std::string& what) const {
        int n = 0;
        // The comparison adds 1 for each match: after start, end, press, end, the count of "end"
        // is 2.
        for (const std::string& h : heard) n += h == what;
        return n;
    }
};

// A slot scene with the lobby on the other side of the bridge (it keeps the credit the game
// reports), its mixer and texts, and the money models at bet 50 on 20 lines: a total bet of 1,000.
class MoneySceneFixture : public SlotSceneFixture {
protected:
    void SetUp() override {
        SlotSceneFixture::SetUp();
        ASSERT_TRUE(engine::PlayerPrefs::Open(engine::testing::FreshFolder("money") / "prefs.sqlite"));
        PlayerPrefsSetting::SetBGM(true);
        PlayerPrefsSetting::SetSound(true);
        GameBridge* bridge = GameBridge::Instance();
        // The first callback stores the credit the game reports and the second hands it back, so
        // lobbyCredit is both the opening balance and the record of later changes. Both are
        // registered before the bridge loads.
        bridge->RegisterGameToLobbyEvent(
            [this](Korvane::Slot::SlotGameToLobbyUpdate evt, const engine::ObjectArray& args) {
                if (evt == Korvane::Slot::SlotGameToLobbyUpdate::ON_CREDIT_CHANGE)
                    lobbyCredit = args.at(0).As<int64_t>();
            },
            [this] { return lobbyCredit; });
        bridge->RegisterGetMaxBetIdCallBack([] { return 0; });
        Korvane::Slot::SlotAgent::Install();
        bridge->SwitchSlotGameProvider();
        bridge->Load();

        mixerHost = engine::GameObject::Create("Mixer");
        // Kept inactive until its mixer and sounds are assigned; the sound service is read only
        // after activation.
        mixerHost->SetActive(false);
        auto* mixer = mixerHost->AddComponent<Korvane::MixerController>();
        mixer->mixer = GameMixer();
        auto sounds = std::make_shared<Korvane::SoundSetting>();
        for (const char* name : {"count", "countEnd", "big", "bigEnd", "start", "fanfare", "Sound_GameBet_2"})
            sounds->audioClips.push_back(Clip(name, 30));
        mixer->soundSetting = {sounds};
        mixerHost->SetActive(true);
        sound = mixer->soundService;

        languageHost = engine::GameObject::Create("Language");
        languageHost->SetActive(false);
        auto table = std::make_shared<Korvane::LanguageTable>();
        table->languageSettings = {{"TMP_SpinAgain", "Spin again"}, {"TMP_GoodLuck", "Good luck"}};
        languageHost->AddComponent<Korvane::LanguageService>()->languageTables = {{::LanguageType::ENG, {table}}};
        languageHost->SetActive(true);

        agent = Shared<Korvane::Slot::SlotAgentProxy>();
        agent->SlotAgent().onGameEventTrigger.Add(
            [this](const std::string& evt, const engine::Any&) { hostEvents.push_back(evt); });
        bus = Shared<IListener>();
        bus->AddListener(&ear);
        state = Shared<Korvane::Slot::GameStateProxy>();
        balance = Shared<Korvane::Slot::BalanceProxy>();
        spin = Shared<Korvane::Slot::SpinProxy>();
        autoPlay = Shared<Korvane::Slot::AutoPlayProxy>();
        scrolling = Shared<Korvane::Slot::ScrollingProxy>();
        // Keys are bet levels and the second argument to SetBetOptions is the chosen one. Level 1
        // is the bet of 50; one step up, level 2 gives 100 x 20 = 2,000 in total.
        engine::OrderedMap<int32_t, int32_t> options;
        options.Add(0, 10);
        options.Add(1, 50);
        options.Add(2, 100);
        balance->SetBetOptions(options, 1);
        balance->SetLineWayInfoOption({Korvane::Protocol::LineWayInfo{20, 20, "none"}});
        Enter(Korvane::Slot::GameScene::Base, Korvane::Slot::GameState::Idle);
    }
    void TearDown() override {
        // The bus holds the address of a fixture member and the agent a lambda capturing this, so
        // both have to let go before the fixture is destroyed.
        bus->RemoveListener(&ear);
        agent->SlotAgent().onGameEventTrigger.Clear();
        for (engine::GameObject* object : {languageHost, mixerHost})
            if (object) engine::Object::DestroyImmediate(object);
        SlotSceneFixture::TearDown();
        // Closed last, so the store stays open while the scene is torn down.
        engine::PlayerPrefs::Close();
    }
    void Enter(Korvane::Slot::GameScene scene, Korvane::Slot::GameState next) {
        state->curScene = scene;
        // Cleared first so that entering the state already in place, such as Idle from Idle, still
        // counts as a move from None. The scene is set before ChangeState so that whatever reacts
        // to the change finds the new one.
        state->curState = Korvane::Slot::GameState::None;
        state->nextState = next;
        state->ChangeState();
    }
    // What the idle command does at the press, and the win-balance command once the spin is in.
    void PayBetAndSpin(int64_t win) {
        // Only the bet leaves the credit here; the win is held apart until TakeWin. From 1,000,000
        // with a total bet of 1,000 and a win of 7,777, the credit becomes 999,000 and the win
        // 7,777.
        balance->SetCent(balance->Credit() - balance->TotalBet());
        spin->totalWin = win;
        balance->SetWin(win);
    }
    // Runs whole frames until `what` is heard, at most `limit` seconds; the seconds it took.
    float RunUntilHeard(const std::string& what, float limit = 30) {
        // Counting from what was already heard keeps an earlier "end" from stopping the wait, so
        // the awaited word must come after this call starts.
        const int before = ear.Count(what);
        float seconds = 0;
        // Running out of time is no failure in itself: the return value is then at or just past
        // the limit, and the caller has to check it.
        while (ear.Count(what) == before && seconds < limit) {
            engine::Engine::RunFrames(1);
            seconds += engine::Time::deltaTime();
        }
        return seconds;
    }

    engine::GameObject* mixerHost = nullptr;
    engine::GameObject* languageHost = nullptr;
    std::shared_ptr<Korvane::SoundService> sound;
    std::shared_ptr<Korvane::Slot::SlotAgentProxy> agent;
    std::shared_ptr<IListener> bus;
    std::shared_ptr<Korvane::Slot::GameStateProxy> state;
    std::shared_ptr<Korvane::Slot::BalanceProxy> balance;
    std::shared_ptr<Korvane::Slot::SpinProxy> spin;
    std::shared_ptr<Korvane::Slot::AutoPlayProxy> autoPlay;
    std::shared_ptr<Korvane::Slot::ScrollingProxy> scrolling;
    PresentationEar ear;
    int64_t lobbyCredit = 1'000'000;
    // Names of the agent's game events in the order they fired; their arguments are dropped.
    std::vector<std::string> hostEvents;
};

}  // namespace slottest
