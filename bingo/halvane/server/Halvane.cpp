/*
 * Builds and runs the server side of this title on top of PatternBingoServer, adding a battle of
 * up to three levels for a card. MakeParts supplies the random source, the math and the battle
 * object. DrawBonus fills a card's record in m_sttBonusGame, either from a replay or from a fresh
 * draw. The total paid, the recovery entries and the unopened-ball reply are all read from that
 * record. Client commands enter through HandleTitleCommand and mostly update separate progress
 * fields, which are sent on as a record of their own. The table and those fields are shared state
 * worked on under mutex_.
 */
#include "bingo/halvane/server/Halvane.h"

#include "bingo/base/BingoCommand.h"
#include "bingo/base/PacketKeys.h"
#include "bingo/base/PacketReader.h"
#include "bingo/base/RecoveryRecord.h"
#include "bingo/common/math/ScoredRows.h"
#include "bingo/common/server/PatternBingoServerImpl.h"
#include "bingo/common/server/TitleRegistration.h"
#include "bingo/halvane/math/BzRng.h"
#include "bingo/halvane/math/DynamicDistributionWeighting.h"
#include "bingo/halvane/math/IEmulatorMath.h"
#include "bingo/halvane/math/MathObjectFactory.h"
#include "bingo/host/BingoGameServers.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace Tormelis {
// Instantiates the base template's members for this title's rules, from the definitions in
// PatternBingoServerImpl.h. It has to stand in the template's own namespace, so it cannot move
// into the block below.
template class PatternBingoServer<Halvane::HalvaneRules>;
}  // namespace Tormelis

namespace Tormelis::Halvane {

// This title's seeded dealing and its sign-up with the host.
using Registration = TitleRegistration<Halvane, MathDLL_QLV005::Rng::SeededRng>;

namespace {
using MathDLL_QLV005::Core::HalvaneBonusGameObject;
using MathDLL_QLV005::Data::DrawLotsResult;
using MathDLL_QLV005::EmulatorProvider::JsonBonusLevelSet;

// The unopened-ball texts of a replayed battle, one per level.
const std::array<const char*, Halvane::kLevels> kReplayedNotOpenBalls = {"-1", "0_0_0_0_0_0_0_0_0_0_50_-1",
                                                                         "0_0_0_0_0_0_0_0_0_125_100_-1"};

// The separator goes before every value but the first, so 10 and 20 with "_" give "10_20", and an
// empty list gives an empty text.
template <class T>
std::string Join(const std::vector<T>& values, const char* separator) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) text += (i ? separator : "") + std::to_string(values[i]);
    return text;
}

// Sizes the record for the title's levels before clearing it. Both the table reset and DrawBonus
// start from here, so a card begins each battle without the last one's data.
void InitRecord(THalvaneBonusGame& g) {
    g.Init(Halvane::kLevels, HalvaneBonusGameObject::EACH_ROUND_BALL_COUNT);
    g.Clear();
}

// A record read back is taken only whole: a trigger order of 0 to 4 and, for a drawn battle, one
// to three level totals that are not negative and a text per level.
bool Restorable(const THalvaneBonusGame& g) {
    if (g.CardSeqNo < 0 || g.CardSeqNo > Halvane::kCardCount) return false;
    // The count must match exactly: CommandSendFinalBallNotOpenBall checks the level against
    // kLevels alone and then indexes this list directly.
    if (g.ary_RandomEachRoundNotOpenBall.size() != static_cast<size_t>(Halvane::kLevels)) return false;
    if (g.ary_EachLevelTotalWon.size() > static_cast<size_t>(Halvane::kLevels)) return false;
    // An order above 0 marks a battle as drawn, and a drawn battle has at least one level total.
    // Order 0 may come with an empty list.
    if (g.CardSeqNo > 0 && g.ary_EachLevelTotalWon.empty()) return false;
    return std::all_of(g.ary_EachLevelTotalWon.begin(), g.ary_EachLevelTotalWon.end(),
                       [](int32_t won) { return won >= 0; });
}
}  // namespace

