/*
 * Answers the lobby's method calls for the dev server, with sessions, clocks and tables in memory
 * and the players in the store. Handle takes mutex_ and HandleLocked picks the answer: a provoked
 * status first, then a built-in method, an added one or a JSON reply file, with the token checked
 * before a handler that needs a player runs. Sessions are kept under a token's digest, in the
 * store and in maps that the constructor fills from it. Methods named Locked need mutex_ held;
 * DeriveUnlocked lets go of it for a while, so what was read before it may be out of date after
 * it. WithPlayerCommitted has a second mutex, which forms waiting callers into groups that are
 * committed together.
 */
#include "tools/devserver/LobbyService.h"

#include "engine/runtime/Crypto.h"
#include "net/DataStruct/LobbyRecords.h"
#include "net/DataStruct/PackageType.h"
#include "tools/devserver/services/RewardFeatures.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <ctime>
#include <fstream>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace devserver {

namespace DS = Pellarine::Lobby::DataStruct;

namespace {

using Json = lobbyrecord::Json;

// Bounds the retired tokens in memory and in the store alike. A token that has dropped out of the
// list is answered with TokenRefused instead of the status it was retired with.
constexpr size_t kRetiredTokensKept = 4096;
// The size counts random bytes, not characters: each byte gives two hex digits, so 32 bytes make a
// token of 64 characters.
std::string RandomHex(size_t bytes) {
    engine::crypto::Bytes random(bytes);
    engine::crypto::SecureRandomBytes(random);
    return engine::crypto::ToHex(random);
}

// Starts from a value-initialised record, so a member that from_json leaves alone keeps its
// default. The unqualified call lets argument-dependent lookup find the from_json beside the
// record's own type. A JSON type error is left to HandleLocked, which answers it with 400.
template <class T>
T Read(const Json& body) {
    T record{};
    from_json(body, record);
    return record;
}

RetStatus Status(int32_t code, std::string message) { return RetStatus{code, std::move(message)}; }

// "1.1.9" < "1.1.10": parts compare as numbers; a missing or non-numeric part counts as 0.
bool VersionBelow(const std::string& version, const std::string& minimum) {
    // Splits at the dots: "1.1.10" gives 1, 1, 10. An empty text still goes round the loop once
    // and gives a single 0, so a login without a version compares as version 0.
    auto parts = [](const std::string& text) {
        std::vector<int64_t> values;
        size_t start = 0;
        while (start <= text.size()) {
            size_t end = text.find('.', start);
            if (end == std::string::npos) end = text.size();
            int64_t value = 0;
            // from_chars leaves the value at 0 when it finds no number, and stops at the first
            // character that is no digit, so "10b" counts as 10.
            std::from_chars(text.data() + start, text.data() + end, value);
            values.push_back(value);
            start = end + 1;
        }
        return values;
    };
    std::vector<int64_t> have = parts(version), need = parts(minimum);
    const size_t length = std::max(have.size(), need.size());
    // The shorter list is filled up with zeros. Without that "1.1" would compare as lower than
    // "1.1.0", because a vector that is a prefix of another is the lesser one.
    have.resize(length);
    need.resize(length);
    return have < need;
}

}  // namespace

// Throws a runtime_error that names the file, both when it cannot be opened and when it does not
// parse. Passing the JSON exception on as it is would make HandleLocked blame the request with a
// 400; as a runtime_error it reaches Guarded and becomes a 500.
LobbyService::Json LobbyService::ReadJsonFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    try {
        return Json::parse(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    } catch (const Json::exception& e) {
        throw std::runtime_error(file.string() + " is not valid JSON: " + e.what());
    }
}

namespace {

// Maps a level to the experience that the step up to it costs, which GainExperience looks up as
// level + 1. A row without Id or Exp throws, and of two rows with the same Id the later one
// counts.
std::map<int32_t, int64_t> LevelSteps(const LobbyService::Json& book) {
    std::map<int32_t, int64_t> steps;
    for (const LobbyService::Json& row : book.at("Rows"))
        steps[row.at("Id").get<int32_t>()] = row.at("Exp").get<int64_t>();
    return steps;
}

// Each bingo title's most win for each credit staked, by game name, from the figure the title's
// math publishes (content/devserver/bingo/<title>.json); none without the folder.
std::map<std::string, int64_t, std::less<>> BingoMostWins(const std::filesystem::path& contentDir) {
    std::map<std::string, int64_t, std::less<>> wins;
    const std::filesystem::path folder = contentDir / "devserver" / "bingo";
    // With an error_code, a missing folder gives false instead of an exception, and the lobby
    // starts with no bingo figures.
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return wins;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified. Sorting makes the error about a title named twice point at
    // the same file on each run.
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) {
        const LobbyService::Json title = LobbyService::ReadJsonFile(file);
        // contains has to come before the index: operator[] on a const JSON object must not be
        // given a key that is absent.
        const LobbyService::Json* name = title.is_object() && title.contains("gameName") ? &title["gameName"] : nullptr;
        const LobbyService::Json* most =
            title.is_object() && title.contains("mostWinPerBet") ? &title["mostWinPerBet"] : nullptr;
        // The figure has to be a whole number of zero or more, since MostBingoWinLocked multiplies
        // stakes by it. A bad file stops the lobby from starting, so its title does not quietly go
        // without a bound.
        if (!name || !name->is_string() || !most || !most->is_number_integer() || most->get<int64_t>() < 0)
            throw std::runtime_error(file.string() + " names no bingo title with its most win per credit staked");
        // emplace leaves the existing entry alone and reports false, which is how a second file
        // for the same title is noticed.
        if (!wins.emplace(name->get<std::string>(), most->get<int64_t>()).second)
            throw std::runtime_error(file.string() + " names bingo title " + name->get<std::string>() + " again");
    }
    return wins;
}

// The level each bingo title of the game book opens at, by game name.
std::map<std::string, int32_t, std::less<>> BingoUnlockLevels(const LobbyService::Json& book) {
    constexpr int32_t kBingoGame = 1;  // the book's Gametype of a bingo title
    std::map<std::string, int32_t, std::less<>> levels;
    // A row without a Gametype reads as 0 and is passed over. A bingo row without an UnlockLevel
    // opens at level 1.
    for (const LobbyService::Json& row : book.at(LobbyService::Json::json_pointer("/Sheets/gameId/Rows")))
        if (row.value("Gametype", 0) == kBingoGame)
            levels[row.at("Name").get<std::string>()] = row.value("UnlockLevel", 1);
    return levels;
}

// a * b, held at the largest int64 when it is larger.
int64_t SaturatedProduct(int64_t a, int64_t b) {
    // Meant for factors of zero or more, where the one way out of range is upwards. A bound held
    // at the largest value stays a valid upper bound, while a wrapped product could turn negative
    // and refuse honest wins.
    int64_t product = 0;
    return __builtin_mul_overflow(a, b, &product) ? std::numeric_limits<int64_t>::max() : product;
}

// A limit that is absent, zero or negative means no limit, given as the largest int32 so that
// GainExperience can compare levels without a special case.
int32_t TopLevel(const std::filesystem::path& contentDir) {
    const LobbyService::Json settings =
        LobbyService::ReadJsonFile(contentDir / "devserver" / "replies" / "GameSettingService" / "GetGameSetting.json");
    const int32_t top = settings.value(LobbyService::Json::json_pointer("/gameSetting/limitmaxlevel"), 0);
    return top > 0 ? top : std::numeric_limits<int32_t>::max();
}

}  // namespace

