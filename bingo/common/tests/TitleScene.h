#pragma once

#include "app/LobbyGameUpdate.h"
#include "bingo/base/BingoNotice.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/base/ProtocolFields.h"
#include "bingo/common/AllCardButtonController.h"
#include "bingo/common/client/AutoPlayManager.h"
#include "bingo/common/client/BingoConsole.h"
#include "bingo/common/client/ButtonController.h"
#include "bingo/common/client/CreditController.h"
#include "bingo/common/client/FreeBallCancelController.h"
#include "bingo/common/client/HeartBufferControl.h"
#include "bingo/common/client/IdleState.h"
#include "bingo/common/client/LinkModuleController.h"
#include "bingo/common/client/MainClient.h"
#include "bingo/common/client/NonBestNumberDialogController.h"
#include "bingo/common/client/PBController.h"
#include "bingo/common/client/PlayExtraBallState.h"
#include "bingo/common/client/views/BallController.h"
#include "bingo/common/client/views/CardModuleController.h"
#include "bingo/common/client/views/DemoMovie.h"
#include "bingo/common/client/views/FrameController.h"
#include "bingo/common/client/views/HelpButtonController.h"
#include "bingo/common/client/views/MainCardController.h"
#include "bingo/common/client/views/MeshMovieApply.h"
#include "bingo/common/client/views/MessageBoardController.h"
#include "bingo/common/client/views/MoviePlayer.h"
#include "bingo/common/client/views/PatternFlashController.h"
#include "bingo/common/client/views/PatternIconController.h"
#include "bingo/common/client/views/UIUnderController.h"
#include "bingo/common/tests/ExtraBallPolicy.h"
#include "bingo/common/tests/HostFrames.h"
#include "bingo/common/tests/SceneTitle.h"
#include "bingo/host/BingoDummyServer.h"
#include "engine/anim/Animation.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleWriter.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/Application.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Transform.h"
#include "engine/present/ConsolePresenter.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Settings.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/tests/TestFolders.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

namespace bingotest {

// The bingo console's lines, each ended by a newline.
inline std::string ConsoleShown() {
    std::string text;
    for (const std::string& line : Korvane::Bingo::Client::BingoConsole::Lines()) text += line + "\n";
    return text;
}

// The extra balls on the current model's tray.
inline int32_t ExtraBallsOnTray() {
    const RIZori::PatternBingoModel* model = RIZori::PatternBingoModel::Current();
    if (!model) return 0;
    return static_cast<int32_t>(std::count_if(model->vec_cExtraBalls().begin(), model->vec_cExtraBalls().end(),
                                              [](const auto& ball) { return ball.m_iBallNumber > 0; }));
}

// A title's shipped scene over the real host on a free port, its real server dealing from a seed;
// Title names its parts as SceneTitle does.
template <class Title>
class TitleScene : public enginetest::EngineFixture {
protected:
    using GameState = Korvane::Bingo::Client::GameState;
    using PBController = Korvane::Bingo::Client::PBController;
    using Model = typename Title::Model;

    static constexpr const char* kPlay = "PBController/GUI/UI_BoardUnder/Button_Play";
    static constexpr const char* kExtraBall = "PBController/GUI/UI_BoardUnder/Button_ExtraBall";
    static constexpr const char* kEnd = "PBController/GUI/UI_BoardUnder/Button_End";
    static constexpr const char* kScene = "BingoBase";

    static std::filesystem::path Bundle() { return engine::Settings::ContentDir() / "bundles" / Title::kBundle; }

    void SetUp() override {
        EngineFixture::SetUp();
        PBController::SetMachineLock(false);
        Title::Server::Register();
        Title::Server::UseSeededSource(Title::kSeed);
        BingoDummyServer::SetListenPort(0);
        host = BingoDummyServer::instance();
        ASSERT_TRUE(BingoDummyServer::withServer([](const KorvaneServer* server) { return server != nullptr; }));
    }
    // A test may have put a scripted server in the real one's place: the real one comes back.
    void TearDown() override {
        if (PBController* controller = Controller()) engine::Object::DestroyImmediate(controller->gameObject());
        if (bundle) bundle->Unload(true);
        if (Model::HasInstance()) Model::Instance().Free();
        host->DisConnect();
        engine::Object::DestroyImmediate(host->gameObject());
        BingoDummyServer::SetRecoverRecordFile({});
        Title::Server::UseSeededSource(std::nullopt);
        Title::Server::Register();
        PBController::SetMachineLock(false);
        LobbyGameUpdate::GameSuspend() = false;
        EngineFixture::TearDown();
    }

