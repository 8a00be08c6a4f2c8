/*
 * Keeps the money record of bingo play in the preferences store and uploads it to the lobby
 * server. Stakes and wins update the stored values as they happen. An upload first folds in the
 * win not yet taken, then copies the record into a request and waits for the reply while play may
 * go on changing the store. When the reply settles the record, only the copied amounts are
 * subtracted, so later stakes and wins stay behind as a new record. A failed upload that may be
 * tried again leaves the store as it is.
 */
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

#include <algorithm>
#include <charconv>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>

using engine::PlayerPrefs;

int32_t BingoGameTempManager::BingoGameTakeWinTemp() const {
    return PlayerPrefs::GetInt(PlayerPrefsName::BingoGameTakeWinTemp, 0);
}
void BingoGameTempManager::SetBingoGameTakeWinTemp(int32_t value) {
    PlayerPrefs::SetInt(PlayerPrefsName::BingoGameTakeWinTemp, value);
    DebugEx::Log("<color=#0080FF>[UserdataTempManager]:Set BingoGameTakeWinTemp:", value, "</color>");
}

namespace {

// A credit is kept as its decimal text, since a stored int holds only 32 bits; a record an earlier
// version left holds an int, read as it stands.
int64_t bingoRecordCreditRead(std::string_view key) {
    const std::string text = PlayerPrefs::GetString(key, "");
    if (text.empty()) return PlayerPrefs::GetInt(key, 0);
    int64_t credit = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), credit);
    // Text that is not a number from end to end, such as "12x", or that exceeds 64 bits, reads as
    // 0.
    return error == std::errc{} && end == text.data() + text.size() ? credit : 0;
}
void bingoRecordCreditWrite(std::string_view key, int64_t credit) {
    PlayerPrefs::SetString(key, std::to_string(credit));
}

// Credit figures never go below nothing, and a sum past the 64-bit range is held at its largest.
int64_t bingoRecordCreditSum(int64_t a, int64_t b) {
    int64_t sum = 0;
    // An addition can only overflow when both figures have the same sign, so the sign of b tells
    // the direction: upward is held at the maximum, downward becomes 0. Without overflow, 100 and
    // -250 also give 0.
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? std::numeric_limits<int64_t>::max() : 0;
    return std::max<int64_t>(0, sum);
}

}  // namespace

int64_t BingoGameTempManager::BingoGameBeforeCreditTemp() const {
    return bingoRecordCreditRead(BingoGameBeforeCreditTempKey);
}
void BingoGameTempManager::SetBingoGameBeforeCreditTemp(int64_t value) {
    bingoRecordCreditWrite(BingoGameBeforeCreditTempKey, value);
}
int64_t BingoGameTempManager::BingoGameAfterCreditTemp() const {
    return bingoRecordCreditRead(BingoGameAfterCreditTempKey);
}
void BingoGameTempManager::SetBingoGameAfterCreditTemp(int64_t value) {
    bingoRecordCreditWrite(BingoGameAfterCreditTempKey, value);
}
int64_t BingoGameTempManager::BingoGameWinCreditTemp() const {
    return bingoRecordCreditRead(BingoGameWinCreditTempKey);
}
void BingoGameTempManager::SetBingoGameWinCreditTemp(int64_t value) {
    bingoRecordCreditWrite(BingoGameWinCreditTempKey, value);
}
int32_t BingoGameTempManager::BingoGameTotalBetTemp() const { return PlayerPrefs::GetInt(BingoGameTotalBetTempKey, 0); }
void BingoGameTempManager::SetBingoGameTotalBetTemp(int32_t value) {
    PlayerPrefs::SetInt(BingoGameTotalBetTempKey, value);
}
int32_t BingoGameTempManager::BingoGameBetTemp() const { return PlayerPrefs::GetInt(BingoGameBetTempKey, 0); }
void BingoGameTempManager::SetBingoGameBetTemp(int32_t value) { PlayerPrefs::SetInt(BingoGameBetTempKey, value); }
std::string BingoGameTempManager::BingoGameGameNameTemp() const {
    return PlayerPrefs::GetString(BingoGameNameTempKey, "");
}
void BingoGameTempManager::SetBingoGameGameNameTemp(const std::string& value) {
    PlayerPrefs::SetString(BingoGameNameTempKey, value);
}
std::string BingoGameTempManager::BingoGameSNTemp() const { return PlayerPrefs::GetString(BingoGameSNTempKey, ""); }
void BingoGameTempManager::SetBingoGameSNTemp(const std::string& value) {
    PlayerPrefs::SetString(BingoGameSNTempKey, value);
}