// Members are initialised in the order of their declaration, not of this list: contentDir_ has to
// be declared before the members read through it, and gameBook_ before bingoUnlockLevels_. A
// required content file that is missing or malformed throws here, so the lobby does not come up
// half loaded.
LobbyService::LobbyService(std::filesystem::path contentDir, const std::filesystem::path& dbFile)
    : contentDir_(std::move(contentDir)),
      settings_(ReadJsonFile(contentDir_ / "devserver" / "server.json")),
      avatarTable_(ReadJsonFile(contentDir_ / "bundles" / "table_avatar" / "avatar.json")),
      shopTable_(ReadJsonFile(contentDir_ / "bundles" / "table_shop" / "shop.json")),
      levelSteps_(LevelSteps(ReadJsonFile(contentDir_ / "bundles" / "table_level" / "level.json"))),
      topLevel_(TopLevel(contentDir_)),
      bingoMostWins_(BingoMostWins(contentDir_)),
      gameBook_(ReadJsonFile(contentDir_ / "bundles" / "table_game" / "game.json")),
      bingoUnlockLevels_(BingoUnlockLevels(gameBook_)),
      store_(dbFile) {
    // Added first, so it runs before the observers that AddPlayObserver appends: they find the
    // player's level already raised by the play.
    playObservers_.push_back([this](PlayerStore& store, const Play& play) { GainExperience(store, play); });
    // Nothing else can hold this object yet, so the lock is free; it is taken because
    // LoadSessionsLocked requires it.
    engine::MutexLock lock(mutex_);
    LoadSessionsLocked();
}

// Credits staked become experience one for one, and the stored experience counts from the start of
// the present level. At level 3 with 80, a bet of 50 gives 130; if the step to level 4 costs 100,
// the player ends at level 4 with 30. A play without a stake, or of an unknown player, changes
// nothing.
void LobbyService::GainExperience(PlayerStore& store, const Play& play) const {
    if (play.bet <= 0) return;
    const std::optional<PlayerAccount> account = store.FindBySsid(play.ssid);
    if (!account) return;
    int32_t lv = account->lv;
    int64_t exp = 0;
    // A sum beyond 64 bits is held at the largest value; wrapped to a negative one, it would wipe
    // out the player's progress.
    if (__builtin_add_overflow(account->exp, play.bet, &exp)) exp = std::numeric_limits<int64_t>::max();
    // One large bet may climb several levels. The climb stops at the top level, at a level the
    // table has no step for, or when the experience left does not pay for the next step.
    for (auto next = levelSteps_.find(lv + 1); lv < topLevel_ && next != levelSteps_.end() && exp >= next->second;
         next = levelSteps_.find(lv + 1)) {
        exp -= next->second;
        ++lv;
    }
    // Nothing is left to climb to at the top, so experience is not gathered there.
    if (lv >= topLevel_) exp = 0;
    store.SetProgress(play.ssid, lv, exp);
}

// The flag beside each handler says whether the call needs a signed-in player. CreateAccount and
// Login go without, since they are how a client comes by a session. A name listed here cannot be
// taken by AddMethod and is not looked up among the reply files.
const std::map<std::string, LobbyService::Method, std::less<>>& LobbyService::Methods() {
    static const std::map<std::string, Method, std::less<>> methods{
        {"LoginService/CreateAccount", {&LobbyService::CreateAccount, false}},
        {"LoginService/Login", {&LobbyService::Login, false}},
        {"jwtService/Refresh", {&LobbyService::Refresh, true}},
        {"LoginService/UpdateFBToken", {&LobbyService::UpdateFBToken, true}},
        {"GameSettingService/GetServerTimeStamp", {&LobbyService::GetServerTimeStamp, true}},
        {"LoginService/GetAccountDetailInfo", {&LobbyService::GetAccountDetailInfo, true}},
        {"LoginService/GetAccountInfo", {&LobbyService::GetAccountInfo, true}},
        {"LoginService/GetAvatorList", {&LobbyService::GetAvatorList, true}},
        {"LoginService/UpdateAvatorId", {&LobbyService::UpdateAvatorId, true}},
        {"LoginService/UnLockAvatorId", {&LobbyService::UnLockAvatorId, true}},
        {"LoginService/CreditNotEnough", {&LobbyService::CreditNotEnough, true}},
        {"BingoService/UpdateBingoBetAmount", {&LobbyService::UpdateBingoBetAmount, true}},
        {"FriendService/GetFriendUserInfo", {&LobbyService::GetFriendUserInfo, true}},
        {"ShopService/Purchase", {&LobbyService::Purchase, true}},
    };
    return methods;
}

// Gives a discarded value for text that does not parse, as the last argument turns the parser's
// exceptions off. Text nested too deep ends the same way, so callers have one result to test for,
// and is_object is false for it too.
LobbyService::Json LobbyService::ParseRequestJson(const std::string& text) {
    struct TooDeep {};
    try {
        return Json::parse(
            text,
            [](int depth, Json::parse_event_t, Json&) {
                // Depth counts from 0 at the outermost value. Throwing ends the parse at once,
                // whereas returning false would drop this value and read on through the rest.
                if (depth >= kMaxJsonDepth) throw TooDeep{};
                return true;
            },
            false);
    } catch (const TooDeep&) {
        return Json(Json::value_t::discarded);
    }
}

// The observer runs inside DeriveUnlocked while mutex_ is released, so it may call back into the
// lobby or wait for another thread's call there.
void LobbyService::SetKeyDerivationObserver(std::function<void()> observer) {
    engine::MutexLock lock(mutex_);
    keyDerivationObserver_ = std::move(observer);
}

// Runs the derivation with mutex_ released, so that other calls are served meanwhile, and takes it
// again on the way out, also after an exception. The derivation must not touch guarded members.
// The caller has to read again whatever it relies on afterwards, as SignInLocked does with the
// password's key.
template <class Derivation>
auto LobbyService::DeriveUnlocked(Derivation derivation) {
    // Copied while the lock is held: once it is released, SetKeyDerivationObserver may replace the
    // member during the call.
    const std::function<void()> observer = keyDerivationObserver_;
    engine::MutexUnlock unlocked(mutex_);
    if (observer) observer();
    return derivation();
}

// Adds to what is queued for the method already, and each call of the method uses up one entry,
// oldest first. Asking for two of one code and then one of another gives three odd answers in that
// order, and then normal service again.
void LobbyService::ProvokeStatus(const std::string& method, int32_t statuscode, int times) {
    engine::MutexLock lock(mutex_);
    auto& queue = provoked_[method];
    for (int i = 0; i < times; ++i) queue.push_back(statuscode);
}

// Returns false when no reply file answers to the name. A new patch takes the place of the one
// before and is not merged into it; a null member in it removes that member from the reply.
// StartCredit reads the file directly and does not see patches.
bool LobbyService::PatchReply(const std::string& method, Json patch) {
    if (!ReplyFile(method)) return false;
    engine::MutexLock lock(mutex_);
    replyPatches_.insert_or_assign(method, std::move(patch));
    return true;
}