    // The table opened with `credit`, the model connected and the scene "BingoBase" loading from
    // the bundle built from `folder`; no frame has run. A bundle without the scene fails here.
    void Load(int64_t credit, const std::filesystem::path& folder = Bundle()) {
        host->SetGame(
            Title::kGame, 1, credit, 0, 1000, [](int64_t) {}, [](int64_t) {}, [](int64_t) {});
        Model::CreateInstance(BingoDummyServer::BoundPort(), KeepAliveTicks::Manual);
        bundle = engine::AssetBundle::LoadFromMemory(engine::BundleWriter::FromFolder(folder).Build(), Title::kBundle);
        ASSERT_TRUE(bundle) << "no bundle could be built from " << folder;
        ASSERT_TRUE(engine::SceneManager::CanLoad(kScene))
            << "the bundle built from " << folder << " has no scene " << kScene;
        loading = engine::SceneManager::LoadSceneAsync(kScene);
    }
    // Loaded, and played until the scene's controller is there. A scene that cannot be built
    // fails at its first frame: the game's frames would otherwise run on to their limit, each
    // waiting for an init answer that no controller asks for.
    void Open(int64_t credit, const std::filesystem::path& folder = Bundle()) {
        ASSERT_NO_FATAL_FAILURE(Load(credit, folder));
        engine::Engine::Tick();
        ASSERT_TRUE(loading && loading->isDone()) << "the load of " << kScene << " did not complete";
        ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), kScene)
            << "the scene " << kScene << " from " << folder << " failed to load (the log says why)";
        ASSERT_TRUE(FramesUntil([&] { return Controller() != nullptr; }, 40))
            << "the scene " << kScene << " has no PBController";
    }
    // Whether the game opened and came to rest at Idle with its buttons armed.
    bool OpenAtIdle(int64_t credit) {
        Open(credit);
        return !HasFatalFailure() && FramesUntil([&] { return AtIdle(); });
    }
    // The game closed as going home closes it: the scene, its bundle and the model go.
    void Close() {
        engine::Object::DestroyImmediate(Controller()->gameObject());
        bundle->Unload(true);
        bundle.reset();
        Model::Instance().Free();
    }
    // A new host in place of the old one, as when the app starts again.
    void NewHost() {
        host->DisConnect();
        engine::Object::DestroyImmediate(host->gameObject());
        host = BingoDummyServer::instance();
    }

    static PBController* Controller() { return engine::Object::FindObjectOfType<PBController>(); }
    static GameState State() { return Controller() ? Controller()->CurrentState() : GameState::None; }
    static bool AtIdle() { return State() == GameState::Idle && Controller()->Idle()->bIsArmed(); }
    // Frames of the manual clock until the condition holds; none run while the model awaits the
    // host, which answers on its own thread.
    static bool FramesUntil(const std::function<bool()>& condition, int frames = 20000) {
        return bingotest::FramesUntil(condition, frames);
    }
    // A tap as the console gives it, which must reach something.
    static void Tap(const std::string& path) {
        std::ostringstream printed;
        engine::ConsolePresenter presenter(printed);
        presenter.Execute("tap " + path);
        EXPECT_EQ(printed.str().find("nothing took the tap"), std::string::npos) << printed.str();
        EXPECT_EQ(printed.str().find("no such object"), std::string::npos) << printed.str();
    }
    // The screen help as its scene places it under the GUI: opened, paged with its own buttons
    // through the console's taps, bounded by the English pages, and closed with its mask.
    void PagesTheScreenHelp() {
        ASSERT_TRUE(OpenAtIdle(100000));
        engine::Transform* viewTransform = Controller()->gui->transform()->Find("GameHelpView");
        ASSERT_TRUE(viewTransform) << "the GUI has no screen help";
        engine::GameObject* view = viewTransform->gameObject();
        auto* help = view->GetComponent<Korvane::Bingo::Client::HelpButtonController>();
        ASSERT_TRUE(help && help->HelpView && help->UpBarMask);
        ASSERT_EQ(help->EnglishHelp.size(), 3u);
        EXPECT_FALSE(view->activeSelf()) << "the help waits closed";
        auto page = [&] { return help->HelpView->sprite() ? help->HelpView->sprite()->name : std::string("none"); };
        view->SetActive(true);
        help->OpenGameHelpView();
        EXPECT_EQ(page(), "HelpScreen0");
        EXPECT_TRUE(help->UpBarMask->activeSelf());
        const std::string buttons = "PBController/GUI/GameHelpView/";
        Tap(buttons + "ButtonLeft");
        EXPECT_EQ(help->CurrentIndex, 0);
        for (int i = 0; i < 3; ++i) Tap(buttons + "ButtonRight");
        EXPECT_EQ(help->CurrentIndex, 2) << "the last page bounds the right arrow";
        EXPECT_EQ(page(), "HelpScreen2");
        Tap(buttons + "ButtonLeft");
        EXPECT_EQ(page(), "HelpScreen1");
        Tap(buttons + "ButtonClose");
        EXPECT_FALSE(view->activeSelf());
        EXPECT_FALSE(help->UpBarMask->activeSelf());
        EXPECT_TRUE(FramesUntil([&] { return AtIdle(); })) << "the game stays at rest behind its help";
    }
    static std::string HelpLine() {
        for (const std::string& line : Korvane::Bingo::Client::BingoConsole::Lines())
            if (line.starts_with("help:")) return line;
        return {};
    }
    // The info menu's Help entry (or `opener`, where the info button opens the help itself)
    // reaches the button controller, which shows the help pictures and tells the flow; a credit
    // change closes them again.
    void OpensTheHelpPicturesFromTheInfoMenu(
        const std::string& opener = "PBController/GUI/UI_BoardUnder/Button_Info/Root/Help") {
        ASSERT_TRUE(OpenAtIdle(100000));
        EXPECT_EQ(HelpLine(), "");
        Tap(opener);
        EXPECT_EQ(HelpLine(), "help: page 1 of 3");
        EXPECT_TRUE(Controller()->bIsOpenHelp());
        PBNotificationCenter::Instance().PostNotification(nullptr, BingoNotice::CreditChanged);
        EXPECT_TRUE(FramesUntil([] { return !Controller()->bIsOpenHelp(); }));
        EXPECT_EQ(HelpLine(), "");
        EXPECT_TRUE(AtIdle());
    }
    // As the balls are dealt the all-cards button and the help rest and Change number clicks
    // without its sound; back at rest it sounds again.
    void RestsTheAllCardsButtonAndSilencesChangeNumberWhileDealing() {
        ASSERT_TRUE(OpenAtIdle(100000));
        engine::Transform* under = Controller()->gui->transform()->Find("UI_BoardUnder");
        ASSERT_TRUE(under);
        auto* panel = under->gameObject()->template GetComponent<Korvane::Bingo::Client::ButtonController>();
        engine::Transform* number = under->Find("Button_ChangeNumber");
        auto* click = number ? number->gameObject()->template GetComponent<engine::AudioSource>() : nullptr;
        ASSERT_TRUE(panel && click);
        EXPECT_FALSE(click->mute);
        Tap(kPlay);
        ASSERT_TRUE(FramesUntil([] { return State() == GameState::DealingBall; })) << ConsoleShown();
        EXPECT_TRUE(panel->IsDimmed("Button_CardCount/BtnAllCard"));
        EXPECT_TRUE(panel->IsDimmed("Button_Info/Root/Help"));
        EXPECT_TRUE(click->mute);
        ASSERT_TRUE(FramesUntil([] { return State() != GameState::DealingBall; })) << ConsoleShown();
        if (State() == GameState::PlayExtraBall || State() == GameState::FinishDealingBall) {
            ASSERT_TRUE(FramesUntil([] { return State() == GameState::PlayExtraBall; })) << ConsoleShown();
            SettleOffer();
            Tap(kEnd);
        }
        ASSERT_TRUE(FramesUntil([] { return AtIdle(); })) << ConsoleShown();
        EXPECT_FALSE(click->mute);
    }
    // A round's start takes the won-and-possible frames down (the frame shares the GUI object with
    // the message lines), whichever layout the title shows at `cards` cards.
    void TakesTheFramesDownAsARoundStarts(int32_t cards) {
        ASSERT_TRUE(OpenAtIdle(100000));
        auto* frame = Controller()->gui->template GetComponent<Korvane::Bingo::Client::FrameController>();
        ASSERT_NE(frame, nullptr);
        frame->SwitchLayoutByCount(cards);
        const auto firstShown = [](const auto& layout) { return !layout.empty() && layout[0]->activeSelf(); };
        ASSERT_TRUE(firstShown(frame->m_ary_goWonAndPossible_20) || firstShown(frame->m_ary_goWonAndPossible_4));
        Controller()->gui->SendMessage("RoundStart", engine::SendMessageOptions::DontRequireReceiver);
        for (const auto* layout : {&frame->m_ary_goWonAndPossible_20, &frame->m_ary_goWonAndPossible_4})
            for (const auto& object : *layout) EXPECT_FALSE(object->activeSelf());
    }
    // The best-number prompt of a wild ball takes the won-and-possible frame down (the set the
    // title shows at one card) and plays the four-card prompt.
    void TakesTheFrameDownForTheBestNumberPrompt() {
        ASSERT_TRUE(OpenAtIdle(100000));
        auto* frame = Controller()->gui->template GetComponent<Korvane::Bingo::Client::FrameController>();
        ASSERT_NE(frame, nullptr);
        frame->SwitchLayoutByCount(1);
        const auto& shown =
            frame->rules.manyCardFramesAlways ? frame->m_ary_goWonAndPossible_20 : frame->m_ary_goWonAndPossible_4;
        ASSERT_TRUE(shown[0]->activeSelf());
        Controller()->gui->SendMessage("WildBall");
        EXPECT_FALSE(shown[0]->activeSelf());
        EXPECT_FALSE(shown[1]->activeSelf());
        engine::Transform* best = Controller()->gui->transform()->Find("MessageLines/BestNumber");
        ASSERT_NE(best, nullptr);
        EXPECT_TRUE(best->gameObject()->activeSelf());
        auto* clips = best->gameObject()->template GetComponent<engine::Animation>();
        ASSERT_NE(clips, nullptr);
        EXPECT_TRUE(clips->IsPlaying("BestNumber4Card"));
    }
    // The help pictures, opened from the info menu, take `held` (panel buttons under
    // "UI_BoardUnder") out of touch while the bet's increase keeps its touch, and give them back as
    // they close.
    void HoldsTheseButtonsWhileTheHelpIsUp(const std::vector<std::string>& held) {
        ASSERT_TRUE(OpenAtIdle(100000));
        auto touchable = [](const std::string& path) {
            engine::Transform* button = Controller()->gui->transform()->Find("UI_BoardUnder/" + path);
            EXPECT_TRUE(button) << path;
            auto* collider = button ? button->gameObject()->GetComponent<engine::Collider>() : nullptr;
            return collider && collider->enabled();
        };
        Tap("PBController/GUI/UI_BoardUnder/Button_Info/Root/Help");
        ASSERT_TRUE(Controller()->bIsOpenHelp());
        for (const std::string& path : held) EXPECT_FALSE(touchable(path)) << path;
        EXPECT_TRUE(touchable("Button_CardBet/BtnIncreaseBet"));
        PBNotificationCenter::Instance().PostNotification(nullptr, BingoNotice::HelpClosed);
        EXPECT_FALSE(Controller()->bIsOpenHelp());
        for (const std::string& path : held) EXPECT_TRUE(touchable(path)) << path;
    }
    // The help pictures carry their own Back, Next and Return buttons. While they are up the Play
    // button takes no touch, so no round starts behind them; their Return closes them and gives
    // Play back.
    void HoldsPlayBehindTheHelpPicturesUntilTheirReturn() {
        ASSERT_TRUE(OpenAtIdle(100000));
        const std::string play = "PBController/GUI/UI_BoardUnder/Button_Play";
        Tap("PBController/GUI/UI_BoardUnder/Button_Info/Root/Help");
        ASSERT_EQ(HelpLine(), "help: page 1 of 3");
        const std::string buttons = "PBController/GUI/HelpView/HelpButtons/";
        EXPECT_NE(
            ConsoleShown().find("help buttons: [HelpView_Back] tap " + buttons + "Button_Back | [HelpView_Next] tap " +
                                buttons + "Button_Next | [HelpView_Return] tap " + buttons + "Button_Return"),
            std::string::npos)
            << ConsoleShown();
        {
            std::ostringstream printed;
            engine::ConsolePresenter presenter(printed);
            presenter.Execute("tap " + play);
            // Nothing takes it, or (where the help takes the panel away) nothing is there.
            EXPECT_TRUE(printed.str().find("nothing took the tap") != std::string::npos ||
                        printed.str().find("no such object") != std::string::npos)
                << printed.str();
        }
        EXPECT_FALSE(FramesUntil([] { return State() != GameState::Idle; }, 300)) << "a round began behind the help";
        Tap(buttons + "Button_Next");
        EXPECT_EQ(HelpLine(), "help: page 2 of 3");
        Tap(buttons + "Button_Back");
        Tap(buttons + "Button_Back");
        EXPECT_EQ(HelpLine(), "help: page 3 of 3") << "back from the first page shows the last";
        Tap(buttons + "Button_Return");
        EXPECT_EQ(HelpLine(), "");
        EXPECT_FALSE(Controller()->bIsOpenHelp());
        EXPECT_TRUE(AtIdle());
        Tap(play);
        EXPECT_TRUE(FramesUntil([] { return State() != GameState::Idle; })) << "Play is back once the help closes";
    }
    // The help pictures page round and close with their own buttons, the game at rest behind them.
    void PagesAndClosesTheHelpPicturesWithTheirOwnButtons(
        const std::string& opener = "PBController/GUI/UI_BoardUnder/Button_Info/Root/Help") {
        ASSERT_TRUE(OpenAtIdle(100000));
        Tap(opener);
        ASSERT_EQ(HelpLine(), "help: page 1 of 3");
        const std::string buttons = "PBController/GUI/HelpView/HelpButtons/";
        Tap(buttons + "Button_Back");
        EXPECT_EQ(HelpLine(), "help: page 3 of 3") << "back from the first page shows the last";
        Tap(buttons + "Button_Next");
        Tap(buttons + "Button_Next");
        EXPECT_EQ(HelpLine(), "help: page 2 of 3") << "on from the last page shows the first";
        Tap(buttons + "Button_Return");
        EXPECT_EQ(HelpLine(), "");
        EXPECT_FALSE(Controller()->bIsOpenHelp());
        EXPECT_TRUE(AtIdle());
    }
    // The link module where the title's scene places it (a path under the controller), one hidden
    // marker per card place: a card chosen as the main card (as a small card's tap posts it)
    // lights its marker alone, a ball's ranking lights the ranked cards (a dealt ball the first
    // `dealtBallLinks` of them, an extra ball all three), and a change of the cards and the next
    // round's start clear them.
    void ExpectTheLinkMarkersToFollowTheCards(const std::string& modulePath, int32_t markers, int32_t dealtBallLinks) {
        using Korvane::Bingo::Client::LinkModuleController;
        engine::LogCapture log;
        ASSERT_TRUE(OpenAtIdle(1000000)) << ConsoleShown();
        EXPECT_FALSE(log.Contains("LinkModuleController get child fail"));
        engine::Transform* place = Controller()->transform()->Find(modulePath);
        ASSERT_TRUE(place) << "no " << modulePath << " under the controller";
        auto* links = place->gameObject()->GetComponent<LinkModuleController>();
        ASSERT_TRUE(links) << "no link module on " << modulePath;
        EXPECT_EQ(links->linkCount, markers);
        for (int32_t k = 0; k < markers; ++k) EXPECT_TRUE(place->Find("Link_" + std::to_string(k))) << k;
        EXPECT_TRUE(links->LitCards().empty());

        auto& bus = PBNotificationCenter::Instance();
        bus.PostNotification(nullptr, BingoNotice::CardSelected, std::string("2"));
        EXPECT_EQ(links->LitCards(), std::vector<int32_t>{2});
        bus.PostNotification(nullptr, BingoNotice::CardSelected, std::to_string(markers));  // past the layout
        EXPECT_EQ(links->LitCards(), std::vector<int32_t>{2});
        const auto cards = [] { return RIZori::PatternBingoModel::Current()->iCardCount(); };
        Tap("PBController/GUI/UI_BoardUnder/Button_CardCount/BtnSubCard");
        ASSERT_TRUE(FramesUntil([&] { return cards() == 3; }));
        EXPECT_TRUE(links->LitCards().empty()) << "a change of the cards clears the marks";

        bus.PostNotification(nullptr, BingoNotice::CardSelected, std::string("1"));
        EXPECT_EQ(links->LitCards(), std::vector<int32_t>{1});
        Tap(kPlay);
        ASSERT_TRUE(FramesUntil([] { return State() != GameState::Idle; }));
        EXPECT_TRUE(links->LitCards().empty()) << "the round's start clears the marks";
        ASSERT_TRUE(FramesUntil([] { return State() == GameState::PlayExtraBall || AtIdle(); })) << ConsoleShown();

        // The cards in play ranked at the last dealt ball and the first extra one, as the model
        // ranks them in the many-card layout.
        RIZori::PatternBingoModel* model = RIZori::PatternBingoModel::Current();
        model->ChooseBestPossibleCardRank(29, 31);
        const auto marked = [&](int32_t ball, int32_t count) {
            const std::array<int32_t, 3> rank = *model->QueryBestPossibleCardRank(ball);
            std::vector<int32_t> ids(rank.begin(), rank.begin() + count);
            std::sort(ids.begin(), ids.end());
            ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
            return ids;
        };
        bus.PostNotification(nullptr, BingoNotice::BallEntered, int32_t{29});
        EXPECT_EQ(links->LitCards(), marked(29, dealtBallLinks));
        EXPECT_EQ(links->CurrentCardID(), model->QueryBestPossibleCardRank(29)->front());
        bus.PostNotification(nullptr, BingoNotice::BallEntered, int32_t{30});
        EXPECT_EQ(links->LitCards(), marked(30, 3));
        EXPECT_EQ(links->LitCards().size(), 3u) << "three cards in play, three marks";
        if (State() == GameState::PlayExtraBall) {
            SettleOffer();
            Tap(kEnd);
        }
        ASSERT_TRUE(FramesUntil([] { return AtIdle(); })) << ConsoleShown();
        // The stand-by the idle state sends the GUI (on a change of bet or cards) reaches the link
        // module among its children.
        if (modulePath == "GUI/LinkModule") {
            ASSERT_FALSE(links->LitCards().empty());
            Controller()->gui->SendMessage("StandBy");
            EXPECT_TRUE(links->LitCards().empty()) << "the GUI's stand-by clears the marks";
        }
    }

    // The demo film on the GUI: with the title's video folder in the data folder, the demo state
    // (entered as the idle time enters it) shows a video on the movie plane before the film
    // camera, the plane's mesh binder keeping the film's picture on the plane's own material, and
    // a video played to its end brings the game back to Idle and its own camera.
    void ExpectTheDemoStateToPlayAFilmToItsEnd() {
        using Korvane::Bingo::Client::DemoMovie;
        struct VideoFolder {
            std::filesystem::path data = engine::testing::FreshFolder("demo-film");
            VideoFolder() {
                std::filesystem::create_directories(data / "Video");
                std::ofstream(data / "Video" / "VideoConfig.xml")
                    << "<Config><PlayVideoType>Sequence</PlayVideoType><Video>a.mp4</Video><Video>b.mp4</Video>"
                       "</Config>";
                std::ofstream(data / "Video" / "a.mp4") << "a";
                std::ofstream(data / "Video" / "b.mp4") << "b";
                engine::Application::SetPersistentDataPath(data.string());
            }
            ~VideoFolder() {
                engine::Application::SetPersistentDataPath("");
                std::error_code ignored;
                std::filesystem::remove_all(data, ignored);
            }
        } folder;
        ASSERT_TRUE(OpenAtIdle(1000)) << ConsoleShown();
        auto* film = Controller()->gui->template GetComponent<DemoMovie>();
        ASSERT_TRUE(film && film->filmCamera && film->moviePlane) << "the GUI carries no demo film";
        ASSERT_EQ(film->m_vec_demoVideoDatas.size(), 2u);
        auto* plane = film->moviePlane->template GetComponent<engine::Renderer>();
        auto* binder = film->moviePlane->template GetComponent<Korvane::Bingo::Client::MeshMovieApply>();
        ASSERT_TRUE(plane && binder) << "the movie plane carries its renderer and its mesh binder";
        EXPECT_TRUE(binder->_allMaterials);
        const std::shared_ptr<engine::Material> shared = plane->sharedMaterial();
        ASSERT_TRUE(shared);

        Controller()->Machine()->ChangeCurrentStateTo(GameState::Demo);
        EXPECT_TRUE(film->m_bCallExitDemo);
        EXPECT_EQ(film->m_iPlayVideoIndex, 1) << "in sequence the first demo shows the second video";
        EXPECT_TRUE(film->filmCamera->enabled());
        EXPECT_TRUE(plane->enabled());
        Korvane::Bingo::Client::MoviePlayer* player = film->m_CurrentMoviePlayer.Get();
        ASSERT_TRUE(player && player->DurationSeconds() > 0);
        // The binder follows the film on the plane's own material; the material other objects
        // share keeps no film picture.
        EXPECT_EQ(binder->_moviePlayer.Get(), player);
        ASSERT_TRUE(player->OutputTexture());
        ASSERT_NE(plane->sharedMaterial(), shared);
        EXPECT_EQ(plane->sharedMaterial()->mainTexture(), player->OutputTexture());
        EXPECT_FALSE(shared->mainTexture());
        plane->sharedMaterial()->SetMainTexture(nullptr);
        engine::Engine::RunFrames(1);
        EXPECT_EQ(plane->sharedMaterial()->mainTexture(), player->OutputTexture()) << "put back every frame";
        // Demo videos loop; one told to stop looping plays to its end.
        player->SetVideoLoop(false);
        engine::Engine::RunFor(player->DurationSeconds());
        ASSERT_TRUE(FramesUntil([] { return AtIdle(); }, 40)) << ConsoleShown();
        EXPECT_FALSE(film->filmCamera->enabled());
        EXPECT_FALSE(plane->enabled());
        EXPECT_FALSE(binder->_moviePlayer) << "the binder lets the film go";
        EXPECT_FALSE(plane->sharedMaterial()->mainTexture());
        EXPECT_FALSE(shared->mainTexture());
    }

    // Before its first frame the controller makes sure a "Client" exists: the first game scene
    // makes one holding a MainClient that finds the controller and outlives the scene; the game
    // opened again finds it, makes no second, and the client finds the new controller.
    void ExpectOneClientToOutliveTheGamesScenes() {
        using Korvane::Bingo::Client::MainClient;
        EXPECT_EQ(engine::GameObject::Find("Client"), nullptr);
        ASSERT_TRUE(OpenAtIdle(1000)) << ConsoleShown();
        engine::Ref<engine::GameObject> client = engine::GameObject::Find("Client");
        ASSERT_TRUE(client);
        EXPECT_EQ(Controller()->client.Get(), client.Get());
        auto* endpoint = client->template GetComponent<MainClient>();
        ASSERT_TRUE(endpoint);
        EXPECT_EQ(endpoint->gameController.Get(), Controller()->gameObject());
        Close();
        ASSERT_TRUE(client) << "the client outlives the game's scene";
        ASSERT_TRUE(OpenAtIdle(1000)) << ConsoleShown();
        EXPECT_EQ(engine::Object::FindObjectsOfType<MainClient>().size(), 1u);
        EXPECT_EQ(Controller()->client.Get(), client.Get());
        EXPECT_EQ(endpoint->gameController.Get(), Controller()->gameObject());
    }

    static void PressKey(engine::KeyCode key) {
        engine::Input::InjectKey(key, true);
        engine::Engine::Tick();
        engine::Input::InjectKey(key, false);
        engine::Engine::Tick();
    }
    // The extra-ball phase takes the buttons once its offer has shown (three seconds of 0.25 s frames).
    static void SettleOffer() {
        for (int i = 0; i < 12; ++i) engine::Engine::Tick();
    }
    static Korvane::Bingo::Client::CreditController* Meters() {
        engine::GameObject* gui = Controller() ? Controller()->gui.Get() : nullptr;
        return gui ? gui->GetComponent<Korvane::Bingo::Client::CreditController>() : nullptr;
    }
    // The credit meter's credit, -1 without a meter.
    static int64_t MeterCredit() {
        const auto* meters = Meters();
        return meters ? static_cast<int64_t>(meters->_credit) : -1;
    }

    // Auto play started from the scene's own menu: its second round count, extra balls by `type`.
    static void StartAutoPlay(Korvane::Bingo::Client::AutoPlayManager::ExtraBallType type) {
        using Korvane::Bingo::Client::AutoPlayManager;
        AutoPlayManager* menu = AutoPlayManager::Instance();
        ASSERT_NE(menu, nullptr);
        menu->OpenMenu();
        ASSERT_GE(menu->AutoRoundtoggle.size(), 2u);
        for (size_t k = 0; k < menu->AutoRoundtoggle.size(); ++k)
            menu->AutoRoundtoggle[k]->SetIsOnWithoutNotify(k == 1);
        const auto choice = static_cast<size_t>(type);
        for (size_t k = 0; k < menu->ExtraBallTypetoggle.size(); ++k)
            menu->ExtraBallTypetoggle[k]->SetIsOnWithoutNotify(k == choice);
        menu->AutoProcessStart();
        EXPECT_EQ(AutoPlayManager::CurrentExtraType(), type);
    }
    // The first extra-ball phase under auto play: whether the policy bought (`bought` counts the
    // balls) and whether it ended the phase; auto play is still on.
    static void ExpectFirstPhaseFollows(const ExtraBallPolicy& policy, const std::function<int32_t()>& bought,
                                        const std::function<std::string()>& shown = ConsoleShown) {
        ASSERT_TRUE(FramesUntil([&] { return State() == GameState::PlayExtraBall; })) << shown();
        // Four seconds of the phase: time for the first automatic step and its answer.
        bool left = false;
        for (int i = 0; i < 16; ++i) {
            engine::Engine::Tick();
            left = left || State() != GameState::PlayExtraBall;
        }
        // Up to a minute more of the phase for a bought ball (the answer's wait does not count).
        FramesUntil([&] { return bought() > 0 || State() != GameState::PlayExtraBall; }, 240);
        EXPECT_EQ(bought() > 0, policy.buys) << shown();
        EXPECT_EQ(left || State() != GameState::PlayExtraBall, policy.ends) << shown();
        const auto* menu = Korvane::Bingo::Client::AutoPlayManager::Instance();
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->AutoState());
    }

    // Plays rounds from Idle, refusing their offers, up to one in its extra-ball phase, taking
    // taps, with a win on its dealt balls; false when none of `rounds` is one. `before` is the
    // host's credit as that round started.
    bool PlayToAWinningOffer(int64_t& before, int rounds = 20) {
        for (int round = 0; round < rounds; ++round) {
            before = host->TotalCredit();
            Tap(kPlay);
            if (!FramesUntil([&] { return State() != GameState::Idle; })) return false;
            if (!FramesUntil([&] { return State() == GameState::PlayExtraBall || AtIdle(); })) return false;
            if (State() != GameState::PlayExtraBall) continue;
            SettleOffer();
            if (RIZori::PatternBingoModel::Current()->iAllWon() > 0) return true;
            Tap(kEnd);
            if (!FramesUntil([&] { return AtIdle(); })) return false;
        }
        return false;
    }
    // A round with a win left for home in its extra-ball phase and the game opened again, as the
    // lobby does it: going home hands the lobby the host's untaken win, the game opens again on
    // the lobby's credit and restores the round, and End pays its win once, on the host's, the
    // model's and the meter's credit alike.
    void ExpectARoundLeftForHomePaysOnce(int64_t credit, const std::function<std::string()>& shown = ConsoleShown) {
        ASSERT_TRUE(OpenAtIdle(credit)) << shown();
        int64_t before = 0;
        ASSERT_TRUE(PlayToAWinningOffer(before)) << "no round won and offered a ball\n" << shown();
        const int64_t cost = before - host->TotalCredit();
        const int64_t won = RIZori::PatternBingoModel::Current()->iAllWon();

        const int64_t handed = host->GetAllWinMoney();
        host->ClearGameWinMoney();
        EXPECT_EQ(handed, 0) << "the round kept to be restored keeps its win";
        Close();
        Open(host->TotalCredit() + handed);
        ASSERT_TRUE(FramesUntil([&] { return State() == GameState::PlayExtraBall; })) << shown();
        SettleOffer();
        EXPECT_EQ(RIZori::PatternBingoModel::Current()->iAllWon(), won) << shown();
        Tap(kEnd);
        ASSERT_TRUE(FramesUntil([&] { return AtIdle(); })) << shown();

        const int64_t paid = before - cost + won;
        // The lobby's credit, which the game opened on, holds what going home handed it.
        EXPECT_EQ(host->TotalCredit(), paid) << "the win counted once";
        EXPECT_EQ(host->GetAllWinMoney(), 0) << "nothing left for the lobby";
        EXPECT_EQ(static_cast<int64_t>(RIZori::PatternBingoModel::Current()->Money()), host->TotalCredit());
        EXPECT_EQ(MeterCredit(), host->TotalCredit());
    }

    static Korvane::Bingo::Client::FreeBallCancelController* FreeBallQuestion() {
        engine::GameObject* dialog = engine::GameObject::Find("PBController/GUI/Dialog/FreeBallCancelDialog");
        return dialog ? dialog->GetComponent<Korvane::Bingo::Client::FreeBallCancelController>() : nullptr;
    }
    static bool FreeBallQuestionShown() { return FreeBallQuestion() && FreeBallQuestion()->isActiveAndEnabled(); }
    static bool BallTrayBlocked() {
        engine::GameObject* balls = engine::GameObject::Find("PBController/BallSet");
        const auto* tray = balls ? balls->GetComponent<Korvane::Bingo::Client::BallController>() : nullptr;
        return tray && tray->ExtraBallBlockerEnabled();
    }
    // Until the extra-ball phase takes the buttons again after a purchase, or is left.
    static bool OfferSettled() {
        return FramesUntil([] {
            const auto* phase = dynamic_cast<Korvane::Bingo::Client::PlayExtraBallState*>(
                Controller()->StateOf(GameState::PlayExtraBall));
            return State() != GameState::PlayExtraBall ||
                   (phase && phase->TakesButton(Korvane::Bingo::Client::ButtonMessage::CancelExtraBall));
        });
    }
    // Plays rounds from Idle, buying every extra ball that costs credit (a wild ball takes its best
    // number), up to a phase whose next ball is free; false when none of `rounds` comes to one.
    static bool PlayToAFreeOffer(int rounds = 20) {
        auto& model = *RIZori::PatternBingoModel::Current();
        for (int round = 0; round < rounds; ++round) {
            Tap(kPlay);
            if (!FramesUntil([] { return State() != GameState::Idle; })) return false;
            if (!FramesUntil([] { return State() == GameState::PlayExtraBall || AtIdle(); })) return false;
            if (State() == GameState::PlayExtraBall && !OfferSettled()) return false;
            while (State() == GameState::PlayExtraBall && model.bCanPlayExtraBall()) {
                if (model.iNextExtraBallCredit() == 0) return true;
                const int32_t bought = model.iCurrentExtraBallIdx();
                Tap(kExtraBall);
                if (!FramesUntil([&] { return model.iCurrentExtraBallIdx() > bought || model.bTriggerWildBall(); }))
                    return false;
                if (model.bTriggerWildBall()) {
                    PBNotificationCenter::Instance().PostNotification(
                        nullptr, BingoNotice::SetWildBall,
                        std::to_string(std::max(model.iWildBestPossibleCardID(), 0)) + "_" +
                            std::to_string(model.iPossibleCandidate()));
                    if (!FramesUntil([] { return State() == GameState::PlayExtraBall || AtIdle(); })) return false;
                }
                if (!OfferSettled()) return false;
            }
            if (State() == GameState::PlayExtraBall) Tap(kEnd);
            if (!FramesUntil([] { return AtIdle(); })) return false;
        }
        return false;
    }
    // Whether the lower panel's button at `path` has its collider on (a hidden one takes a touch
    // once it shows).
    static bool PanelColliderOn(const std::string& path) {
        engine::Transform* button = Controller()->gui->transform()->Find("UI_BoardUnder/" + path);
        auto* collider = button ? button->gameObject()->GetComponent<engine::Collider>() : nullptr;
        return collider && collider->enabled();
    }
    // The card module's decoration shows in the four-card layout and goes with the small cards'.
    void ExpectTheDecorationsToShowInTheFourCardLayoutOnly(int32_t manyCards) {
        ASSERT_TRUE(OpenAtIdle(1000000));
        auto* module = engine::Object::FindObjectOfType<Korvane::Bingo::Client::CardModuleController>();
        ASSERT_NE(module, nullptr);
        engine::GameObject* decorations = module->decorations.Get();
        ASSERT_NE(decorations, nullptr);
        EXPECT_TRUE(decorations->activeSelf()) << "four cards at the start";
        module->SwitchLayout(manyCards);
        EXPECT_FALSE(decorations->activeSelf());
        module->SwitchLayout(4);
        EXPECT_TRUE(decorations->activeSelf());
    }
    // The message board's backdrop stands behind a shown message, timed or not, stays through a
    // Hide and goes when the board idles.
    void ExpectTheMessageBoardsBackdropToStandWithAMessage() {
        Open(100000);
        auto* board = engine::Object::FindObjectOfType<Korvane::Bingo::Client::MessageBoardController>();
        ASSERT_NE(board, nullptr);
        engine::GameObject* backdrop = board->OriginLockBackground.Get();
        ASSERT_NE(backdrop, nullptr);
        EXPECT_FALSE(backdrop->activeSelf());
        board->Show("Event", "Jackpot soon", 1.0f);
        EXPECT_TRUE(backdrop->activeSelf());
        board->Hide();
        EXPECT_TRUE(backdrop->activeSelf());
        board->Show("Event", "Jackpot soon", 1.0f);
        int32_t idled = 0;
        board->OnIdleEvent.Add(engine::Delegate<void()>([&idled] { ++idled; }));
        ASSERT_TRUE(FramesUntil([&] { return idled > 0; }, 200));
        EXPECT_FALSE(backdrop->activeSelf());
    }
    // The lower bar greys the denomination button as it takes it away on leaving `takenAt`, and
    // lights it again in Idle; the button draws with a material of its own, so the grey stays on it.
    void ExpectTheDenomButtonToGreyWhileTakenAway(GameState takenAt) {
        ASSERT_TRUE(OpenAtIdle(1000000));
        engine::GameObject* button = engine::GameObject::Find("PBController/GUI/UI_BoardUnder/Button_Denom/Denom");
        ASSERT_NE(button, nullptr);
        auto* renderer = button->GetComponent<engine::Renderer>();
        ASSERT_TRUE(renderer && renderer->sharedMaterial());
        const std::shared_ptr<engine::Material> material = renderer->sharedMaterial();
        for (engine::Renderer* other : engine::Object::FindObjectsOfType<engine::Renderer>(true)) {
            if (other == renderer) continue;
            EXPECT_NE(other->sharedMaterial(), material) << other->gameObject()->name() << " shares it";
        }
        auto* bar = engine::Object::FindObjectOfType<Korvane::Bingo::Client::UIUnderController>();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(material->color(), engine::Color::white()) << "lit in Idle";
        bar->StateExit(takenAt);
        EXPECT_EQ(material->color(), engine::Color(0.5f, 0.5f, 0.5f, 1)) << "taken away";
        EXPECT_FALSE(PanelColliderOn("Button_Denom/Denom"));
        bar->StateEnter(GameState::Idle);
        EXPECT_EQ(material->color(), engine::Color::white()) << "back in Idle";
        EXPECT_TRUE(PanelColliderOn("Button_Denom/Denom"));
    }
    // At a free offer, End asks first: the question holds the phase and the ball tray (frames
    // pass, nothing is paid) and takes `held` (lower-panel buttons) out of touch, No goes back to
    // the offer with them in touch again, and the change-number key's question answered Yes ends
    // the round without the free ball, paying the round's win once. Where the key has the Play
    // key's rule (`keyEnds` false) it does nothing with no menu open, and End asks again.
    void ExpectTheFreeBallQuestion(const std::function<std::string()>& shown, const std::vector<std::string>& held,
                                   bool keyEnds = true) {
        auto& model = *RIZori::PatternBingoModel::Current();
        ASSERT_TRUE(PlayToAFreeOffer()) << "no round came to a free extra ball\n" << shown();
        const int64_t credit = host->TotalCredit();
        const int32_t bought = model.iCurrentExtraBallIdx();
        const int64_t won = model.iAllWon();
        ASSERT_NE(FreeBallQuestion(), nullptr) << "the scene holds the question";
        EXPECT_FALSE(FreeBallQuestionShown());

        Tap(kEnd);
        for (int i = 0; i < 40; ++i) engine::Engine::Tick();
        EXPECT_EQ(State(), GameState::PlayExtraBall) << shown();
        EXPECT_TRUE(FreeBallQuestionShown()) << shown();
        EXPECT_TRUE(BallTrayBlocked());
        EXPECT_NE(shown().find("dialog: FreeBallCancelDialog: The next extra ball is free. Give it up? | [Yes] tap "
                               "PBController/GUI/Dialog/FreeBallCancelDialog/Yes | [No] tap "
                               "PBController/GUI/Dialog/FreeBallCancelDialog/No"),
                  std::string::npos)
            << shown();
        EXPECT_EQ(shown().find("[CancelExtraBall]"), std::string::npos) << "the question takes the taps\n" << shown();
        EXPECT_EQ(host->TotalCredit(), credit);
        for (const std::string& button : held) EXPECT_FALSE(PanelColliderOn(button)) << button << " under the question";

        Tap("PBController/GUI/Dialog/FreeBallCancelDialog/No");
        for (int i = 0; i < 8; ++i) engine::Engine::Tick();
        EXPECT_EQ(State(), GameState::PlayExtraBall) << shown();
        EXPECT_FALSE(FreeBallQuestionShown());
        EXPECT_FALSE(BallTrayBlocked());
        for (const std::string& button : held) EXPECT_TRUE(PanelColliderOn(button)) << button << " after No";
        EXPECT_EQ(model.iNextExtraBallCredit(), 0) << "the free ball is still on offer";
        EXPECT_NE(shown().find("extra ball offered: 0 credits (free)"), std::string::npos) << shown();
        EXPECT_NE(shown().find("[CancelExtraBall] tap " + std::string(kEnd)), std::string::npos) << shown();

        // The cabinet's change-number key ends the phase as End does, and asks as End does.
        PressKey(engine::Input::ButtonKeys("ChangeNumber").front());
        if (!keyEnds) {
            for (int i = 0; i < 8; ++i) engine::Engine::Tick();
            EXPECT_FALSE(FreeBallQuestionShown()) << "the key alone asks nothing\n" << shown();
            EXPECT_EQ(State(), GameState::PlayExtraBall) << shown();
            Tap(kEnd);
        }
        ASSERT_TRUE(FramesUntil([] { return FreeBallQuestionShown(); })) << shown();
        Tap("PBController/GUI/Dialog/FreeBallCancelDialog/Yes");
        ASSERT_TRUE(FramesUntil([] { return AtIdle(); })) << shown();
        EXPECT_FALSE(FreeBallQuestionShown());
        EXPECT_EQ(model.iCurrentExtraBallIdx(), bought) << "the free ball was given up, not bought";
        EXPECT_EQ(host->TotalCredit(), credit + won) << "the round paid its win once";
        EXPECT_EQ(MeterCredit(), host->TotalCredit());
    }
    // Auto play that buys no extra ball comes to the question at a free offer and leaves the answer
    // to the player: the phase, auto play and the question stay; Yes ends the round and auto play
    // goes on with the next.
    void ExpectAutoPlayToLeaveTheFreeBallToThePlayer(const std::function<std::string()>& shown = ConsoleShown) {
        using Korvane::Bingo::Client::AutoPlayManager;
        auto& model = *RIZori::PatternBingoModel::Current();
        ASSERT_NO_FATAL_FAILURE(StartAutoPlay(AutoPlayManager::ExtraBallType::BuyNone));
        ASSERT_TRUE(FramesUntil([&] { return FreeBallQuestionShown(); })) << shown();
        EXPECT_EQ(model.iNextExtraBallCredit(), 0);
        const int32_t left = AutoPlayManager::Instance()->LeftRounds();
        for (int i = 0; i < 40; ++i) engine::Engine::Tick();
        EXPECT_EQ(State(), GameState::PlayExtraBall) << shown();
        EXPECT_TRUE(FreeBallQuestionShown()) << shown();
        EXPECT_TRUE(AutoPlayManager::Instance()->AutoState());
        Tap("PBController/GUI/Dialog/FreeBallCancelDialog/Yes");
        ASSERT_TRUE(FramesUntil([&] { return AutoPlayManager::Instance()->LeftRounds() < left; })) << shown();
        EXPECT_TRUE(AutoPlayManager::Instance()->AutoState());
    }

    // The base music plays while the game rests, rising to full a second after the rest begins,
    // and fades out and stops once a round starts; the large cards take touches only at rest.
    void ExpectTheBaseMusicAndCardTouchesToFollowTheRest(const std::function<std::string()>& shown = ConsoleShown) {
        ASSERT_TRUE(OpenAtIdle(1000000)) << shown();
        engine::AudioSource* music = Controller()->GameBgmAudio.Get();
        ASSERT_NE(music, nullptr);
        const auto touchable = [] {
            int on = 0, cards = 0;
            for (auto* card :
                 Controller()->CardModule->template GetComponentsInChildren<Korvane::Bingo::Client::MainCardController>(
                     true)) {
                if (card->gameObject()->name().find("Card_L") == std::string::npos) continue;
                ++cards;
                if (const auto* collider = card->template GetComponent<engine::Collider>();
                    collider && collider->enabled())
                    ++on;
            }
            return cards == 0 ? -1 : on == cards ? 1 : on == 0 ? 0 : 2;
        };
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            EXPECT_TRUE(music->isPlaying());
            ASSERT_TRUE(FramesUntil([&] { return music->volume() >= 1; }, 40)) << music->volume();
            EXPECT_EQ(touchable(), 1) << "every large card takes touches at rest";

            Tap(kPlay);
            ASSERT_TRUE(FramesUntil([] { return State() != GameState::Idle; })) << shown();
            EXPECT_EQ(touchable(), 0) << "no large card takes touches in a round";
            ASSERT_TRUE(FramesUntil([&] { return !music->isPlaying(); }, 40)) << "the music stops after its fade";
            EXPECT_EQ(music->volume(), 0);
            ASSERT_TRUE(FramesUntil([] { return State() == GameState::PlayExtraBall || AtIdle(); })) << shown();
            if (State() == GameState::PlayExtraBall) {
                EXPECT_FALSE(music->isPlaying()) << "no music while the extra balls are offered";
                SettleOffer();
                Tap(kEnd);
            }
            ASSERT_TRUE(FramesUntil([] { return AtIdle(); })) << shown();
        }
    }

    // The heart gauge sits on the GUI, shown only where the game server plays the gauge jackpot
    // (the local host does not); shown, it fills with the model's gauge and tints at its level.
    void ExpectTheHeartGaugeToFollowTheGaugeJackpot(const std::function<std::string()>& shown = ConsoleShown) {
        using Korvane::Bingo::Client::HeartBufferControl;
        ASSERT_TRUE(OpenAtIdle(1000000)) << shown();
        engine::GameObject* heart = Controller()->m_HeartBuffer.Get();
        ASSERT_NE(heart, nullptr);
        auto* gauge = heart->GetComponent<HeartBufferControl>();
        ASSERT_NE(gauge, nullptr);
        EXPECT_EQ(heart->transform()->parent(), Controller()->gui->transform());
        EXPECT_FALSE(RIZori::PatternBingoModel::Current()->bIsUseZorbaneJackpot());
        EXPECT_FALSE(heart->activeSelf()) << "no gauge jackpot, no heart";
        heart->SetActive(true);
        ASSERT_TRUE(FramesUntil([&] { return gauge->m_HeartFullMaterial != nullptr; }, 4));
        EXPECT_TRUE(gauge->m_HeartFullMaterial->name.starts_with("HeartFull")) << "the heart's own material";
        gauge->SetChangeHeartColorLimit(50);
        for (int i = 0; i < 12; ++i) engine::Engine::Tick();
        const auto gaugeValue = static_cast<float>(RIZori::PatternBingoModel::Current()->dCurrentGageTable());
        EXPECT_FLOAT_EQ(gauge->CurrentBufferValue(), gaugeValue);
        EXPECT_EQ(gauge->m_BufferText->text(), std::to_string(static_cast<int32_t>(gaugeValue)) + "%");
        EXPECT_EQ(gauge->m_HeartFullMaterial->GetColor("_MainColor").g, gaugeValue >= 50 ? 1 : 0);
    }

    // The all-cards button: hidden with every card in play, shown (its clip playing the first time
    // only) with fewer, hidden when a game starts and until the count next changes; a tap on it
    // puts `allCards` cards in play.
    void ExpectTheAllCardsButtonToFollowTheCardCount(int32_t allCards,
                                                     const std::function<std::string()>& shown = ConsoleShown) {
        static constexpr const char* kAll = "PBController/GUI/UI_BoardUnder/Button_CardCount/BtnAllCard";
        static constexpr const char* kSub = "PBController/GUI/UI_BoardUnder/Button_CardCount/BtnSubCard";
        ASSERT_TRUE(OpenAtIdle(1000000)) << shown();
        engine::GameObject* object = engine::GameObject::Find(kAll);
        ASSERT_NE(object, nullptr);
        auto* all = object->GetComponent<Korvane::Bingo::Common::AllCardButtonController>();
        ASSERT_NE(all, nullptr);
        auto* clip = object->GetComponent<engine::Animation>();
        ASSERT_NE(clip, nullptr);
        const auto listed = [&] { return shown().find(std::string("[AllCard] tap ") + kAll) != std::string::npos; };
        const auto cards = [] { return RIZori::PatternBingoModel::Current()->iCardCount(); };
        EXPECT_EQ(cards(), 4);
        EXPECT_FALSE(all->IsShown());
        EXPECT_FALSE(listed()) << shown();

        Tap(kSub);
        ASSERT_TRUE(FramesUntil([&] { return cards() == 3; })) << shown();
        EXPECT_TRUE(all->IsShown());
        EXPECT_TRUE(listed()) << shown();
        EXPECT_TRUE(clip->IsPlaying("AllCardShow")) << "the first show plays its clip";
        for (int i = 0; i < 8; ++i) engine::Engine::Tick();

        ASSERT_NO_FATAL_FAILURE(ExpectARoundToHideTheAllCardsButton(*all, shown));

        Tap(kSub);
        ASSERT_TRUE(FramesUntil([&] { return cards() == 2; })) << shown();
        EXPECT_TRUE(all->IsShown());
        EXPECT_FALSE(clip->IsPlaying("AllCardShow")) << "shown again without its clip";

        // The title's all-cards request: every card, or (the bingo Fennick's) one card.
        Tap(kAll);
        ASSERT_TRUE(FramesUntil([&] { return cards() == allCards; })) << shown();
        EXPECT_EQ(all->IsShown(), allCards != 4);
        while (cards() < 4) {
            const int32_t before = cards();
            Tap("PBController/GUI/UI_BoardUnder/Button_CardCount/BtnAddCard");
            ASSERT_TRUE(FramesUntil([&] { return cards() == before + 1; })) << shown();
        }
        EXPECT_FALSE(all->IsShown());
        EXPECT_FALSE(listed()) << shown();
        Tap(kSub);
        ASSERT_TRUE(FramesUntil([&] { return cards() == 3; })) << shown();
        EXPECT_TRUE(clip->IsPlaying("AllCardShow")) << "after a full count the clip plays again";
    }

    // The pattern flash steps through its patterns on the scene's clip; a pattern the panel lights
    // in a round is marked won, shown as won when the picture comes to it, and the next round's
    // stand-by clears the marks.
    void ExpectThePatternFlashToMarkTheLitPatterns(const std::function<std::string()>& shown = ConsoleShown) {
        using Korvane::Bingo::Client::PatternFlashController;
        using Korvane::Bingo::Client::PatternIconController;
        ASSERT_TRUE(OpenAtIdle(1000000)) << shown();
        auto* flash = engine::Object::FindObjectOfType<PatternFlashController>();
        auto* panel = engine::Object::FindObjectOfType<PatternIconController>();
        ASSERT_NE(flash, nullptr);
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(flash->m_iTotalPattern, 3);
        const int32_t at = flash->m_iPatternIdx;
        for (int i = 0; i < 8; ++i) engine::Engine::Tick();  // two seconds of 0.25 s frames
        EXPECT_EQ(flash->m_iPatternIdx, (at + 1) % 3) << "one step a cycle of the clip";
        const auto litOfFlash = [&] {
            for (int32_t id : flash->m_ary_iCorrespondPatternID)
                if (panel->IsLit(id)) return id;
            return -1;
        };
        int32_t lit = -1;
        for (int round = 0; round < 30 && lit < 0; ++round) {
            Tap(kPlay);
            ASSERT_TRUE(FramesUntil([] { return State() != GameState::Idle; })) << shown();
            ASSERT_TRUE(FramesUntil([] { return State() == GameState::PlayExtraBall || AtIdle(); })) << shown();
            lit = litOfFlash();
            if (State() == GameState::PlayExtraBall) {
                SettleOffer();
                lit = litOfFlash();
                if (lit >= 0) break;
                Tap(kEnd);
                if (FreeBallQuestionShown()) Tap("PBController/GUI/Dialog/FreeBallCancelDialog/Yes");
                ASSERT_TRUE(FramesUntil([] { return AtIdle(); })) << shown();
            }
        }
        ASSERT_GE(lit, 0) << "no round lit a pattern of the flash\n" << shown();
        for (size_t k = 0; k < flash->m_ary_iCorrespondPatternID.size(); ++k)
            EXPECT_EQ(flash->m_ary_bIsTriggerWin[k], panel->IsLit(flash->m_ary_iCorrespondPatternID[k])) << k;
        ASSERT_TRUE(FramesUntil([&] { return flash->CurrentPatternID() == lit; }, 40));
        EXPECT_NE(shown().find("pattern flash: "), std::string::npos);
        EXPECT_NE(shown().find(", won\n"), std::string::npos) << shown();
        EXPECT_EQ(flash->m_clsBackLight->sprite()->name,
                  flash->m_iPatternSprite + std::to_string(flash->m_iPatternIdx + 1) + "_Win");
        EXPECT_EQ(flash->m_clsSprite->sprite()->name,
                  flash->m_iPatternSprite + std::to_string(flash->m_iPatternIdx + 1));
        // The next round's stand-by clears the marks.
        if (State() == GameState::PlayExtraBall) {
            Tap(kEnd);
            if (FreeBallQuestionShown()) Tap("PBController/GUI/Dialog/FreeBallCancelDialog/Yes");
        }
        ASSERT_TRUE(FramesUntil([] { return AtIdle(); })) << shown();
        Tap(kPlay);
        ASSERT_TRUE(FramesUntil([] { return State() == GameState::DealingBall; })) << shown();
        for (size_t k = 0; k < flash->m_ary_bIsTriggerWin.size(); ++k)
            EXPECT_EQ(flash->m_ary_bIsTriggerWin[k], panel->IsLit(flash->m_ary_iCorrespondPatternID[k])) << k;
    }

    // The wild-ball question closes when a wild ball is placed and asks again at the next one:
    // its controller is switched off, never its object, so its buttons stay there to be tapped.
    void ExpectTheNonBestNumberQuestionToAskAgainAfterAWildBallIsPlaced() {
        using Korvane::Bingo::Client::NonBestNumberDialogController;
        ASSERT_TRUE(OpenAtIdle(1000000));
        engine::GameObject* gui = Controller()->gui.Get();
        ASSERT_NE(gui, nullptr);
        engine::Transform* at = gui->transform()->Find("Dialog/NonBestNumberDialog");
        ASSERT_NE(at, nullptr) << "the scene has no wild-ball question";
        auto* question = at->gameObject()->GetComponent<NonBestNumberDialogController>();
        ASSERT_NE(question, nullptr);
        const auto ask = [&] {
            gui->SendMessage("ShowNonBestNumberDialog", engine::Any(std::vector<std::string>{"2", "23"}));
        };
        for (int wild = 0; wild < 2; ++wild) {
            ask();
            EXPECT_TRUE(question->isActiveAndEnabled()) << "wild ball " << wild + 1;
            Controller()->ShowExtraBall(23, BingoNotice::WildBallSet);
            EXPECT_FALSE(question->enabled()) << "the placed wild ball closes the question";
            EXPECT_TRUE(at->gameObject()->activeSelf()) << "wild ball " << wild + 1;
            for (int i = 0; i < 8; ++i) engine::Engine::Tick();
        }
        ask();
        ASSERT_TRUE(question->isActiveAndEnabled());
        Tap("PBController/GUI/Dialog/NonBestNumberDialog/No");
        EXPECT_FALSE(question->enabled()) << "its own answer closes it";
    }

    // Plays rounds from Idle, refusing their offers, up to one in its extra-ball phase; false
    // when none of `rounds` comes to one.
    bool PlayToAnOffer(int rounds = 20) {
        for (int round = 0; round < rounds; ++round) {
            Tap(kPlay);
            if (!FramesUntil([] { return State() != GameState::Idle; })) return false;
            if (!FramesUntil([] { return State() == GameState::PlayExtraBall || AtIdle(); })) return false;
            if (State() == GameState::PlayExtraBall) return true;
        }
        return false;
    }
    // Whether the won-and-possible frame hears that the dealt balls are over, as the title's ball
    // set tells it (`told`) at the end of the deal and its recovery tells it again when a round
    // resumes in the extra-ball phase. Told, the frame hides at a possible win of 0.
    void ExpectTheFrameToHearTheDealtBallsAreOver(bool told) {
        using Korvane::Bingo::Client::FrameController;
        ASSERT_TRUE(OpenAtIdle(1000000));
        const auto frame = [] { return Controller()->gui->GetComponent<FrameController>(); };
        ASSERT_NE(frame(), nullptr) << "the GUI has no won-and-possible frame";
        EXPECT_FALSE(frame()->bNormalBallOver());
        bool heard = false;
        Tap(kPlay);
        ASSERT_TRUE(FramesUntil([&] {
            heard = heard || frame()->bNormalBallOver();
            return State() == GameState::PlayExtraBall || (State() != GameState::Idle && heard) || AtIdle();
        }));
        EXPECT_EQ(heard, told) << "at the end of the deal";
        ASSERT_TRUE(FramesUntil([] { return State() == GameState::PlayExtraBall || AtIdle(); }));
        if (State() != GameState::PlayExtraBall) {
            ASSERT_TRUE(PlayToAnOffer()) << "no round offered an extra ball";
        }
        SettleOffer();
        EXPECT_EQ(frame()->bNormalBallOver(), told) << "in the extra-ball phase";
        const auto shownFrames = [&] {
            int active = 0;
            for (const auto* layout : {&frame()->m_ary_goWonAndPossible_20, &frame()->m_ary_goWonAndPossible_4})
                for (const auto& object : *layout) active += object && object->activeSelf() ? 1 : 0;
            return active;
        };
        MessageDictionary none;
        none.Set(ProtocolFields::uiPossible, engine::Any(int32_t{0}));
        MessageDictionary some;
        some.Set(ProtocolFields::uiPossible, engine::Any(int32_t{500}));
        frame()->HU_Number(some);
        EXPECT_GT(shownFrames(), 0) << "a possible win shows the frame";
        frame()->HU_Number(none);
        EXPECT_EQ(shownFrames() == 0, told) << "a possible win of 0";

        // A ball bought, the round is left and opened again: it resumes past its deal.
        auto& model = *RIZori::PatternBingoModel::Current();
        const int32_t bought = model.iCurrentExtraBallIdx();
        Tap(kExtraBall);
        ASSERT_TRUE(FramesUntil([&] { return model.iCurrentExtraBallIdx() > bought || model.bTriggerWildBall(); }));
        if (model.bTriggerWildBall()) {
            PBNotificationCenter::Instance().PostNotification(
                nullptr, BingoNotice::SetWildBall,
                std::to_string(std::max(model.iWildBestPossibleCardID(), 0)) + "_" +
                    std::to_string(model.iPossibleCandidate()));
        }
        ASSERT_TRUE(OfferSettled());
        ASSERT_EQ(State(), GameState::PlayExtraBall) << "the round offers a second ball";
        Close();
        Open(host->TotalCredit());
        bool dealtAgain = false;
        ASSERT_TRUE(FramesUntil([&] {
            dealtAgain = dealtAgain || State() == GameState::DealingBall;
            return State() == GameState::PlayExtraBall;
        })) << "the round resumes";
        EXPECT_FALSE(dealtAgain) << "the round resumes in its extra-ball phase";
        EXPECT_EQ(frame()->bNormalBallOver(), told) << "after the recovery";
    }

    // The pattern panel writes a pay for every pattern of the title's table, its label named by the
    // pattern's id: the model's pay times the bet, as the panel writes a pay. The labels' texts by id.
    std::vector<std::string> ExpectThePatternPanelToShowEveryPatternsPay(int32_t bet) {
        std::vector<std::string> texts;
        EXPECT_TRUE(OpenAtIdle(1000000)) << ConsoleShown();
        auto* icons = Controller()->PatternIcon->template GetComponent<Korvane::Bingo::Client::PatternIconController>();
        if (!icons) {
            ADD_FAILURE() << "no pattern panel";
            return texts;
        }
        icons->SetBet(bet);
        const auto& patterns = RIZori::PatternBingoModel::Current()->Patterns();
        EXPECT_EQ(icons->prices.size(), patterns.size());
        for (const auto& pattern : patterns) {
            engine::Transform* label = icons->transform()->Find("Pattern" + std::to_string(pattern.ID) + "/Text");
            const auto* mesh = label ? label->gameObject()->template GetComponent<engine::TextMesh>() : nullptr;
            texts.push_back(mesh ? mesh->text : std::string("(none)"));
            EXPECT_EQ(texts.back(), Korvane::Bingo::Client::PatternIconController::PriceText(pattern.iPrize, bet,
                                                                                             icons->thousandsFrom))
                << pattern.sName;
        }
        return texts;
    }

    // A win counted into a credit past 16,777,216 shows `during` on the credit meter in the count
    // and `after` when a second take finishes it at once.
    void ExpectACountToShowTheCredit(const std::string& during, const std::string& after) {
        ASSERT_TRUE(OpenAtIdle(1000000));
        auto* meters = Meters();
        ASSERT_NE(meters, nullptr);
        ASSERT_TRUE(meters->credit);
        meters->AutoTakeWin = false;
        meters->rollingSpeed = 1;
        meters->_credit = 123456789;
        meters->_loan = 0;
        meters->Win(8);
        meters->TakeWin();
        engine::Engine::Tick();
        EXPECT_EQ(meters->credit->text(), during);
        meters->TakeWin();
        EXPECT_EQ(meters->_credit, 123456797u);
        EXPECT_EQ(meters->credit->text(), after);
    }

    // A round played from Idle takes the all-cards button down as the game starts, and the button
    // stays down back at Idle.
    static void ExpectARoundToHideTheAllCardsButton(const Korvane::Bingo::Common::AllCardButtonController& all,
                                                    const std::function<std::string()>& shown = ConsoleShown) {
        Tap(kPlay);
        ASSERT_TRUE(FramesUntil([] { return State() != GameState::Idle; })) << shown();
        ASSERT_TRUE(FramesUntil([&] { return !all.IsShown(); })) << "a game start hides it";
        ASSERT_TRUE(FramesUntil([] { return State() == GameState::PlayExtraBall || AtIdle(); })) << shown();
        if (State() == GameState::PlayExtraBall) {
            SettleOffer();
            Tap(kEnd);
        }
        ASSERT_TRUE(FramesUntil([] { return AtIdle(); })) << shown();
        EXPECT_FALSE(all.IsShown()) << "it stays hidden until the count changes";
    }

    // The text of the pattern panel's label k, "(none)" where the panel has no such label.
    static std::string PatternLabel(engine::Component& icons, int32_t k) {
        engine::Transform* text = icons.transform()->Find("Pattern" + std::to_string(k) + "/Text");
        return text ? text->gameObject()->template GetComponent<engine::TextMesh>()->text : std::string("(none)");
    }

    // A pay as the pattern panel writes it at a bet, with the panel's thousands threshold.
    struct PriceCase {
        int32_t price, bet;
        const char* text;
    };
    static void ExpectPriceTexts(int32_t thousandsFrom, std::initializer_list<PriceCase> cases) {
        for (const PriceCase& c : cases)
            EXPECT_EQ(Korvane::Bingo::Client::PatternIconController::PriceText(c.price, c.bet, thousandsFrom), c.text)
                << c.price << " x " << c.bet;
    }

    BingoDummyServer* host = nullptr;
    std::shared_ptr<engine::AssetBundle> bundle;
    std::shared_ptr<engine::AsyncOperation> loading;
};

}  // namespace bingotest