// A null rng selects BzRng. The random source and the setting are made first because the math and
// the battle object are given references to them. Both live on the heap behind unique_ptrs, so
// moving the pointers, or the whole Parts, does not change the addresses those references name.
Halvane::Parts Halvane::MakeParts(int64_t r_lEGMID, int32_t r_iRTP, std::unique_ptr<BingoMath::IRngGenerator> rng) {
    Parts parts;
    parts.rng = rng ? std::move(rng) : std::make_unique<MathDLL_QLV005::Rng::BzRng>();
    auto setting = std::make_unique<MathDLL_QLV005::RandomAlgorithm::DynamicDistributionWeighting>(r_iRTP);
    parts.math = MathDLL_QLV005::Core::MathObjectFactory::Create(r_lEGMID, *parts.rng, *setting);
    parts.bonus = std::make_unique<HalvaneBonusGameObject>(*parts.rng);
    parts.rtp = std::move(setting);
    return parts;
}

void Halvane::UseSeededSource(std::optional<uint64_t> seed) { Registration::UseSeededSource(seed); }

// Adds the highest prize of the pattern table to the highest battle score, so the figure covers
// both kinds of win together, per unit of bet.
int64_t Halvane::MostWinPerBet() {
    return BingoMath::ScoredRows::Of(MathDLL_QLV005::MathGameFeature_QLV005::Table()).MostPrize() +
           MathDLL_QLV005::Core::HalvaneBonusGameObject::MostScore();
}

void Halvane::Register() {
    Registration::Register(BingoProtocol::GameType::Halvane,
                           [](const GameServerParams& p, std::unique_ptr<BingoMath::IRngGenerator> rng) {
                               return std::make_unique<Halvane>(p.machineId, p.denomIndex, p.baseRate, std::move(rng));
                           });
}

Halvane::Halvane(int64_t r_lEGMID, int32_t r_iDenomIndex, int32_t r_iRTP, std::unique_ptr<BingoMath::IRngGenerator> rng)
    : Halvane(r_lEGMID, r_iDenomIndex, MakeParts(r_lEGMID, r_iRTP, std::move(rng))) {}

Halvane::Halvane(int64_t r_lEGMID, int32_t r_iDenomIndex, Parts parts)
    : PatternBingoServer(r_lEGMID, r_iDenomIndex, std::move(parts)) {
    // The battle table and MathLocked() are used under the lock, in the constructor too. The base
    // is already built here, so the math passed in with the parts can be reached.
    engine::MutexLock lock(mutex_);
    for (auto& g : m_sttBonusGame) InitRecord(g);
    // A replay tells when its next round is played on other cards; the client gets them at once.
    if (auto* emulator = dynamic_cast<MathDLL_QLV005::Core::IEmulatorMath*>(&MathLocked())) {
        // Raised by the math inside a command, under the lock.
        emulator->AddChangeCardNumbersHandler([this](const MathDLL_QLV005::Core::ChangeCardNumbersArgs&)
                                                  REQUIRES(mutex_) {
                                                      // The new cards are set before they are sent; the
                                                      // other order would send the client the cards of the
                                                      // round just ended.
                                                      NewCards();
                                                      SendCards();
                                                  });
    }
}

// Writes each level as setting*opened*flag and puts "|" between levels. The setting's scores are
// multiplied by the bet here, while the opened scores are already at the bet. With setting scores
// 10, 20 and 30 at bet 2, opened scores 20 and 40 and a level that leads on, the text is
// "20_40_60*20_40*True".
std::string Halvane::ConvertDrawLotsResultToString(const HalvaneBonusGameObject& bonus,
                                                   const std::vector<DrawLotsResult>& draw, uint32_t bet) {
    std::string text;
    for (size_t i = 0; i < draw.size(); ++i) {
        const DrawLotsResult& level = draw[i];
        std::vector<int64_t> setting;
        for (int32_t score : bonus.QueryDrawLotsScoresSetting(level.LevelUpResult().Level, level.DrawLotSettingID()))
            setting.push_back(static_cast<int64_t>(score) * bet);
        text += (i ? "|" : "") + Join(setting, "_") + "*" + Join(level.ScoreSequence(), "_") + "*" +
                (level.LevelUpResult().IsLevelUp ? "True" : "False");
    }
    return text;
}