// Turns exceptions into replies, so that a failing method still gets an answer. The catches are
// tried in order, so the general one has to stay last. Credit out of range is an ordinary refusal
// under HTTP 200, while the other two are server errors under 500.
template <class Work>
LobbyReply LobbyService::Guarded(const std::string& method, Work work) {
    try {
        return work();
    } catch (const CreditRangeError& e) {
        // Refused as the shop refuses an overflowing purchase.
        return Refuse(LobbyStatus::RequestRefused, e.what());
    } catch (const StoreError& e) {
        return Refuse(LobbyStatus::BadRequest, e.what(), 500);
    } catch (const std::exception& e) {
        return Refuse(LobbyStatus::BadRequest, method + ": " + e.what(), 500);
    }
}

// The lock is held for the whole call, so handlers run one at a time and can check and then write
// without another call slipping in between. The exception is the time a handler spends in
// DeriveUnlocked.
LobbyReply LobbyService::Handle(const std::string& method, const std::string& token, const std::string& body) {
    engine::MutexLock lock(mutex_);
    return Guarded(method, [&]() REQUIRES(mutex_) { return HandleLocked(method, token, body); });
}

// Takes the oldest queued status off the method's queue, or gives nothing when none is waiting. An
// emptied queue stays in the map, hence the test for empty.
std::optional<LobbyReply> LobbyService::ProvokedLocked(const std::string& method) {
    const auto provoked = provoked_.find(method);
    if (provoked == provoked_.end() || provoked->second.empty()) return std::nullopt;
    const int32_t code = provoked->second.front();
    provoked->second.pop_front();
    // The client makes the negative codes itself when an exchange fails: provoking one fails the
    // exchange in that way.
    switch (code) {
        case LobbyStatus::NoResponseRetried:
        case LobbyStatus::NoResponse: return LobbyReply{503, "", code};
        case LobbyStatus::DataError: return LobbyReply{200, "<html>not a reply</html>", code};
        case LobbyStatus::ClientTooOld: {
            DS::LoginService_Login_Response reply;
            reply.newVersion = settings_.value("newVersionUrl", "");
            return Reply(std::move(reply), code, "provoked");
        }
        default: return Refuse(code, "provoked");
    }
}

LobbyReply LobbyService::HandleLocked(const std::string& method, const std::string& token, const std::string& body) {
    // Comes before the name, the body and the token are looked at, so a status can be provoked for
    // an unknown method or a caller without a session too.
    if (std::optional<LobbyReply> provoked = ProvokedLocked(method)) return *provoked;

    const auto known = Methods().find(method);
    // Added methods are searched when the built-in table does not have the name; otherwise the
    // iterator is set to the end, which makes served false.
    const auto service = known == Methods().end() ? serviceMethods_.find(method) : serviceMethods_.end();
    const bool served = service != serviceMethods_.end();
    std::optional<Json> replyFile;
    if (known == Methods().end() && !served) {
        // The last resort, read from disk at each call, so an edited file shows without a restart.
        // An unknown name ends here with 404, before its body is parsed.
        replyFile = ReplyFile(method);
        if (!replyFile) return Refuse(LobbyStatus::BadRequest, "unknown method " + method, 404);
    }

    // The parser's message would quote the body, which may hold a password: none is passed on.
    const Json request = body.empty() ? Json::object() : ParseRequestJson(body);
    // Tested before is_object, since a discarded value is no object either and would get the wrong
    // message. An empty body has been read as an empty object and passes both tests.
    if (request.is_discarded())
        return Refuse(LobbyStatus::BadRequest,
                      method + ": the body is not JSON or nests deeper than " + std::to_string(kMaxJsonDepth), 400);
    if (!request.is_object()) return Refuse(LobbyStatus::BadRequest, method + ": the body is not a JSON object", 400);

    int64_t ssid = 0;
    // known may be dereferenced here: with neither a reply file nor an added method, the name was
    // found in the table, or the call would have ended with 404. Reply files and added methods
    // need a session without exception.
    if (replyFile || served || known->second.needsLogin) {
        int32_t refusal = LobbyStatus::Success;
        ssid = SessionLocked(token, refusal);
        if (ssid == 0)
            return Refuse(refusal, refusal == LobbyStatus::SignedInElsewhere ? "signed in elsewhere" : "token refused");
    }
    if (replyFile) {
        // Patches the copy just read, so the file stays as it is and the patch is applied afresh
        // at each call.
        if (const auto patch = replyPatches_.find(method); patch != replyPatches_.end())
            replyFile->merge_patch(patch->second);
        Json reply = Json::object();
        reply["retstatus"] = Status(LobbyStatus::Success, "Success");
        // A retstatus in the file is skipped, so it cannot replace the success set above.
        for (const auto& [key, value] : replyFile->items())
            if (key != "retstatus") reply[key] = value;
        return {200, reply.dump(), LobbyStatus::Success};
    }
    try {
        // An added method gets the account as it stands now and the player's own time, so it need
        // not take the lock to ask for either.
        if (served) {
            const PlayerAccount account = AccountLocked(ssid);
            return service->second(PlayerCall{store_, account, request, ServerNowLocked(ssid)});
        }
        // For a method that needs no login the ssid is 0 and the token is passed unchecked;
        // CreateAccount checks it itself when it links a social login.
        return (this->*known->second.handler)(Request{request, ssid, token});
    } catch (const Json::exception& e) {
        // Type errors name the member and the expected type, never a text value.
        return Refuse(LobbyStatus::BadRequest, method + ": malformed request: " + e.what(), 400);
    }
}

// Returns Success after running the work, or the refusal with the work left out. The work runs
// with mutex_ held, so it must not call methods that take the lock, such as ServerNow. Its
// exceptions reach the caller, as Guarded is not involved here.
int32_t LobbyService::WithPlayer(const std::string& token,
                                 const std::function<void(PlayerStore&, const PlayerAccount&)>& work) {
    engine::MutexLock lock(mutex_);
    int32_t refusal = LobbyStatus::Success;
    const int64_t ssid = SessionLocked(token, refusal);
    if (ssid == 0) return refusal;
    work(store_, AccountLocked(ssid));
    return LobbyStatus::Success;
}

// Gives 0 for a refused token and drops the reason. The lock is released on return, so the session
// may have ended by the time the caller uses the number.
int64_t LobbyService::SignedInSsid(const std::string& token) {
    int64_t ssid = 0;
    WithPlayer(token, [&](PlayerStore&, const PlayerAccount& account) { ssid = account.ssid; });
    return ssid;
}

// Settles whose order it is, and with which HTTP status to refuse it: 401 without a session, 403
// when the order names another player. With a token of player 9, an order naming 7 is refused,
// while one naming 9 or nobody goes to 9. The ssid is 0 in both refusals.
LobbyService::OrderedPlayer LobbyService::PlayerOfOrder(const std::string& token, std::optional<int64_t> named,
                                                        const std::string& what) {
    const int64_t ssid = SignedInSsid(token);
    if (ssid == 0)
        return {0, 401,
                (what.empty() ? "" : what + " ") + "only for a signed-in player: send its token (Authorization)"};
    if (named && *named != ssid) return {0, 403, "the token is not that player's"};
    return {ssid, 200, {}};
}

