/*
 * Connects the lobby stage to the local bingo host. Install registers two hooks: one prepares the
 * host and returns this binding, the other turns a settings key into a title number. After that
 * most calls go straight to the host, while SetGame turns exceptions into a false result and
 * ConnectProbe tests the host's port with a client of its own.
 */
#include "bingo/host/LobbyHostBinding.h"

#include "app/lobby/LobbyStageHooks.h"
#include "bingo/host/BingoDummyServer.h"
#include "bingo/net/KorvaneClient.h"
#include "bingo/net/KorvaneSettings.h"
#include "data/models/CSGameConfig.h"
#include "engine/device/Application.h"
#include "engine/runtime/Log.h"

#include <charconv>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace {

// Asks for the instance at each call, so the binding keeps no pointer to the host.
BingoDummyServer& Host() { return *BingoDummyServer::instance(); }

}  // namespace

LobbyHostBinding& LobbyHostBinding::Instance() {
    static LobbyHostBinding binding;
    return binding;
}

void LobbyHostBinding::Install() {
    // The hook's work runs when the lobby asks for the host, not during Install. The record file
    // is set before instance() so that a host made there already has its path.
    LobbyStageHooks::Instance().bingoServer = []() -> LobbyBingoHost* {
        // A round in play is kept beside the app's other local files, so it outlives the app.
        BingoDummyServer::SetRecoverRecordFile(std::filesystem::path(engine::Application::persistentDataPath()) /
                                               "bingo-recovery.json");
        // Called only to have the host made; the lobby gets the binding, which reaches the host
        // through Host().
        BingoDummyServer::instance();
        return &Instance();
    };
    // The server game settings name the titles of their return-rate table by name or by number.
    Common::Data::CSGameConfig::ParseGameType = [](std::string_view key) -> std::optional<int32_t> {
        // Names are tried first, and only a key that is no known name is read as a number.
        if (const std::optional<BingoProtocol::GameType> type = BingoProtocol::GameTypeFromName(key))
            return static_cast<int32_t>(*type);
        int32_t number = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
        // The whole key must be a number that fits: "12" gives 12, while "12a", an empty key or
        // one beyond 32 bits gives none. The number is not checked against the known titles.
        if (error != std::errc() || end != key.data() + key.size()) return std::nullopt;
        return number;
    };
}

bool LobbyHostBinding::SetGame(int32_t type, int32_t level, int64_t ciredit, int64_t taskValue, int64_t taskMaxValue,
                               ValueCallback updateMoney, ValueCallback updateGGameRewardsValue,
                               ValueCallback updateExpBetValue) {
    try {
        // An exception from the host stops here, so the lobby sees only false and the reason goes
        // to the log.
        Host().SetGame(static_cast<BingoProtocol::GameType>(type), level, ciredit, taskValue, taskMaxValue,
                       std::move(updateMoney), std::move(updateGGameRewardsValue), std::move(updateExpBetValue));
        return true;
    } catch (const std::exception& e) {
        // A title without a game server, or one whose math refuses its setting: it cannot open.
        engine::Log::Error("LobbyHostBinding", e.what());
        return false;
    }
}

void LobbyHostBinding::SetMoney(int64_t money) { Host().SetMoney(money); }
void LobbyHostBinding::SetMoneyAbsolute(int64_t money) { Host().SetMoneyAbsolute(money); }
int64_t LobbyHostBinding::GetAllWinMoney() const { return Host().GetAllWinMoney(); }
void LobbyHostBinding::ClearGameWinMoney() { Host().ClearGameWinMoney(); }
std::string LobbyHostBinding::RoundSerial() const { return Host().RoundSerial(); }
void LobbyHostBinding::SetRoundSerial(const std::string& serial) { Host().SetRoundSerial(serial); }
void LobbyHostBinding::ResetTaskValue() { Host().ResetTaskValue(); }
void LobbyHostBinding::DisConnect() { Host().DisConnect(); }
void LobbyHostBinding::ResrartServer() { Host().ResrartServer(); }
void LobbyHostBinding::DrainQueues() { Host().DrainQueues(); }
void LobbyHostBinding::SetMoneyTempProcress(std::function<void()> hook) {
    Host().SetMoneyTempProcress(std::move(hook));
}
void LobbyHostBinding::SetReConnectCallBack(std::function<void(const engine::ObjectArray&)> hook) {
    Host().SetReConnectCallBack(std::move(hook));
}

bool LobbyHostBinding::ConnectProbe() {
    const uint16_t port = BingoDummyServer::BoundPort();
    // Port 0 is taken as no port bound, so no client is made.
    if (port == 0) return false;
    auto probe = std::make_unique<KorvaneClient>(KeepAliveTicks::Manual);
    bool connected = false;
    try {
        // The TLS settings must be in place before Connect uses them.
        probe->SetTls(KorvaneSettings::ClientTls());
        probe->Connect(IPEndPoint{KorvaneSettings::kHost, port});
        // Reached only if neither call above threw.
        connected = true;
    } catch (const std::exception& e) {
        engine::Log::Warning("LobbyHostBinding", std::string("loop-back probe failed: ") + e.what());
    }
    // Runs after a failed attempt as well as a good one, so the probe's client never outlasts the
    // call.
    probe->Close();
    probe->Dispose();
    return connected;
}