std::vector<int32_t> BingoGameTempManager::BingoGameExtraBetsTemp() const {
    // The false argument makes malformed text, the empty default included, come back as a
    // discarded value instead of an exception; that is no array, so the list is empty.
    const nlohmann::json stored =
        nlohmann::json::parse(PlayerPrefs::GetString(BingoGameExtraBetsTempKey, ""), nullptr, false);
    std::vector<int32_t> prices;
    if (!stored.is_array()) return prices;
    for (const nlohmann::json& price : stored) {
        const bool fits = price.is_number_integer() && price.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                          price.get<int64_t>() <= std::numeric_limits<int32_t>::max();
        // One entry that is no 32-bit integer drops the whole list, since a partial list would no
        // longer line up with the stakes it stands for.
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

// From an empty record, a stake of 50 at credit 1000 and then an extra ball of 10 at credit 950
// give before 1000, bet 50, total bet 60, extra prices [10] and after 940.
void BingoGameTempManager::recordStake(int64_t creditBefore, int64_t stake, bool extraBall) {
    // This must run before the total is written: once the total is non-zero the record counts as
    // holding money, and its starting credit would never be set.
    if (!holdsMoney()) SetBingoGameBeforeCreditTemp(std::max<int64_t>(0, creditBefore));
    // The addition is done in 64 bits and then clamped, so a large total stops at the 32-bit
    // maximum instead of wrapping negative.
    SetBingoGameTotalBetTemp(RecordCredit(int64_t{BingoGameTotalBetTemp()} + stake));
    if (extraBall) {
        std::vector<int32_t> prices = BingoGameExtraBetsTemp();
        prices.push_back(RecordCredit(stake));
        SetBingoGameExtraBetsTemp(prices);
    } else {
        SetBingoGameBetTemp(RecordCredit(stake));
    }
    SetBingoGameAfterCreditTemp(bingoRecordCreditSum(creditBefore, -stake));
}

void BingoGameTempManager::recordWin(int64_t win, int64_t creditAfter) {
    // A win can open a record, for example when the stake went out with an earlier upload. The
    // start is then worked back: a win of 200 that leaves 1140 starts from 940.
    if (!holdsMoney()) SetBingoGameBeforeCreditTemp(bingoRecordCreditSum(creditAfter, -win));
    SetBingoGameWinCreditTemp(bingoRecordCreditSum(BingoGameWinCreditTemp(), win));
    SetBingoGameAfterCreditTemp(std::max<int64_t>(0, creditAfter));
}

namespace {

using Pellarine::Lobby::WebService;
using Pellarine::Lobby::DataStruct::BingoService_UpdateBingoBetAmount_Request;
using Pellarine::Lobby::DataStruct::BingoService_UpdateBingoBetAmount_Response;

}  // namespace

// A copy of what one upload carried, held across the wait so that forgetSent can tell sent amounts
// from those added since.
struct BingoGameTempManager::Sent {
    BingoService_UpdateBingoBetAmount_Request request;
    int32_t takeWin = 0;  // the take-win as it stood when the record went
};

// Suppose total bet 60 and win 200 were sent and a stake of 50 came in during the wait, so the
// store holds 110 and 200. With a startCredit of 1140, what stays is total bet 50, win 0, before
// 1140 and after 1090, and the result is -50.
int64_t BingoGameTempManager::forgetSent(const Sent& sent, int64_t startCredit) {
    const BingoService_UpdateBingoBetAmount_Request& r = sent.request;
    const int64_t totalBet = std::max<int64_t>(0, int64_t{BingoGameTotalBetTemp()} - r.totalBet);
    const int64_t win = std::max<int64_t>(0, BingoGameWinCreditTemp() - r.winCredit);
    std::vector<int32_t> prices = BingoGameExtraBetsTemp();
    // New prices are appended at the back, so the sent ones are the first in the list. The min
    // keeps the erase in range should the stored list have become shorter.
    const size_t sentPrices = std::min(prices.size(), r.extraBalls ? r.extraBalls->size() : size_t{0});
    prices.erase(prices.begin(), prices.begin() + static_cast<std::ptrdiff_t>(sentPrices));
    const std::string serial = BingoGameSNTemp();
    const int32_t takeWin = BingoGameTakeWinTemp();
    const int32_t bet = BingoGameBetTemp();

    // Everything that may have to stay has been read into locals above, because this wipes it from
    // the store.
    Clear();
    // If no money stays, before and after remain 0 and the next stake or win sets a new starting
    // credit.
    if (totalBet != 0 || win != 0) {
        // Stakes and wins that came in while the record was out: a record of their own, from the
        // credit the sent one leaves the player with on the server.
        SetBingoGameBeforeCreditTemp(std::max<int64_t>(0, startCredit));
        SetBingoGameTotalBetTemp(static_cast<int32_t>(totalBet));
        SetBingoGameWinCreditTemp(win);
        SetBingoGameAfterCreditTemp(bingoRecordCreditSum(startCredit, win - totalBet));
        if (totalBet > 0) SetBingoGameBetTemp(bet);
    }
    SetBingoGameExtraBetsTemp(prices);
    // A serial or take-win that differs from the sent one was set during the wait and belongs to
    // what follows, so it is put back; an unchanged one leaves with the sent record.
    if (serial != r.seq.value_or("")) SetBingoGameSNTemp(serial);
    if (takeWin != sent.takeWin) SetBingoGameTakeWinTemp(takeWin);
    return win - totalBet;
}

engine::Coroutine BingoGameTempManager::UpdateBingoBetAmount(std::function<void()> complete) {
    // One record out at a time: a second copy of it would be counted twice.
    while (uploading_) co_yield nullptr;
    // Nothing yields between the end of the wait loop and this line, so on the main thread no
    // second upload can get in between.
    uploading_ = true;
    // The destructor lowers the flag on every way out: the early co_return, the normal end, an
    // exception, or the coroutine being destroyed while it waits. Were it left raised, later
    // uploads would wait forever.
    struct Release {
        bool& out;
        ~Release() { out = false; }
    } release{uploading_};

    if (BingoGameTotalBetTemp() > 0) {
        // The win the player left untaken counts in once: it moves from the take-win into the record.
        const int32_t takeWin = std::max(0, BingoGameTakeWinTemp());
        const int64_t win = bingoRecordCreditSum(std::max<int64_t>(0, BingoGameWinCreditTemp()), takeWin);
        // A stored after-credit already includes the recorded wins, so only the take-win is added.
        // A stored 0 may mean it was never set, so it is worked out from the start. With before
        // 1000, total bet 60, win 200, after 1140 and take-win 30, both ways give 1170.
        const int64_t after = BingoGameAfterCreditTemp() == 0
                                  ? bingoRecordCreditSum(BingoGameBeforeCreditTemp() - BingoGameTotalBetTemp(), win)
                                  : bingoRecordCreditSum(BingoGameAfterCreditTemp(), takeWin);
        SetBingoGameAfterCreditTemp(after);
        SetBingoGameWinCreditTemp(win);
        // Zeroed once it is part of the stored win, so a retry after a failed upload does not add
        // it again.
        if (takeWin != 0) SetBingoGameTakeWinTemp(0);
    }

    Sent sent;
    BingoService_UpdateBingoBetAmount_Request& request = sent.request;
    // No yield separates the folding above from these reads, so the request matches the store at
    // this moment; later changes are found by comparing against it.
    request.seq = BingoGameSNTemp();
    request.gameName = BingoGameGameNameTemp();
    request.totalBet = BingoGameTotalBetTemp();
    request.bet = BingoGameBetTemp();
    request.extraBalls = BingoGameExtraBetsTemp();
    request.winCredit = BingoGameWinCreditTemp();
    request.beforeCredit = BingoGameBeforeCreditTemp();
    request.afterCredit = BingoGameAfterCreditTemp();
    sent.takeWin = BingoGameTakeWinTemp();

    // Shared between the callback and this coroutine, so a late reply still has somewhere to go if
    // the coroutine is gone. It stays empty until the reply arrives.
    auto reply = std::make_shared<std::optional<BingoService_UpdateBingoBetAmount_Response>>();
    std::function<void(BingoService_UpdateBingoBetAmount_Response)> arrived =
        [reply](BingoService_UpdateBingoBetAmount_Response response) { *reply = std::move(response); };
    WebService::Post<BingoService_UpdateBingoBetAmount_Response>(
        Config::LobbyServerPath() + "BingoService/UpdateBingoBetAmount", request, arrived, true,
        WebService::eRequestLevel::LOW, {}, false);
    while (!reply->has_value()) co_yield nullptr;

    const BingoService_UpdateBingoBetAmount_Response& response = **reply;
    // A reply without a retstatus counts as a failure too, and since nothing shows that the server
    // judged the record, it is kept.
    if (!response.retstatus || !response.retstatus->IsSucess()) {
        DebugEx::LogWarning("[BingoGameTempManager]:Update Bingo Bet Amount Fail.");
        const int32_t status = response.statusCode();
        const std::string message = response.retstatus ? response.retstatus->statusMsg.value_or("") : "";
        // A record the server answered and refused for what it holds would be refused again at
        // every start, each time ending in the forced logout: the server's credit stands and the
        // record goes. Unanswered uploads, maintenance and session failures keep it for the next try.
        const bool sessionOrTransport =
            status < 0 || status == LobbyStatus::Maintenance || LobbyStatus::IsSessionEnded(status);
        // The refused stakes and wins are taken as never having happened, so anything that came in
        // meanwhile starts from the sent before-credit: with 1000 there, a later stake of 50
        // leaves before 1000 and after 950.
        if (response.retstatus && !sessionOrTransport) forgetSent(sent, request.beforeCredit);
        if (MainControl* root = MainControl::Instance()) root->CommonResponseError(status, message);
        co_return;
    }

    DebugEx::Log("<color=\"red\">[OnBingoGameIdle]:玩家在:", request.gameName.value_or(""), "中的 Bet:", request.bet,
                 " BetAmount:", request.totalBet, " WinCredit:", request.winCredit,
                 " BeforeCredit:", request.beforeCredit, " AfterCredit:", request.afterCredit, "</color>");
    // Stakes and wins taken in while the record was out are in the game's credit already.
    const int64_t since = forgetSent(sent, response.afterCredit);
    // If the server reports 1140 and a stake of 50 came in during the wait, the player is shown
    // 1090; using the reply alone would hand that stake back.
    const int64_t afterCredit = std::max<int64_t>(0, response.afterCredit + since);
    if (GameDatasManager::Contains<Common::Data::UserData>()) {
        auto& user = GameDatasManager::Get<Common::Data::UserData>();
        user.SetMoneyAbsolute(afterCredit, true);
        // The level-up check is yielded first, so complete runs only after this coroutine has been
        // resumed from it.
        if (user.IsLevelUpCheck) co_yield MainControl::CheckLvUpRewardsStatus(false, {});
    }
    if (complete) complete();
}
