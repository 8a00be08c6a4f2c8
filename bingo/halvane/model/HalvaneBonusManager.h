#pragma once

#include "bingo/halvane/model/IBonusLevelResult.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace RIZori::Halvane {

// The client's record of a game's battles: each triggering card's level results as the server
// decided them (its level-result text, "|" between levels and "*" between a level's setting
// scores, opened scores and level-up flag, with the level wins), the order the cards are played
// in, the total, and the progress of the battle being shown. Main thread only.
class HalvaneBonusManager {
public:
    // A card's levels, level 1 first; an entry is null for a level part the text did not hold
    // whole.
    using LevelResults = std::vector<std::shared_ptr<const IBonusLevelResult>>;

    static constexpr int32_t kCards = 4;
    // The most points a level opens, so the opened positions never outgrow their room.
    static constexpr size_t kOpenPositions = 12;

    HalvaneBonusManager() {
        InitAllResults();
        m_vec_iRecoverOpenDate.reserve(kOpenPositions);
    }

    void InitAllResults();
    // Throws std::invalid_argument "Bonus result data count doesn't match" when the text's levels
    // and the wins differ in number, or for a number or flag the text does not hold.
    static LevelResults ParseBonusResultData(const std::string& strBonusResultData,
                                             const std::vector<int32_t>& ary_EachBonusLevelWon);
    // Stores (or replaces) the card's levels; throws std::invalid_argument "Card ID:{0} illegal"
    // for a card outside 0 to 3, and as ParseBonusResultData, storing nothing then.
    void SetBonusData(const std::string& strBonusResultData, const std::vector<int32_t>& ary_EachBonusLevelWon,
                      int32_t iTriggerBonusCardID);
    // The base game is over: the total, and the cards to play in the order they triggered.
    void GameEndSetBonusGameData();
    void CalculateBonusTotalWon();
    // The card's battle win; 0 for a card without one; throws std::invalid_argument outside 0 to 3.
    int32_t CalculateBonusGameWonCardID(int32_t r_iCardID) const;
    // The card's levels, or null when it has none; throws std::invalid_argument outside 0 to 3.
    const LevelResults* GetBonusLevelResultByCardID(int32_t r_iCardID) const;
    bool bHasBonusGame() const { return !m_dic_EachCardBonusResult.empty(); }
    const std::vector<int32_t>& GetBonusCardIDsSequence() const { return m_vec_iBonusCardIDSequences; }

    static std::string CovertBossIDandCurrentIndexToBonusGameRound(int32_t r_iCurrentBossID,
                                                                   int32_t r_iCurrentOpenIndex);
    // An empty text gives boss and opening step 0; throws std::invalid_argument for a text that
    // is not two integers joined by "|".
    void ConvertBonusGameRoundToBossIDandCurrentIndex(const std::string& r_sCurrentGameRoundRecord);
    std::string BonusGameDataRound() const {
        return CovertBossIDandCurrentIndexToBonusGameRound(BonusGameCurrentBossID, BonusCurrentOpenIndex);
    }
    void SetBonusGameDataRound(const std::string& v) { ConvertBonusGameRoundToBossIDandCurrentIndex(v); }

    static bool IsOverCardIDRange(int32_t r_iCardID) { return r_iCardID < 0 || r_iCardID >= kCards; }
    static bool IslegalLevelData(const std::vector<std::string>& ary_data) { return ary_data.size() == 3; }

    int32_t iTotalBonusGameWon() const { return m_iTotalBonusGameWon; }
    void SetiTotalBonusGameWon(int32_t v) { m_iTotalBonusGameWon = v; }
    const std::vector<int32_t>& RecoverOpenData() const { return m_vec_iRecoverOpenDate; }
    // Copied into the positions kept, whose room is reused.
    void SetRecoverOpenData(const std::vector<int32_t>& v) { m_vec_iRecoverOpenDate = v; }

    int32_t BonusCurrentIdx = 0;
    int32_t BonusCurrentWon = 0;
    int32_t BonusGameCurrentBossID = 0;
    int32_t BonusCurrentOpenIndex = 0;

private:
    static void CheckCardID(int32_t r_iCardID);

    std::map<int32_t, LevelResults> m_dic_EachCardBonusResult;
    std::vector<int32_t> m_vec_iBonusCardIDSequences;
    std::array<bool, kCards> m_ary_bIsSetBonusDataDone{};
    std::vector<int32_t> m_vec_BonusGameSequence;
    std::string m_sCurrentRoundRecord;
    std::vector<int32_t> m_vec_iRecoverOpenDate;
    int32_t m_iTotalBonusGameWon = 0;
};

}  // namespace RIZori::Halvane
