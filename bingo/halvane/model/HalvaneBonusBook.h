/*
 * Adapts the battle record to the bonus interface of the shared round model by forwarding its
 * calls to the HalvaneBonusManager it was given. It keeps no data of its own, so a change made
 * through the book shows at once in the record, and the other way round. The round number of the
 * interface is the current boss ID; the opening step kept beside it does not pass through here.
 */
#pragma once

#include "bingo/common/IBonusBook.h"
#include "bingo/halvane/model/HalvaneBonusManager.h"

#include <cstdint>
#include <string>
#include <vector>

namespace RIZori::Halvane {

// The battle record as the shared round model keeps a bonus: levels stored with their texts, the
// battle's boss standing for the bonus round. Holds the model's record, which outlives it.
class HalvaneBonusBook : public RIZori::IBonusBook {
public:
    explicit HalvaneBonusBook(HalvaneBonusManager& record) : record_(record) {}

    void InitAllResults() override { record_.InitAllResults(); }
    void SetBonusLevels(const std::string& r_sLevels, const std::vector<int32_t>& r_ary_iLevelWon,
                        int32_t r_iCardID) override {
        record_.SetBonusData(r_sLevels, r_ary_iLevelWon, r_iCardID);
    }
    // Parses the text and drops the result, so malformed levels throw just as in SetBonusLevels
    // while the record stays as it was. The card ID is not part of this check.
    void CheckBonusLevels(const std::string& r_sLevels, const std::vector<int32_t>& r_ary_iLevelWon) const override {
        (void)HalvaneBonusManager::ParseBonusResultData(r_sLevels, r_ary_iLevelWon);
    }
    void GameEndSetBonusGameData() override { record_.GameEndSetBonusGameData(); }
    bool bHasBonusGame() const override { return record_.bHasBonusGame(); }
    int32_t iTotalBonusGameWon() const override { return record_.iTotalBonusGameWon(); }
    int32_t CalculateBonusGameWonCardID(int32_t r_iCardID) const override {
        return record_.CalculateBonusGameWonCardID(r_iCardID);
    }
    const std::vector<int32_t>& GetBonusCardIDsSequence() const override { return record_.GetBonusCardIDsSequence(); }
    int32_t BonusGameDataRound() const override { return record_.BonusGameCurrentBossID; }
    void SetBonusGameDataRound(int32_t v) override { record_.BonusGameCurrentBossID = v; }
    int32_t BonusCurrentIdx() const override { return record_.BonusCurrentIdx; }
    void SetBonusCurrentIdx(int32_t v) override { record_.BonusCurrentIdx = v; }

private:
    HalvaneBonusManager& record_;
};

}  // namespace RIZori::Halvane
