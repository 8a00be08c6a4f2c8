// Hands the lobby the host's operations: the app sits below the host and reaches it only here.
#include "app/BingoTitleNames.h"
#include "app/bridge/BingoHostLink.h"
#include "bingo/base/BingoProtocol.h"
#include "bingo/host/BingoDummyServer.h"
#include "bingo/host/SceneRecorder.h"
#include "data/models/CSGameConfig.h"

namespace {

using BingoProtocol::GameType;

// Looked up again on each call, so linking needs no host yet, but one must exist by the time the
// lobby calls an operation that uses it.
BingoDummyServer& Host() { return *BingoDummyServer::instance(); }

// Exists for its initialiser, which fills in the hooks during static initialisation; the value
// itself carries nothing.
const bool kLinked = [] {
    BingoHostLink& link = BingoHostLink::Instance();
    link.setGame = [](int32_t type, int32_t level, int64_t credit, int64_t taskValue, int64_t taskMaxValue,
                      BingoHostLink::ValueCallback updateMoney, BingoHostLink::ValueCallback updateGameRewardsValue,
                      BingoHostLink::ValueCallback updateExpBetValue) {
        // The number is cast without a check. SetGame refuses a title that has no game server, and
        // its exceptions pass through this hook to the lobby.
        Host().SetGame(static_cast<GameType>(type), level, credit, taskValue, taskMaxValue, std::move(updateMoney),
                       std::move(updateGameRewardsValue), std::move(updateExpBetValue));
    };
    link.setMoney = [](int64_t money) { Host().SetMoney(money); };
    link.setMoneyAbsolute = [](int64_t money) { Host().SetMoneyAbsolute(money); };
    link.getAllWinMoney = [] { return Host().GetAllWinMoney(); };
    link.clearGameWinMoney = [] { Host().ClearGameWinMoney(); };
    link.resetTaskValue = [] { Host().ResetTaskValue(); };
    link.resrartServer = [] { Host().ResrartServer(); };
    link.disConnect = [] { Host().DisConnect(); };
    // Goes to the scene recorder, so unlike the hooks above it needs no host.
    link.setCurrentScene = [](const std::string& scene) { SceneRecorder::SceneRecorder::SetCurrentScene(scene); };
    link.gameTypeName = [](int32_t type) { return BingoProtocol::GameTypeName(static_cast<GameType>(type)); };
    // The lobby names the bingo titles (analytics, help pages) and reads their settings ("gamertp"
    // keys) by the game types' names.
    BingoTitleNames::Lookup() = [](int32_t gameId) -> std::optional<std::string> {
        // The name must parse back to a type before it is returned, so a number that is no known
        // title gives none instead of a placeholder text. The gameTypeName hook above skips this
        // check.
        std::string name = BingoProtocol::GameTypeName(static_cast<GameType>(gameId));
        if (!BingoProtocol::GameTypeFromName(name)) return std::nullopt;
        return name;
    };
    // The reverse direction, from a settings key to the type's number; a key that names no type
    // gives none.
    Common::Data::CSGameConfig::ParseGameType = [](std::string_view key) -> std::optional<int32_t> {
        const std::optional<GameType> type = BingoProtocol::GameTypeFromName(key);
        if (!type) return std::nullopt;
        return static_cast<int32_t>(*type);
    };
    return true;
}();

}  // namespace