// Takes the lock itself and returns a copy, so the caller can keep the record while commands go on
// changing the table. Code that already holds the lock reads m_sttBonusGame directly.
THalvaneBonusGame Halvane::BonusGameOf(int32_t cardId) const {
    engine::MutexLock lock(mutex_);
    return m_sttBonusGame.at(static_cast<size_t>(cardId));
}

// Null means the caller must draw the battle: the math is not replaying, the play has no battle
// for this card, or the recorded one fails ReplayableBattle. Otherwise the pointer leads into the
// emulator's own data, so it is for use at once under the lock and not for keeping.
const std::vector<JsonBonusLevelSet>* Halvane::ReplayedBattle(int32_t cardId) {
    const auto* emulator = dynamic_cast<const MathDLL_QLV005::Core::IEmulatorMath*>(&MathLocked());
    if (!emulator || !emulator->IsEmulator()) return nullptr;
    const auto it = emulator->BonusDataSet().find(cardId);
    if (it == emulator->BonusDataSet().end()) return nullptr;
    if (!ReplayableBattle(BonusGameLocked(), it->second)) {
        engine::Log::Error(HalvaneRules::kSource, "replayed battle of card " + std::to_string(cardId) +
                                                      " malformed: the battle is drawn instead");
        return nullptr;
    }
    return &it->second;
}

// A replayed battle is played only whole: one to three levels, each of a setting its level has,
// scores not negative, every level but the last leading on, and its totals within 32 bits at the
// largest bet.
bool Halvane::ReplayableBattle(const HalvaneBonusGameObject& bonus, const std::vector<JsonBonusLevelSet>& levels) {
    if (levels.empty() || levels.size() > static_cast<size_t>(kLevels)) return false;
    int64_t total = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        const JsonBonusLevelSet& level = levels[i];
        const auto& settings = bonus.DrawLotsSettings(static_cast<int32_t>(i));
        // Exactly one setting of this level must carry the id. An unknown id and a duplicated one
        // are both turned down, since DrawBonus later looks up the setting's scores by this id.
        if (std::count_if(settings.begin(), settings.end(),
                          [&](const auto& s) { return s.Id() == level.DrawLotSettingID; }) != 1)
            return false;
        if (i + 1 < levels.size() && !level.IsLevelUp) return false;
        for (int32_t score : level.Socres) {
            if (score < 0) return false;
            total += score;
        }
        // The last level may lead on as well, and its payout then counts towards the total just as
        // in DrawBonus.
        if (level.IsLevelUp) total += bonus.QueryLevelupPayout(static_cast<int32_t>(i));
    }
    // The limit is shared among the cards so that the sum over all of them still fits 32 bits.
    // With four cards, one battle may reach 536870911 at the largest bet. DrawBonus relies on this
    // when it narrows each level's win.
    return total * kMaxBet <= std::numeric_limits<int32_t>::max() / kCardCount;
}

