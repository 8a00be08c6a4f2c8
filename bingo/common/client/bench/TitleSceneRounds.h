#pragma once

#include "bingo/base/BingoProtocol.h"
#include "bingo/common/client/IdleState.h"
#include "bingo/common/client/PBController.h"
#include "bingo/common/client/views/BallController.h"
#include "bingo/host/BingoDummyServer.h"
#include "bingo/host/BingoGameServers.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleWriter.h"
#include "engine/device/Application.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/present/ConsolePresenter.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Settings.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

namespace bingobench {

using Korvane::Bingo::Client::BallController;
using Korvane::Bingo::Client::GameState;
using Korvane::Bingo::Client::PBController;

// A bingo title's shipped scene with every view, over the real local host on a free port, its
// server dealing from a seed. Rounds go on for as long as the benchmark asks: play, buy the first
// `extraBalls` extra balls offered and refuse the rest, play a bonus game through, let the win
// count in, play again. `Title` names the title's parts:
//   Server   the game server (Register, UseSeededSource)
//   Model    the client-side model (CreateInstance, HasInstance, Instance().Free())
//   kGame, kBundle, kSeed   the host's game type, the bundle's folder, the dealing seed
template <class Title>
class TitleSceneRounds {
public:
    using Model = typename Title::Model;
    static constexpr const char* kUnder = "PBController/GUI/UI_BoardUnder/";

    explicit TitleSceneRounds(int32_t extraBalls = 0) : extraBalls_(extraBalls) {
        engine::Application::Reset();
        engine::Engine::Reset();
        engine::Engine::UseManualClock(1.0f / 60);
        engine::Log::SetConsoleEnabled(false);
        PBController::SetMachineLock(false);
        Title::Server::Register();
        Title::Server::UseSeededSource(Title::kSeed);
        BingoDummyServer::SetListenPort(0);
        host_ = BingoDummyServer::instance();
        host_->SetGame(
            Title::kGame, 1, 1000000, 0, 1000, [](int64_t) {}, [](int64_t) {}, [](int64_t) {});
        Model::CreateInstance(BingoDummyServer::BoundPort(), KeepAliveTicks::Manual);
        bundle_ = engine::AssetBundle::LoadFromMemory(
            engine::BundleWriter::FromFolder(engine::Settings::ContentDir() / "bundles" / Title::kBundle).Build(),
            Title::kBundle);
        engine::SceneManager::LoadScene("BingoBase");
        for (int i = 0; i < 600 && !controller_; ++i) {
            engine::Engine::Tick();
            controller_ = engine::Object::FindObjectOfType<PBController>();
        }
    }
    ~TitleSceneRounds() {
        if (controller_) engine::Object::DestroyImmediate(controller_->gameObject());
        if (bundle_) bundle_->Unload(true);
        if (Model::HasInstance()) Model::Instance().Free();
        host_->DisConnect();
        engine::Object::DestroyImmediate(host_->gameObject());
        Title::Server::UseSeededSource(std::nullopt);
        engine::Engine::Reset();
    }
    TitleSceneRounds(const TitleSceneRounds&) = delete;
    TitleSceneRounds& operator=(const TitleSceneRounds&) = delete;

    bool Dealing() const { return controller_ && controller_->CurrentState() == GameState::DealingBall; }

    // The host's hand-over to the lobby (its play record is written to the preferences database
    // and synced to disk) runs on the frame in the app, but is the lobby's work, not the game's:
    // after this call a frame leaves it out and HandOver runs it, so it can be timed apart.
    void HandOverApart() {
        host_->SetEnabled(false);
        handOverApart_ = true;
    }
    void HandOver() {
        if (handOverApart_) host_->DrainQueues();
    }
    // One frame, and the hand-over after it.
    void Frame() {
        engine::Engine::Tick();
        HandOver();
    }
    int32_t rounds() const { return rounds_; }

    // Frames, as a player would play them, until the next round deals its balls; false when the
    // game stops going round.
    bool UntilDealing() {
        for (int frame = 0; frame < 100000; ++frame) {
            if (!controller_) return false;
            if (controller_->CurrentState() == GameState::DealingBall) return true;
            Press();
            Frame();
            std::this_thread::yield();  // the host answers on its own thread
        }
        return false;
    }

    GameState State() const { return controller_ ? controller_->CurrentState() : GameState::None; }

    // What the player does before a frame: Play once the buttons are armed; in the extra-ball phase
    // a press every half second, on Buy while balls are still to be bought, then on End; in a bonus
    // game the Play key every half second, which starts it and closes its result.
    void Press() {
        ++frames_;
        switch (State()) {
            case GameState::Idle:
                if (controller_->Idle()->bIsArmed() && pressed_ != GameState::Idle) {
                    Tap("Button_Play");
                    pressed_ = GameState::Idle;
                    ++rounds_;
                    bought_ = 0;
                }
                break;
            case GameState::PlayExtraBall:
                // The buttons take a press once the offer has been shown and the last ball has settled.
                if (frames_ % 30 == 29) {
                    const BallController* balls = engine::Object::FindObjectOfType<BallController>();
                    if (bought_ < extraBalls_ && balls && !balls->ExtraBallBlockerEnabled()) {
                        Tap("Button_ExtraBall");
                        ++bought_;
                    } else if (bought_ >= extraBalls_) {
                        Tap("Button_End");
                    }
                }
                pressed_ = GameState::PlayExtraBall;
                break;
            case GameState::BonusEnter:
                if (frames_ % 30 == 29) Execute("key Play");
                pressed_ = GameState::BonusEnter;
                break;
            default: pressed_ = State(); break;
        }
    }

private:
    // A presenter only for the command: one left attached would print every sound and card.
    static void Execute(const std::string& command) {
        std::ostringstream printed;
        engine::ConsolePresenter(printed).Execute(command);
    }
    static void Tap(const char* button) { Execute(std::string("tap ") + kUnder + button); }

    BingoDummyServer* host_ = nullptr;
    std::shared_ptr<engine::AssetBundle> bundle_;
    PBController* controller_ = nullptr;
    GameState pressed_ = GameState::None;
    int32_t extraBalls_ = 0, bought_ = 0, rounds_ = 0;
    bool handOverApart_ = false;
    uint64_t frames_ = 0;
};

}  // namespace bingobench
