#pragma once

#include "bingo/base/BingoCommand.h"
#include "bingo/common/model/PatternBingoModelSingleton.h"
#include "bingo/halvane/model/EnumPatternID.h"
#include "bingo/halvane/model/HalvaneBonusBook.h"
#include "bingo/halvane/model/HalvaneBonusManager.h"
#include "bingo/halvane/model/PBCard.h"
#include "bingo/halvane/model/PBPattern.h"
#include "bingo/halvane/model/PatternBingoDefine.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace RIZori::Halvane {

// The client model of the Halvane table: the shared pattern-bingo model on Halvane's cards and
// twenty-one patterns, with ten extra balls and a battle bonus whose levels the server decides
// whole when a card triggers it; the battles are kept in a HalvaneBonusManager.
class PatternBingoManager : public RIZori::PatternBingoModelSingleton<PatternBingoManager> {
public:
    // The title the game scene makes this model for (Register).
    static constexpr BingoProtocol::GameType kGameType = BingoProtocol::GameType::Halvane;
    static constexpr size_t kNotOpenBalls = 12;

    void OnNotify(const Notification& notify) override;

    // The round's balls as they came: the thirty dealt, then each extra or wild ball applied.
    std::vector<int32_t> ary_iLuckyPunchBall() const;

    // The four cards, ids 0 to 3.
    const std::vector<std::unique_ptr<PBCard>>& vec_cCards() const { return m_vec_cHalvaneCards; }
    const PBCard* cBestPossibleCard() const {
        return static_cast<const PBCard*>(PatternBingoModel::cBestPossibleCard());
    }
    static const RIZori::PBPattern* GetPatternByID(int32_t iPatternID) { return PBPattern::GetPatternByID(iPatternID); }

    // The battle record; null before the host confirmed the login.
    const HalvaneBonusManager* Bonus() const { return m_clsBonusManager.get(); }
    // Whether a play (kind 2), extra-ball (3) or wild-ball (9) answer carries battle results.
    static bool HasBonusData(const MessageDictionary& r_dic_Data);
    // The card's battle levels; null before the login or for a card without a battle. Throws
    // std::invalid_argument for a card outside 0 to 3.
    const HalvaneBonusManager::LevelResults* GetBonusResultSetByCardID(int32_t r_iCardID) const;

    // The battle's progress, kept in the record (0 and empty before the login).
    using PatternBingoModel::BonusGameRound;
    void BonusGameRound(int32_t r_iCurrentBossID, int32_t r_iCurrentOpenIndex);
    int32_t BonusGameCurrentBossID() const { return m_clsBonusManager ? m_clsBonusManager->BonusGameCurrentBossID : 0; }
    int32_t BonusOpenIndex() const { return m_clsBonusManager ? m_clsBonusManager->BonusCurrentOpenIndex : 0; }
    std::vector<int32_t> RecoverOpenData() const;
    void SetRecoverOpenData(const std::vector<int32_t>& v);
    int32_t BonusCurrentWon() const { return m_clsBonusManager ? m_clsBonusManager->BonusCurrentWon : 0; }
    void SetBonusCurrentWon(int32_t v);

    // The unopened balls of the battle level last asked for (kind 59); empty before the first.
    const std::vector<int32_t>& HalvaneNotOpenArray() const { return m_ary_iHalvaneNotOpenArray; }
    void InitHalvaneNotOpenArray() { m_ary_iHalvaneNotOpenArray.assign(kNotOpenBalls, 0); }

    // Requests of the battle bonus.
    void InitSendServer() { Request(BingoCommand::Init); }
    void SendHalvaneRequestNotOpenBallReslut(int32_t r_iCardID, int32_t r_iCurrentRoundIdx);
    void SendFinialBallPosition(int32_t r_iPosition);
    void BingoSurroundSoundSendServer(bool r_bIsMegaBingo);
    // A battle restored from a recovery: the card's level texts and its level wins ("_" between).
    void SetRecoverBonusData(int32_t r_iCardID, const std::string& r_strEachBonusResult,
                             const std::string& r_sBonusGameWon);

protected:
    void RenewBonusBook() override;
    IBonusBook* BonusBook() const override { return m_clsBonusBook.get(); }
    void BonusGameRecordDataSendServer(bool r_bIsFinalBall) override;
    void ReadBonusRecoverProgress(const MessageDictionary& d) override;
    void TitlePacketIn(int32_t kind, const MessageDictionary& d) override;

private:
    friend class RIZori::PatternBingoModelSingleton<PatternBingoManager>;
    PatternBingoManager(uint16_t port, KeepAliveTicks ticks);

    // The card at the battle's current index of the card sequence; -1 outside it.
    int32_t CurrentBonusCardID() const;

    std::vector<std::unique_ptr<PBCard>> m_vec_cHalvaneCards;
    std::unique_ptr<HalvaneBonusManager> m_clsBonusManager;
    std::unique_ptr<HalvaneBonusBook> m_clsBonusBook;
    std::vector<int32_t> m_ary_iHalvaneNotOpenArray;
    std::vector<int32_t> notOpenRead_;
};

}  // namespace RIZori::Halvane

namespace RIZori {
extern template class PatternBingoModelSingleton<Halvane::PatternBingoManager>;
}  // namespace RIZori