// The card's result is its level totals: what the host records for the card is what the end of
// the battles pays for it.
Halvane::BonusDraw Halvane::DrawBonus(int32_t cardId, int32_t order) {
    // Expects the lock to be held and an order above 0, because BonusDrawn and the final-ball
    // command take 0 as not drawn.
    HalvaneBonusGameObject& bonus = BonusGameLocked();
    const uint32_t bet = MathLocked().SpinResult().Bet;
    THalvaneBonusGame& g = m_sttBonusGame.at(static_cast<size_t>(cardId));
    InitRecord(g);
    g.CardSeqNo = order;
    // Level totals are appended below, so an entry left here would be paid as an extra level.
    g.ary_EachLevelTotalWon.clear();
    if (const auto* replayed = ReplayedBattle(cardId)) {
        // The text's opened scores are at the bet, as a drawn battle's are, so they add up to
        // the level totals the client is paid.
        std::string text;
        for (size_t i = 0; i < replayed->size(); ++i) {
            const JsonBonusLevelSet& level = (*replayed)[i];
            const auto levelIndex = static_cast<int32_t>(i);
            std::vector<int64_t> setting, opened;
            for (int32_t score : bonus.QueryDrawLotsScoresSetting(levelIndex, level.DrawLotSettingID))
                setting.push_back(static_cast<int64_t>(score) * bet);
            for (int32_t score : level.Socres) opened.push_back(static_cast<int64_t>(score) * bet);
            // The payout for leading on is part of the level's win but not of the opened scores.
            // Scores 10 and 20 at bet 10 give the text "100_200" and a win of 300 plus ten times
            // the payout.
            const int64_t payout = level.IsLevelUp ? bonus.QueryLevelupPayout(levelIndex) : 0;
            const int64_t won = std::accumulate(opened.begin(), opened.end(), int64_t{0}) + payout * bet;
            g.ary_EachLevelTotalWon.push_back(static_cast<int32_t>(won));
            text += (i ? "|" : "") + Join(setting, "_") + "*" + Join(opened, "_") + "*" +
                    (level.IsLevelUp ? "True" : "False");
        }
        // Every level gets its text, including those the replayed battle does not reach.
        for (size_t level = 0; level < g.ary_RandomEachRoundNotOpenBall.size(); ++level)
            g.ary_RandomEachRoundNotOpenBall[level] = kReplayedNotOpenBalls[level];
        g.strEachLevelResult = std::move(text);
    } else {
        const std::vector<DrawLotsResult> draw = bonus.GetBonusResult(bet);
        for (const DrawLotsResult& level : draw)
            g.ary_EachLevelTotalWon.push_back(static_cast<int32_t>(level.TotalScore()));
        // Read after GetBonusResult and copied into the card's record, because one battle object
        // serves all the cards. A level without a text is stored as an empty string.
        const auto& unopened = bonus.GetArrayLevelRandomNotOpenBall();
        for (size_t level = 0; level < unopened.size() && level < g.ary_RandomEachRoundNotOpenBall.size(); ++level)
            g.ary_RandomEachRoundNotOpenBall[level] = unopened[level].value_or(std::string());
        g.strEachLevelResult = ConvertDrawLotsResultToString(bonus, draw, bet);
    }

    BonusDraw result;
    result.wins = g.ary_EachLevelTotalWon;
    result.text = g.strEachLevelResult;
    for (int32_t won : g.ary_EachLevelTotalWon) result.result += won;
    return result;
}

bool Halvane::BonusDrawn(int32_t cardId) const { return m_sttBonusGame.at(static_cast<size_t>(cardId)).CardSeqNo > 0; }

// Pays from the server's own level totals; the win the client reports in its progress data is not
// part of this sum.
int32_t Halvane::CalculateTotalBonusGameWon() const {
    int32_t sum = 0;
    for (const auto& g : m_sttBonusGame)
        for (int32_t won : g.ary_EachLevelTotalWon) sum += won;
    return sum;
}

// Resets the records and the client's progress together, since the progress names a card of this
// table by its index.
void Halvane::ClearBonusTable() {
    for (auto& g : m_sttBonusGame) InitRecord(g);
    m_ary_iBonusGameBallPos.clear();
    m_sBonusGameCurrentRound.clear();
    m_iBonusGameCurrentIdx = 0;
    m_iBonusGameCurrentWon = 0;
}

