#include "app/BingoGameTempManager.h"

#include "app/Config.h"
#include "app/MainControl.h"
#include "app/PlayerPrefsName.h"
#include "core/DebugEx.h"
#include "data/GameDatasManager.h"
#include "data/UserData.h"
#include "engine/prefs/PlayerPrefs.h"
#include "net/DataStruct/BingoService.h"
#include "net/WebService.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <memory>
#include <optional>

using engine::PlayerPrefs;

int32_t BingoGameTempManager::BingoGameTakeWinTemp() const {
    return PlayerPrefs::GetInt(PlayerPrefsName::BingoGameTakeWinTemp, 0);
}
void BingoGameTempManager::SetBingoGameTakeWinTemp(int32_t value) {
    PlayerPrefs::SetInt(PlayerPrefsName::BingoGameTakeWinTemp, value);
    DebugEx::Log("<color=#0080FF>[UserdataTempManager]:Set BingoGameTakeWinTemp:", value, "</color>");
}

int32_t BingoGameTempManager::BingoGameBeforeCreditTemp() const { return PlayerPrefs::GetInt(BingoGameBeforeCreditTempKey, 0); }
void BingoGameTempManager::SetBingoGameBeforeCreditTemp(int32_t value) { PlayerPrefs::SetInt(BingoGameBeforeCreditTempKey, value); }
int32_t BingoGameTempManager::BingoGameAfterCreditTemp() const { return PlayerPrefs::GetInt(BingoGameAfterCreditTempKey, 0); }
void BingoGameTempManager::SetBingoGameAfterCreditTemp(int32_t value) { PlayerPrefs::SetInt(BingoGameAfterCreditTempKey, value); }
int32_t BingoGameTempManager::BingoGameWinCreditTemp() const { return PlayerPrefs::GetInt(BingoGameWinCreditTempKey, 0); }
void BingoGameTempManager::SetBingoGameWinCreditTemp(int32_t value) { PlayerPrefs::SetInt(BingoGameWinCreditTempKey, value); }
int32_t BingoGameTempManager::BingoGameTotalBetTemp() const { return PlayerPrefs::GetInt(BingoGameTotalBetTempKey, 0); }
void BingoGameTempManager::SetBingoGameTotalBetTemp(int32_t value) { PlayerPrefs::SetInt(BingoGameTotalBetTempKey, value); }
int32_t BingoGameTempManager::BingoGameBetTemp() const { return PlayerPrefs::GetInt(BingoGameBetTempKey, 0); }
void BingoGameTempManager::SetBingoGameBetTemp(int32_t value) { PlayerPrefs::SetInt(BingoGameBetTempKey, value); }
std::string BingoGameTempManager::BingoGameGameNameTemp() const { return PlayerPrefs::GetString(BingoGameNameTempKey, ""); }
void BingoGameTempManager::SetBingoGameGameNameTemp(const std::string& value) { PlayerPrefs::SetString(BingoGameNameTempKey, value); }
std::string BingoGameTempManager::BingoGameSNTemp() const { return PlayerPrefs::GetString(BingoGameSNTempKey, ""); }
void BingoGameTempManager::SetBingoGameSNTemp(const std::string& value) { PlayerPrefs::SetString(BingoGameSNTempKey, value); }

std::vector<int32_t> BingoGameTempManager::BingoGameExtraBetsTemp() const {
    const nlohmann::json stored = nlohmann::json::parse(PlayerPrefs::GetString(BingoGameExtraBetsTempKey, ""), nullptr, false);
    std::vector<int32_t> prices;
    if (!stored.is_array()) return prices;
    for (const nlohmann::json& price : stored) {
        const bool fits = price.is_number_integer() && price.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                          price.get<int64_t>() <= std::numeric_limits<int32_t>::max();
        if (!fits) return {};
        prices.push_back(price.get<int32_t>());
    }
    return prices;
}
void BingoGameTempManager::SetBingoGameExtraBetsTemp(const std::vector<int32_t>& value) {
    PlayerPrefs::SetString(BingoGameExtraBetsTempKey, nlohmann::json(value).dump());
}