// Gathers concurrent callers so that one commit serves several. If A comes alone, it commits its
// own work; B and C arriving meanwhile wait, then B finds itself first and commits both. The line
// holds pointers to members on the callers' stacks, which stay valid because a caller does not
// leave before its member is done.
int32_t LobbyService::WithPlayerCommitted(const std::string& token,
                                          const std::function<void(PlayerStore&, const PlayerAccount&)>& work) {
    GroupMember mine{token, work, LobbyStatus::Success, {}, false};
    {
        engine::MutexLock line(groupMutex_);
        groupLine_.push_back(&mine);
        // Wakes for one of two reasons: another caller has finished this work, or this caller is
        // now first and has to commit. A group stays in line during its commit, so no newcomer can
        // become first and start a second one.
        line.Wait(groupTurn_, [&]() REQUIRES(groupMutex_) { return mine.done || groupLine_.front() == &mine; });
        if (!mine.done) {
            // First in line: this caller commits everyone waiting now; the ones arriving meanwhile
            // form the next group.
            const std::vector<GroupMember*> group(groupLine_.begin(), groupLine_.end());
            // Released before mutex_ is taken, so that others can join the line during the commit
            // and the two mutexes are not held together here.
            line.unlock();
            {
                engine::MutexLock lock(mutex_);
                CommitGroupLocked(group);
            }
            line.lock();
            // New members join at the back, so the group is still the front of the line and one
            // pop for each member removes exactly it. Done is set under groupMutex_, which also
            // makes the status and error written before it visible to the waiting owner.
            for (GroupMember* member : group) {
                groupLine_.pop_front();
                member->done = true;
            }
            // All have to be woken: the finished members to return, and the new first in line to
            // commit the next group.
            groupTurn_.notify_all();
        }
    }
    // Each caller gets the error of its own work, thrown in its own thread, whoever did the
    // commit.
    if (mine.error) std::rethrow_exception(mine.error);
    return mine.status;
}

// Counts the members being committed as well, since they leave the line after their commit.
size_t LobbyService::WaitingToCommit() {
    engine::MutexLock line(groupMutex_);
    return groupLine_.size();
}

// Lets no exception out. One that escaped would leave the group in line with its members not done,
// and their callers would wait for good.
void LobbyService::CommitGroupLocked(const std::vector<GroupMember*>& group) {
    try {
        std::vector<std::function<void()>> works;
        works.reserve(group.size());
        for (GroupMember* member : group)
            works.emplace_back([this, member]() REQUIRES(mutex_) {
                // The session is looked up when the work's turn comes. A refusal is written to the
                // member's status, which otherwise stays at Success, and its work is skipped
                // without harm to the others.
                const int64_t ssid = SessionLocked(member->token, member->status);
                if (ssid != 0) member->work(store_, AccountLocked(ssid));
            });
        const std::vector<std::exception_ptr> errors = store_.CommitTogether(works);
        // The errors come in the order of the works, which is the order of the group, so the index
        // joins them.
        for (size_t i = 0; i < group.size(); ++i) group[i]->error = errors[i];
    } catch (...) {
        // The commit as a whole failed, so each member without an error of its own gets this one
        // and no caller takes its work for done.
        for (GroupMember* member : group)
            if (!member->error) member->error = std::current_exception();
    }
}

// A name can be served once: a built-in method or an earlier addition makes this throw. An added
// method goes before a reply file of the same name, which HandleLocked then does not read.
void LobbyService::AddMethod(const std::string& method, ServiceMethod handler) {
    engine::MutexLock lock(mutex_);
    if (Methods().count(method) != 0 || !serviceMethods_.emplace(method, std::move(handler)).second)
        throw std::logic_error("the lobby serves " + method + " already");
}

// Adds up three parts: the pinned or the system time, the offset of the whole lobby, and the
// player's own. Pinned at 1000 with a lobby offset of 60 and a player's of 3600, the player reads
// 4660 and a player without an offset reads 1060.
int64_t LobbyService::ServerNowLocked(int64_t ssid) const {
    const auto player = playerClockOffsets_.find(ssid);
    const int64_t base = pinnedClock_ ? *pinnedClock_ : static_cast<int64_t>(std::time(nullptr));
    return base + clockOffset_ + (player != playerClockOffsets_.end() ? player->second : 0);
}

// Stops the base of the clock, not its offsets: after the lobby was advanced by 60, pinning at
// 1000 reads 1060.
void LobbyService::PinClock(int64_t epochSeconds) {
    engine::MutexLock lock(mutex_);
    pinnedClock_ = epochSeconds;
}

// Sets the lobby's offset so that its clock reads the given time now and, unless pinned, runs on
// from there. With a base of 5000 and a start at 2000 the offset is -3000. It replaces earlier
// lobby-wide advances, while players' own offsets still come on top.
void LobbyService::StartClockAt(int64_t epochSeconds) {
    engine::MutexLock lock(mutex_);
    clockOffset_ = epochSeconds - (pinnedClock_ ? *pinnedClock_ : static_cast<int64_t>(std::time(nullptr)));
}

int64_t LobbyService::ServerNow(int64_t ssid) {
    engine::MutexLock lock(mutex_);
    return ServerNowLocked(ssid);
}

// An ssid of 0 moves the clock of the whole lobby, which is held in memory and gone after a
// restart. A player's own offset is stored and loaded again by LoadSessionsLocked.
void LobbyService::AdvanceClock(int64_t ssid, int64_t seconds) {
    engine::MutexLock lock(mutex_);
    if (ssid == 0) {
        clockOffset_ += seconds;
        return;
    }
    // Kept with the player first: a clock that a failed write left moved would not outlive a restart.
    const auto player = playerClockOffsets_.find(ssid);
    // Advances add up: two of 3600 seconds leave the player 7200 ahead.
    const int64_t offset = (player != playerClockOffsets_.end() ? player->second : 0) + seconds;
    store_.SetClockOffset(ssid, offset);
    playerClockOffsets_[ssid] = offset;
}

void LobbyService::AddPlayObserver(PlayObserver observer) {
    // The lock orders the addition before every report, which comes from lock-held work.
    engine::MutexLock lock(mutex_);
    playObservers_.push_back(std::move(observer));
}

// To be called with mutex_ held, from within the work that records the play. The time is set here,
// over whatever the caller put in, so that the observers see one and the same moment. They run in
// the order they were added, and one that throws keeps the later ones from running.
void LobbyService::NotePlay(PlayerStore& store, const Play& play) {
    Play stamped = play;
    stamped.now = ServerNowHeld(play.ssid);
    for (const PlayObserver& observer : playObservers_) observer(store, stamped);
}

// Reaches a player by number, with no session needed, and returns false without running the work
// when there is no such account. The work runs under mutex_, as in WithPlayer.
bool LobbyService::WithAccount(int64_t ssid, const std::function<void(PlayerStore&, const PlayerAccount&)>& work) {
    engine::MutexLock lock(mutex_);
    const std::optional<PlayerAccount> account = store_.FindBySsid(ssid);
    if (!account) return false;
    work(store_, *account);
    return true;
}

// Stands for the token in the session maps and in the store, so the token itself is held by the
// client alone. Changing the digest would cut off the sessions already stored, as their tokens
// would no longer lead to them.
std::string LobbyService::TokenDigest(const std::string& token) {
    return engine::crypto::ToHex(engine::crypto::Sha1(engine::crypto::AsBytes(token)));
}

void LobbyService::LoadSessionsLocked() {
    for (auto& [ssid, digest] : store_.Sessions()) {
        // Copied into the first map before the next line moves it away; the other order would file
        // the session under a moved-from string.
        sessions_[digest] = ssid;
        currentToken_[ssid] = std::move(digest);
    }
    // Keeps the store's order, because RetireLocked drops from the front of this queue first.
    for (auto& [digest, status] : store_.RetiredSessions()) {
        retired_.emplace(digest, status);
        retiredOrder_.push_back(std::move(digest));
    }
    for (const auto& [ssid, offset] : store_.ClockOffsets()) playerClockOffsets_[ssid] = offset;
}