// The totals are joined in level order, so levels won at 300 and 50 are given as "300_50".
Halvane::BonusRecoverEntry Halvane::BonusRecoverOf(int32_t cardId) const {
    const THalvaneBonusGame& g = m_sttBonusGame.at(static_cast<size_t>(cardId));
    return {g.CardSeqNo, g.strEachLevelResult, Join(g.ary_EachLevelTotalWon, "_")};
}

// The table is stored as a vector of records, the exact type ReadBonusTable asks for. Changing the
// type on one side alone would make the read find nothing.
void Halvane::WriteBonusTable(MessageDictionary& record) const {
    record.Set(RecoveryRecord::BonusGames,
               engine::Any(std::vector<THalvaneBonusGame>(m_sttBonusGame.begin(), m_sttBonusGame.end())));
}

void Halvane::ReadBonusTable(const MessageDictionary& readBack) {
    const engine::Any* value = readBack.Find(RecoveryRecord::ReadBack(RecoveryRecord::BonusGames));
    const auto* games = value ? value->TryAs<std::vector<THalvaneBonusGame>>() : nullptr;
    // A missing value or one of another type leaves the table as it stands, without an error in
    // the log.
    if (!games) return;
    // One bad record rejects the whole set, so the table never mixes restored cards with others.
    // The size check also keeps the copy below within the table.
    if (games->size() != m_sttBonusGame.size() || !std::all_of(games->begin(), games->end(), Restorable)) {
        engine::Log::Error(HalvaneRules::kSource, "battle records not restored: malformed or out of range");
        return;
    }
    std::copy(games->begin(), games->end(), m_sttBonusGame.begin());
}

void Halvane::RecoverReadFileBonusGame(const MessageDictionary& r_dic_data) { (void)r_dic_data; }

// True means the command belongs to this title, even when its handler refused it; false tells the
// caller that it was not handled here.
bool Halvane::HandleTitleCommand(int32_t command, const MessageDictionary& d) {
    switch (command) {
        case BingoCommand::EnterBonusGame: CommandEnterBonusGame(); return true;
        case BingoCommand::BonusRoundData: CommandRecordBonusGameData(d); return true;
        case BingoCommand::BonusRoundEnd: CommandBonusGameRoundEnd(d); return true;
        case BingoCommand::BonusRecoverInit: {
            // Progress is never restored (see RecoverReadFileBonusGame).
            MessageDictionary reply = pattern_server_detail::Packet(udeServerPacketHeader::GP_BonusGameRecoverInitDone);
            reply.Set(BonusRecoverReply::CanResume, engine::Any(false));
            Send(std::move(reply), 3);
            return true;
        }
        case BingoCommand::SendFinalBallNotOpenBall: CommandSendFinalBallNotOpenBall(d); return true;
        default: return false;
    }
}

// The client has gone into the battles: the round is recorded at that stage, so that a restart
// comes back into them, and then their progress.
void Halvane::CommandEnterBonusGame() {
    if (BonusPending()) {
        // The stage is set before the write, or the recorded round would still carry the earlier
        // one.
        m_iRecoverType = RecoverType::BonusGame;
        RecoverWriteToFileLocked();
    }
    ReocverWriteToFileBonusGame();
}