void BingoGameTempManager::Clear() {
    SetBingoGameBetTemp(0);
    SetBingoGameTotalBetTemp(0);
    SetBingoGameBeforeCreditTemp(0);
    SetBingoGameAfterCreditTemp(0);
    SetBingoGameTakeWinTemp(0);
    SetBingoGameWinCreditTemp(0);
    SetBingoGameExtraBetsTemp({});
    SetBingoGameSNTemp("");
}

namespace {

using Pellarine::Lobby::WebService;
using Pellarine::Lobby::DataStruct::BingoService_UpdateBingoBetAmount_Request;
using Pellarine::Lobby::DataStruct::BingoService_UpdateBingoBetAmount_Response;

// C# int arithmetic: the sums wrap rather than overflow.
int32_t Wrapped(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value))); }

}  // namespace

engine::Coroutine BingoGameTempManager::UpdateBingoBetAmount(std::function<void()> complete) {
    if (BingoGameTotalBetTemp() > 0) {
        if (BingoGameAfterCreditTemp() == 0) {
            const int32_t after = Wrapped(int64_t{BingoGameBeforeCreditTemp()} - BingoGameTotalBetTemp() + BingoGameTakeWinTemp());
            SetBingoGameAfterCreditTemp(after <= 0 ? 0 : after);
        }
        if (BingoGameWinCreditTemp() <= 0) SetBingoGameWinCreditTemp(BingoGameTakeWinTemp() < 0 ? 0 : BingoGameTakeWinTemp());
    }

    BingoService_UpdateBingoBetAmount_Request request;
    request.seq = BingoGameSNTemp();
    request.gameName = BingoGameGameNameTemp();
    request.totalBet = BingoGameTotalBetTemp();
    request.bet = BingoGameBetTemp();
    request.extraBalls = BingoGameExtraBetsTemp();
    request.winCredit = BingoGameWinCreditTemp();
    request.beforeCredit = BingoGameBeforeCreditTemp();
    request.afterCredit = BingoGameAfterCreditTemp();

    auto reply = std::make_shared<std::optional<BingoService_UpdateBingoBetAmount_Response>>();
    std::function<void(BingoService_UpdateBingoBetAmount_Response)> arrived =
        [reply](BingoService_UpdateBingoBetAmount_Response response) { *reply = std::move(response); };
    WebService::Post<BingoService_UpdateBingoBetAmount_Response>(
        Config::LobbyServerPath() + "BingoService/UpdateBingoBetAmount", request, arrived, true,
        WebService::eRequestLevel::LOW, {}, false);
    while (!reply->has_value()) co_yield nullptr;

    const BingoService_UpdateBingoBetAmount_Response& response = **reply;
    if (!response.retstatus || !response.retstatus->IsSucess()) {
        DebugEx::LogWarning("[BingoGameTempManager]:Update Bingo Bet Amount Fail.");
        const int32_t status = response.retstatus ? response.retstatus->statuscode : WebService::STATUS_DATA_ERROR;
        const std::string message = response.retstatus ? response.retstatus->statusMsg.value_or("") : "";
        // A record the server answered and refused for what it holds would be refused again at
        // every start, each time ending in the forced logout: the server's credit stands and the
        // record goes. Unanswered uploads, maintenance and session failures keep it for the next try.
        const bool sessionOrTransport = status < 0 || status == 1204 || (status >= 1700 && status <= 1710);
        if (response.retstatus && !sessionOrTransport) Clear();
        if (MainControl* root = MainControl::Instance()) root->CommonResponseError(status, message);
        co_return;
    }

    DebugEx::Log("<color=\"red\">[OnBingoGameIdle]:玩家在:", BingoGameGameNameTemp(), "中的 Bet:", BingoGameBetTemp(),
                 " BetAmount:", BingoGameTotalBetTemp(), " WinCredit:", BingoGameWinCreditTemp(),
                 " BeforeCredit:", BingoGameBeforeCreditTemp(), " AfterCredit:", BingoGameAfterCreditTemp(), "</color>");
    Clear();
    const int64_t afterCredit = response.afterCredit;
    if (GameDatasManager::Contains<Common::Data::UserData>()) {
        auto& user = GameDatasManager::Get<Common::Data::UserData>();
        user.SetMoneyAbsolute(afterCredit, true);
        if (user.IsLevelUpCheck && CheckLevelUpRewards) co_yield CheckLevelUpRewards();
    }
    if (complete) complete();
}