// Gives the player's ssid, or 0 with the reason in refusal. On success refusal is left untouched,
// so callers set it to Success beforehand. A retired token gets the status it was retired with,
// and an unknown or empty one gets TokenRefused.
int64_t LobbyService::SessionLocked(const std::string& token, int32_t& refusal) const {
    const std::string digest = token.empty() ? std::string() : TokenDigest(token);
    if (const auto it = sessions_.find(digest); !token.empty() && it != sessions_.end()) return it->second;
    const auto retired = retired_.find(digest);
    refusal = !token.empty() && retired != retired_.end() ? retired->second : LobbyStatus::TokenRefused;
    return 0;
}

// A player has one session at a time, so the one before is ended first, and its token is answered
// with displacedStatus from then on. The token is returned to be handed out and cannot be asked
// for again, as its digest is what stays.
std::string LobbyService::NewSessionLocked(int64_t ssid, int32_t displacedStatus) {
    EndSessionLocked(ssid, displacedStatus);
    std::string token = RandomHex(32);
    const std::string digest = TokenDigest(token);
    // Written before the maps: if the store throws, memory does not hold a session that a restart
    // would lose.
    store_.SetSession(ssid, digest);
    sessions_[digest] = ssid;
    currentToken_[ssid] = digest;
    return token;
}

void LobbyService::EndSessionLocked(int64_t ssid, int32_t status) {
    const auto current = currentToken_.find(ssid);
    if (current == currentToken_.end()) return;
    // A copy, not a reference: the entry it comes from is erased before RetireLocked uses the
    // digest.
    const std::string digest = current->second;
    store_.EndSession(ssid);
    sessions_.erase(digest);
    currentToken_.erase(current);
    RetireLocked(digest, status);
}

void LobbyService::RetireLocked(const std::string& digest, int32_t status) {
    store_.RetireSession(digest, status, kRetiredTokensKept);
    // A digest already retired keeps its first status and gets no second place in the queue; with
    // two, dropping the older would forget it while the newer still stood in line.
    if (retired_.emplace(digest, status).second) retiredOrder_.push_back(digest);
    // With the 4097th digest the oldest one goes, from the map and the queue together.
    while (retiredOrder_.size() > kRetiredTokensKept) {
        retired_.erase(retiredOrder_.front());
        retiredOrder_.pop_front();
    }
}

// A session implies an account, so a missing one is a broken store and not a refusal: it throws,
// and Guarded answers 500.
PlayerAccount LobbyService::AccountLocked(int64_t ssid) {
    auto account = store_.FindBySsid(ssid);
    if (!account) throw StoreError("the account of a session is gone");
    return *account;
}