// Ball positions and round text may be left out, but if present they must have the right type.
// Nothing is stored until every check has passed, so a refused request leaves the earlier progress
// whole.
void Halvane::CommandRecordBonusGameData(const MessageDictionary& d) {
    const auto index = PacketReader::Int32(d, BonusRoundDataRequest::CardIndex);
    const auto won = PacketReader::Int32(d, BonusRoundDataRequest::Won);
    const engine::Any* positions = d.Find(BonusRoundDataRequest::BallPositions);
    const engine::Any* text = d.Find(BonusRoundDataRequest::Round);
    const bool positionsOk = !positions || positions->TryAs<std::vector<int32_t>>();
    const bool textOk = !text || text->TryAs<std::string>();
    if (!index || *index < 0 || *index >= kCardCount || !won || *won < 0 || !positionsOk || !textOk) {
        Refuse(BingoCommand::BonusRoundData, Refusal::BadRequest);
        return;
    }
    if (!BonusPending()) {
        Refuse(BingoCommand::BonusRoundData, Refusal::OutOfOrder);
        return;
    }
    // A field left out empties the stored one, so positions or text from an earlier report do not
    // stay beside the new card and win.
    m_ary_iBonusGameBallPos = positions ? positions->As<std::vector<int32_t>>() : std::vector<int32_t>{};
    m_sBonusGameCurrentRound = text ? text->As<std::string>() : std::string();
    m_iBonusGameCurrentIdx = *index;
    m_iBonusGameCurrentWon = *won;
    ReocverWriteToFileBonusGame();
}

// Ends a round by emptying its text, positions and win while keeping the card index, then sends
// the emptied progress so that it replaces what was last reported.
void Halvane::CommandBonusGameRoundEnd(const MessageDictionary& d) {
    const auto index = PacketReader::Int32(d, BonusRoundEndRequest::CardIndex);
    if (!index || *index < 0 || *index >= kCardCount) {
        Refuse(BingoCommand::BonusRoundEnd, Refusal::BadRequest);
        return;
    }
    if (!BonusPending()) {
        Refuse(BingoCommand::BonusRoundEnd, Refusal::OutOfOrder);
        return;
    }
    m_sBonusGameCurrentRound.clear();
    m_iBonusGameCurrentWon = 0;
    m_iBonusGameCurrentIdx = *index;
    m_ary_iBonusGameBallPos.clear();
    ReocverWriteToFileBonusGame();
}

// The client may send the card and the level as any whole number.
void Halvane::CommandSendFinalBallNotOpenBall(const MessageDictionary& d) {
    const auto card = PacketReader::Integer(d, FinalBallRequest::CardId);
    const auto level = PacketReader::Integer(d, FinalBallRequest::Level);
    // The range is checked on the number as read, before the casts to size_t, where a negative
    // value would turn into a huge index.
    if (!card || *card < 0 || *card >= kCardCount || !level || *level < 0 || *level >= kLevels) {
        Refuse(BingoCommand::SendFinalBallNotOpenBall, Refusal::BadRequest);
        return;
    }
    const THalvaneBonusGame& g = m_sttBonusGame[static_cast<size_t>(*card)];
    if (g.CardSeqNo <= 0) {
        Refuse(BingoCommand::SendFinalBallNotOpenBall, Refusal::OutOfOrder);
        return;
    }
    // A level the battle did not reach has no text.
    MessageDictionary reply = pattern_server_detail::Packet(udeServerPacketHeader::GP_HalvaneBonusFinalBall);
    reply.Set(FinalBallReply::NotOpenBalls, engine::Any(g.ary_RandomEachRoundNotOpenBall[static_cast<size_t>(*level)]));
    Send(std::move(reply), 3);
}

// Sends the progress fields as they are at the moment of the call, so callers update them first.
// The battle table is not included; WriteBonusTable puts that into the round's record.
void Halvane::ReocverWriteToFileBonusGame() {
    MessageDictionary d;
    d.Set(PacketKey::GameType, engine::Any(m_iGameType));
    d.Set(BonusRecord::Marker, engine::Any(int32_t{100}));
    d.Set(BonusRecord::Round, engine::Any(m_sBonusGameCurrentRound));
    d.Set(BonusRecord::BallPositions, engine::Any(m_ary_iBonusGameBallPos));
    d.Set(BonusRecord::CardIndex, engine::Any(m_iBonusGameCurrentIdx));
    d.Set(BonusRecord::Won, engine::Any(m_iBonusGameCurrentWon));
    Send(std::move(d), 2);
}

}  // namespace Tormelis::Halvane