// Gives nothing when the name is not plain or has no file, and throws when the file is there but
// is not a JSON object. The split is at the first slash, and since neither a second slash nor a
// dot counts as plain, a name cannot lead out of the replies folder.
std::optional<LobbyService::Json> LobbyService::ReplyFile(const std::string& method) const {
    // Only "<Service>/<Method>" of plain names can name a file.
    const size_t slash = method.find('/');
    const auto plain = [](std::string_view part) {
        // The characters are taken as unsigned because isalnum is undefined for negative values,
        // which bytes beyond ASCII can have as plain char.
        return !part.empty() &&
               std::all_of(part.begin(), part.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
    };
    if (slash == std::string::npos || !plain(std::string_view(method).substr(0, slash)) ||
        !plain(std::string_view(method).substr(slash + 1)))
        return std::nullopt;
    const std::filesystem::path file = contentDir_ / "devserver" / "replies" / (method + ".json");
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    Json reply = ReadJsonFile(file);
    if (!reply.is_object()) throw std::runtime_error(file.string() + " is not a JSON object");
    return reply;
}

// Read at each account creation, so an edited amount applies to the next new player. It is 0 when
// the settings do not name one.
int64_t LobbyService::StartCredit() const {
    const auto settings = ReplyFile("GameSettingService/GetGameSetting");
    if (!settings) return 0;
    return settings->value(Json::json_pointer("/gameSetting/startgamemoney"), int64_t{0});
}

// Finds or makes the account of an identity and gives it a new password. The prefix in the
// identity keeps the kinds of login apart, so a device code and a social token of the same text
// are two players. Sending the same identity again leads to the same account, with hasaccount set.
LobbyReply LobbyService::CreateAccount(const Request& request) {
    const auto record = Read<DS::LoginService_CreateAccount_Request>(request.body);
    std::string identity;
    switch (record.accountType) {
        case 0:  // a guest is its device
            if (record.imeiCode && !record.imeiCode->empty()) identity = "guest:" + *record.imeiCode;
            break;
        case 1:
            if (!record.fbToken || record.fbToken->empty())
                return Refuse(LobbyStatus::RequestRefused, "no social-network token");
            identity = "fb:" + *record.fbToken;
            break;
        case 2:
            if (!record.appleToken || record.appleToken->empty())
                return Refuse(LobbyStatus::RequestRefused, "no Apple token");
            identity = "apple:" + *record.appleToken;
            break;
        default:
            return Refuse(LobbyStatus::BadRequest,
                          "LoginService/CreateAccount: unknown account type " + std::to_string(record.accountType),
                          400);
    }

    // Each creation hands out a fresh password; the one given before stops working.
    const std::string password = RandomHex(16);
    // Done before the identity is looked up, because the lock is released meanwhile. Looked up
    // earlier, two calls for the same new identity could both find no account and both go on to
    // create one.
    const PasswordKey key = DeriveUnlocked([&] { return PlayerStore::DeriveKey(password); });

    std::optional<PlayerAccount> account = store_.FindByIdentity(identity);
    // Taken before the linking below: an account that was just linked does not count as found, so
    // its session is not ended and the reply's hasaccount is false.
    const bool hasAccount = account.has_value();
    // An ssid of 0 has to be ruled out here, as SessionLocked gives 0 for a refused token and the
    // two would compare as equal.
    if (!account && record.accountType != 0 && record.ssid != 0) {
        // Linking a social login to the signed-in player's own account: only that player's
        // token may name its ssid, so no one can take over another account by its number.
        int32_t refusal = LobbyStatus::Success;
        if (SessionLocked(request.token, refusal) == record.ssid) {
            store_.BindIdentity(record.ssid, identity, record.accountType);
            // Read again so that the record includes the change just made. If the token was not
            // that player's, account stays empty and a new one is created.
            account = store_.FindBySsid(record.ssid);
        }
    }
    if (!account) {
        std::vector<int32_t> freeAvatars;
        // An avatar without a price, or with a price of 0, belongs to a new player from the start.
        for (const Json& row : avatarTable_.at("Rows"))
            if (row.value("Money", int64_t{0}) == 0) freeAvatars.push_back(row.at("Id").get<int32_t>());
        std::sort(freeAvatars.begin(), freeAvatars.end());
        account = store_.Create(identity, record.accountType, StartCredit(), freeAvatars,
                                settings_.value("nickNameFormat", std::string("Player{0}")));
    }
    // The account made again (on another device, or on this one after a sign-out) ends the
    // session signed in with the password before: its token, and the request gateway's sessions
    // opened with it, stop working as if signed in elsewhere. A social login linked to the
    // signed-in player's own account, at that player's asking, leaves its session as it is.
    if (hasAccount) EndSessionLocked(account->ssid, LobbyStatus::SignedInElsewhere);
    // The store gets the derived key; the password itself goes out in this reply and is not kept.
    store_.SetPassword(account->ssid, key);

    DS::LoginService_CreateAccount_Response reply;
    reply.account = account->account;
    reply.password = password;
    reply.hasaccount = hasAccount;
    reply.ssid = static_cast<int32_t>(account->ssid);
    return Reply(std::move(reply));
}

LobbyReply LobbyService::Login(const Request& request) {
    const auto record = Read<DS::LoginService_Login_Request>(request.body);
    // Checked before the password, so an outdated client learns where to get a new version
    // whatever account it sends. A minimum that is not set reads as version 0 and lets ordinary
    // version numbers pass.
    if (VersionBelow(record.version.value_or(""), settings_.value("minimumVersion", std::string()))) {
        DS::LoginService_Login_Response reply;
        reply.newVersion = settings_.value("newVersionUrl", std::string());
        return Reply(std::move(reply), LobbyStatus::ClientTooOld, "client too old");
    }
    std::optional<SessionOpened> opened = SignInLocked(record.account.value_or(""), record.password.value_or(""));
    if (!opened) return Refuse(LobbyStatus::LoginRefused, "account or password does not match");

    DS::LoginService_Login_Response reply;
    reply.account = opened->account.account;
    reply.jwt = std::move(opened->token);
    reply.fbtoken = "";
    reply.newVersion = "";
    reply.ssid = static_cast<int32_t>(opened->account.ssid);
    return Reply(std::move(reply));
}

// An unknown name and a wrong password both give nothing, so Login answers them alike. Success
// ends the player's earlier session, whose token is then answered as signed in elsewhere.
std::optional<LobbyService::SessionOpened> LobbyService::SignInLocked(const std::string& name,
                                                                      const std::string& password) {
    // A password replaced while its key was checked counts as not matching: the login comes after
    // the replacement.
    const std::optional<PasswordKey> key = store_.PasswordKeyOf(name);
    // The key is a copy, since the check runs with the lock released. The second read then tells
    // whether CreateAccount has set another password in the meantime.
    if (!key || !DeriveUnlocked([&] { return PlayerStore::Matches(*key, password); }) ||
        store_.PasswordKeyOf(name) != key)
        return std::nullopt;
    const std::optional<PlayerAccount> found = store_.FindByAccount(name);
    if (!found) return std::nullopt;
    return SessionOpened{*found, NewSessionLocked(found->ssid, LobbyStatus::SignedInElsewhere)};
}

// Signs in without a method call: the client's version is not checked, and a store error is thrown
// to the caller instead of becoming a reply.
std::optional<std::string> LobbyService::SignIn(const std::string& account, const std::string& password) {
    engine::MutexLock lock(mutex_);
    std::optional<SessionOpened> opened = SignInLocked(account, password);
    if (!opened) return std::nullopt;
    return std::move(opened->token);
}

LobbyReply LobbyService::Refresh(const Request& request) {
    const auto record = Read<DS::JWTRefresh_Request>(request.body);
    const PlayerAccount account = AccountLocked(request.ssid);
    // The token already tells the player; the account name in the body has to agree, or no new
    // token is given.
    if (record.account.value_or("") != account.account)
        return Refuse(LobbyStatus::TokenRefused, "the token is not this account's");
    DS::JWTRefresh_Response reply;
    reply.account = account.account;
    // The token just used stops working at once and is answered with TokenRefused, not as signed
    // in elsewhere, which is what Login leaves behind.
    reply.jwt = NewSessionLocked(account.ssid, LobbyStatus::TokenRefused);
    return Reply(std::move(reply));
}

// The body is read just to have its types checked. The token returned is random and is not stored,
// so nothing here can recognise it later.
LobbyReply LobbyService::UpdateFBToken(const Request& request) {
    Read<DS::LoginService_UpdateFBToken_Request>(request.body);
    DS::LoginService_UpdateFBToken_Response reply;
    reply.fbtoken = RandomHex(32);
    return Reply(std::move(reply));
}

LobbyReply LobbyService::GetServerTimeStamp(const Request& request) {
    DS::GameSettingService_GetServerTimeStamp_Response reply;
    // The player's own time, so an advance made for this player alone shows here too.
    reply.timestamp = static_cast<int32_t>(ServerNowLocked(request.ssid));
    return Reply(std::move(reply));
}

LobbyReply LobbyService::GetAccountDetailInfo(const Request& request) {
    const PlayerAccount account = AccountLocked(request.ssid);
    DS::LoginService_GetAccountDetailInfo_Response reply;
    reply.account = account.account;
    reply.nickName = account.nickName;
    reply.fbfirstreward = store_.HasClaim(request.ssid, kFirstSocialLoginClaim) ? 1 : 0;
    reply.exp = account.exp;
    reply.lv = account.lv;
    reply.avatarID = account.avatarId;
    reply.iappackage = settings_.value("iappackage", std::vector<int32_t>{});
    return Reply(std::move(reply));
}

LobbyReply LobbyService::GetAccountInfo(const Request& request) {
    const PlayerAccount account = AccountLocked(request.ssid);
    DS::LoginService_GetAccountInfo_Response reply;
    // A resource row is [type, amount], so a credit of 500 goes out as [[2, 500]]; reward rows
    // have an item id in between.
    reply.userMoney = std::vector<std::vector<int64_t>>{{kMoney, account.credit}};
    reply.exp = account.exp;
    reply.lv = account.lv;
    return Reply(std::move(reply));
}

LobbyReply LobbyService::GetAvatorList(const Request& request) {
    DS::LoginService_GetAvatorList_Response reply;
    reply.avatorList = store_.Avatars(request.ssid);
    return Reply(std::move(reply));
}

LobbyReply LobbyService::UpdateAvatorId(const Request& request) {
    const auto record = Read<DS::LoginService_UpdateAvatorId_Request>(request.body);
    const std::vector<int32_t> avatars = store_.Avatars(request.ssid);
    // A player can wear just the avatars the store lists as theirs, so the choice is checked
    // before it is written.
    if (std::find(avatars.begin(), avatars.end(), record.Id) == avatars.end())
        return Refuse(LobbyStatus::RequestRefused, "avatar " + std::to_string(record.Id) + " is not unlocked");
    store_.SetAvatarId(request.ssid, record.Id);
    return Reply(DS::LoginService_UpdateAvatorId_Response{});
}

// Refuses in order: no such avatar, already owned, level too low, too little credit. Nothing is
// written until all four have passed, and the price and the avatar go to the store in one call.
LobbyReply LobbyService::UnLockAvatorId(const Request& request) {
    const auto record = Read<DS::LoginService_UnLockAvatorld_Request>(request.body);
    const Json& rows = avatarTable_.at("Rows");
    const auto row =
        std::find_if(rows.begin(), rows.end(), [&](const Json& r) { return r.value("Id", 0) == record.Id; });
    if (row == rows.end()) return Refuse(LobbyStatus::RequestRefused, "no avatar " + std::to_string(record.Id));
    const PlayerAccount account = AccountLocked(request.ssid);
    const std::vector<int32_t> avatars = store_.Avatars(request.ssid);
    const int64_t price = row->value("Money", int64_t{0});
    if (std::find(avatars.begin(), avatars.end(), record.Id) != avatars.end())
        return Refuse(LobbyStatus::RequestRefused, "avatar " + std::to_string(record.Id) + " is unlocked already");
    if (account.lv < row->value("Level", 0))
        return Refuse(LobbyStatus::RequestRefused, "the player's level is too low");
    // A negative price in the table is refused as well, because taking it off would add credit.
    if (price < 0 || account.credit < price) return Refuse(LobbyStatus::RequestRefused, "not enough credit");
    if (!store_.UnlockAvatar(request.ssid, record.Id, price))
        return Refuse(LobbyStatus::RequestRefused, "avatar " + std::to_string(record.Id) + " is unlocked already");

    DS::LoginService_UnLockAvatorld_Response reply;
    // A reward row [type, item id, amount], which the client adds to its resources.
    reply.credit = std::vector<std::vector<int64_t>>{{kMoney, 0, -price}};
    reply.avatarList = store_.Avatars(request.ssid);
    return Reply(std::move(reply));
}

LobbyReply LobbyService::CreditNotEnough(const Request& request) {
    Read<DS::LoginService_CreditNotEnough_Request>(request.body);
    return Reply(DS::LoginService_CreditNotEnough_Response{});
}

// Applies one uploaded record of bingo play. The order of the steps matters: resends and wins
// already paid are answered first, since the credit has moved on since then and the checks below
// would refuse them. What is left has to start from the player's present credit, add up, and win
// no more than its rounds can pay.
LobbyReply LobbyService::UpdateBingoBetAmount(const Request& request) {
    const auto record = Read<DS::BingoService_UpdateBingoBetAmount_Request>(request.body);
    const PlayerAccount account = AccountLocked(request.ssid);
    DS::BingoService_UpdateBingoBetAmount_Response reply;
    reply.gameName = record.gameName.value_or("");

    // Nothing spent and nothing won: the upload only asks for the credit.
    if (record.totalBet == 0 && record.winCredit == 0) {
        reply.beforeCredit = account.credit;
        reply.afterCredit = account.credit;
        return Reply(std::move(reply));
    }

    BingoPlayRecord play;
    play.seq = record.seq.value_or("");
    play.gameName = record.gameName.value_or("");
    play.totalBet = record.totalBet;
    play.bet = record.bet;
    // Kept as JSON text, so prices of 5 and 10 become "[5,10]". A missing list and an empty one
    // both give "[]", so a resend that differs just in that still has the same text.
    play.extraBalls = Json(record.extraBalls.value_or(std::vector<int32_t>{})).dump();
    play.winCredit = record.winCredit;
    play.beforeCredit = record.beforeCredit;
    play.afterCredit = record.afterCredit;

    // A resend of any record applied before (its reply was lost) is answered again, not applied twice.
    if (store_.HasBingoRecord(request.ssid, play)) {
        // The record's own figures are returned, not the present credit, so the client gets the
        // answer it missed.
        reply.beforeCredit = play.beforeCredit;
        reply.afterCredit = play.afterCredit;
        return Reply(std::move(reply));
    }
    // The win a round was kept with comes in a record that stakes nothing, under the round's
    // serial. Another such record of that round, sent after the app stopped between paying the win
    // and forgetting it, was paid already: the player's credit stands.
    if (record.totalBet == 0 && record.winCredit > 0 && !play.seq.empty() &&
        store_.KeptWinPaid(request.ssid, play.seq)) {
        reply.beforeCredit = account.credit;
        reply.afterCredit = account.credit;
        return Reply(std::move(reply), LobbyStatus::Success, "the round's win was paid before");
    }

    // A title the book does not list as bingo, or one above the player's level, has no round to record.
    const auto title = bingoUnlockLevels_.find(play.gameName);
    if (title == bingoUnlockLevels_.end())
        return Refuse(LobbyStatus::RequestRefused, "the bingo record names no bingo title of the game book");
    if (account.lv < title->second)
        return Refuse(LobbyStatus::RequestRefused,
                      "the bingo record's title " + play.gameName + " opens at level " + std::to_string(title->second));
    const auto& balls = record.extraBalls;
    // Comes before the sums below, which count on amounts of zero or more: a negative price could
    // hide the cost of the other balls, and a negative stake would raise the credit.
    const bool negative = record.totalBet < 0 || record.bet < 0 || record.winCredit < 0 ||
                          (balls && std::any_of(balls->begin(), balls->end(), [](int32_t price) { return price < 0; }));
    if (negative) return Refuse(LobbyStatus::RequestRefused, "a bingo record with a negative amount");
    if (const std::optional<std::string> refusal = ExtraBallsRefusal(record.totalBet, balls))
        return Refuse(LobbyStatus::RequestRefused, *refusal);
    if (record.beforeCredit != account.credit)
        return Refuse(LobbyStatus::RequestRefused, "the bingo record does not start from the player's credit");
    // The cards and the extra balls are bought before the round pays: its wins stake nothing.
    if (record.totalBet > record.beforeCredit)
        return Refuse(LobbyStatus::RequestRefused, "the bingo record stakes more than the player's credit");
    int64_t expected = 0;
    // The stake is no more than the credit by now, so the subtraction cannot go below zero and the
    // addition is the one step that can overflow. A credit of 1000 with 50 staked and 120 won must
    // end at 1070.
    if (__builtin_add_overflow(record.beforeCredit - record.totalBet, record.winCredit, &expected))
        return Refuse(LobbyStatus::RequestRefused, "the bingo record's win takes the credit beyond its range");
    if (record.afterCredit != expected)
        return Refuse(LobbyStatus::RequestRefused,
                      "the bingo record's after-credit is not its before-credit less bets plus wins");
    // Has to be worked out before ApplyBingoRecord, while the store's last record is still the one
    // before this.
    const int64_t most = MostBingoWinLocked(request.ssid, play);
    if (record.winCredit > most)
        return Refuse(LobbyStatus::RequestRefused, "the bingo record wins " + std::to_string(record.winCredit) +
                                                       ", more than its rounds can pay (" + std::to_string(most) + ")");

    // The round's progress in every feature lands with it or not at all, as a slot round's does.
    // The observers run inside the store's transaction, under the lock this method holds, which the
    // analysis does not follow into the callback.
    store_.ApplyBingoRecord(request.ssid, play, [&]() NO_THREAD_SAFETY_ANALYSIS {
        // A record that stakes nothing is reported to the observers too, though GainExperience
        // gives no experience for it.
        NotePlay(store_, {request.ssid, play.gameName, record.totalBet, record.winCredit});
    });
    reply.beforeCredit = play.beforeCredit;
    reply.afterCredit = play.afterCredit;
    return Reply(std::move(reply));
}

// The extra balls' prices are part of the record's stake, so together they cost no more than it.
// A round offers at most kMostExtraBallsPerRound of them, and each round of a record after its
// first staked its cards in it, a credit at least (the first one's may have gone in the record
// before): more prices than those rounds offer are no balls a title sold.
std::optional<std::string> LobbyService::ExtraBallsRefusal(int32_t totalBet,
                                                           const std::optional<std::vector<int32_t>>& prices) {
    if (!prices || prices->empty()) return std::nullopt;
    // Summed in 64 bits, as a long list of 32-bit prices could overflow their own type.
    int64_t priced = 0;
    for (const int32_t price : *prices) priced += price;
    if (priced > totalBet)
        return "the bingo record's extra balls cost " + std::to_string(priced) + ", more than its stake of " +
               std::to_string(totalBet);
    // What is left of the stake after the balls bounds the further rounds at one credit each. With
    // 10 staked and balls of 3 and 4, 3 credits are left, so at most 4 rounds and 4 times the
    // balls of a round.
    const int64_t rounds = 1 + (totalBet - priced);
    if (static_cast<int64_t>(prices->size()) > rounds * kMostExtraBallsPerRound)
        return "the bingo record holds " + std::to_string(prices->size()) + " extra balls, more than the " +
               std::to_string(rounds * kMostExtraBallsPerRound) + " its stake's rounds can offer";
    return std::nullopt;
}

// The most a record may win: its own stake times the title's figure, plus what the last round
// before it may still owe. At 500 a credit, a stake of 20 allows 10000. If the previous record
// staked 30, 10 of it in its last round, and won 14000, then 15000 - 14000 leaves 1000, less than
// that round's 5000, so the limit is 11000.
int64_t LobbyService::MostBingoWinLocked(int64_t ssid, const BingoPlayRecord& play) {
    const auto mostPerBet = [this](const std::string& game) {
        const auto found = bingoMostWins_.find(game);
        // A title without a published figure can pay nothing, so a win on its stake is over the
        // limit.
        return found == bingoMostWins_.end() ? int64_t{0} : found->second;
    };
    const int64_t staked = SaturatedProduct(mostPerBet(play.gameName), play.totalBet);
    // The round the previous record staked last may pay after it: a round kept across going home
    // or a restart of the app pays its win in a later record. Its win is bounded by its own stake,
    // less what that record paid.
    int64_t open = 0;
    if (const std::optional<BingoPlayRecord> last = store_.LastBingoRecord(ssid)) {
        const int64_t perBet = mostPerBet(last->gameName);
        const int64_t unpaid = SaturatedProduct(perBet, last->totalBet) - last->winCredit;
        // The lower of the two bounds holds. A record that paid more than its own stake allows,
        // thanks to a round still open from before, makes unpaid negative, and the max turns that
        // into 0 so it does not cut the present stake's limit.
        open = std::max<int64_t>(0, std::min(SaturatedProduct(perBet, std::max(0, last->bet)), unpaid));
    }
    int64_t most = 0;
    return __builtin_add_overflow(staked, open, &most) ? std::numeric_limits<int64_t>::max() : most;
}

LobbyReply LobbyService::GetFriendUserInfo(const Request& request) {
    const auto record = Read<DS::FriendService_GetFriendUserInfo_Request>(request.body);
    const Json friends = settings_.value("friends", Json::object());
    // Friends come from the server settings, keyed by social account; a detail left out there is
    // answered as 0.
    const auto found = friends.find(record.fbAccount.value_or(""));
    if (found == friends.end()) return Refuse(LobbyStatus::RequestRefused, "no such friend");
    DS::FriendService_GetFriendUserInfo_Response reply;
    reply.lv = found->value("lv", 0);
    reply.money = found->value("money", int64_t{0});
    reply.avatarID = found->value("avatarID", 0);
    return Reply(std::move(reply));
}

// Checks the receipt against its signature, finds the shop row it is for, and records the order
// together with its credit. The rewards in the reply are the row's own, so the amounts come from
// the shop book and not from the client.
LobbyReply LobbyService::Purchase(const Request& request) {
    const auto record = Read<DS::ShopService_Purchase_Request>(request.body);
    const std::string receipt = record.Receipt.value_or("");
    // The store signs its purchase data; the stand-in store's signature is the data's SHA-1 in
    // Base64. Product type 2 is a package sold once a player.
    if (record.Signature.value_or("") !=
        engine::crypto::Base64Encode(engine::crypto::Sha1(engine::crypto::AsBytes(receipt))))
        return Refuse(LobbyStatus::RequestRefused, "the receipt's signature does not match");
    // The receipt is JSON text inside the JSON body, so it is parsed on its own, under the same
    // depth limit. Malformed text gives a value that is no object and is refused below.
    const Json data = ParseRequestJson(receipt);
    if (!data.is_object() || !data.contains("orderId") || !data["orderId"].is_string() || !data.contains("productId") ||
        !data["productId"].is_string())
        return Refuse(LobbyStatus::RequestRefused, "the receipt names no order and product");
    // Products and packages number their rows apart, so the receipt's product id tells which.
    const std::string productId = data["productId"].get<std::string>();
    const Json* row = nullptr;
    const char* sheet = nullptr;
    // Number, product id and type all have to match. The loops do not stop at a match, so if
    // several rows fit, the last one counts, and packages come after products.
    for (const char* name : {"product", "package"}) {
        for (const Json& r : shopTable_.at("Sheets").at(name).at("Rows"))
            if (r.value("Id", 0) == record.ProductIndex && r.value("ProductId", std::string()) == productId &&
                r.value("ProductType", -1) == record.ProductType) {
                row = &r;
                sheet = name;
            }
    }
    if (!row)
        return Refuse(LobbyStatus::RequestRefused,
                      "the receipt is not for shop item " + std::to_string(record.ProductIndex));
    std::vector<std::vector<int64_t>> rewards;
    int64_t credit = 0;
    for (const Json& reward : row->value("ItemValue", Json::array())) {
        // A malformed reward is a mistake in the shop book, not in the request, so it throws and
        // is answered with 500 before anything is recorded.
        if (!reward.is_array() || reward.size() < 3 || !reward[0].is_number_integer() || !reward[2].is_number_integer())
            throw std::runtime_error(std::string("the shop book's ") + sheet + " " +
                                     std::to_string(record.ProductIndex) +
                                     " has a reward that is no [type, id, amount]");
        rewards.push_back({reward[0].get<int64_t>(), reward[1].is_number_integer() ? reward[1].get<int64_t>() : 0,
                           reward[2].get<int64_t>()});
        // All rows go back to the client, but just the credit rows are summed for the store:
        // [2,0,100], [5,7,1] and [2,0,50] make a credit of 150.
        if (rewards.back()[0] == kMoney && __builtin_add_overflow(credit, rewards.back()[2], &credit))
            throw std::runtime_error(std::string("the shop book's ") + sheet + " " +
                                     std::to_string(record.ProductIndex) +
                                     " rewards more credit than a 64-bit count holds");
    }
    // The same purchase sent again (its answer went missing, or the app restarted before it came)
    // is accepted once more and credits nothing: a receipt is credited once, ever.
    const std::string orderId = data["orderId"].get<std::string>();
    // Player, type and item must all be those of the recorded order. An order number that comes
    // back with any of them different is not taken as a resend and goes on to ApplyPurchase.
    if (const auto bought = store_.FindPurchase(orderId); bought && bought->ssid == request.ssid &&
                                                          bought->productType == record.ProductType &&
                                                          bought->productIndex == record.ProductIndex) {
        DS::ShopService_Purchase_Response again;
        // An empty list, so that the client adds nothing to its resources a second time.
        again.rewards = std::vector<std::vector<int64_t>>{};
        return Reply(std::move(again));
    }
    // A credit it would overflow is refused by the store (CreditRangeError), the order unrecorded.
    if (!store_.ApplyPurchase(request.ssid, orderId, productId, record.ProductType, record.ProductIndex,
                              record.ProductType == static_cast<int32_t>(PackageType::OncePackage), credit))
        return RefuseUsedOrder();
    DS::ShopService_Purchase_Response reply;
    reply.rewards = std::move(rewards);
    return Reply(std::move(reply));
}

}  // namespace devserver
