/*
 * Keeps the progress of a bonus game as four plain values behind an interface: ball data, round,
 * bonus index and running win. The setters replace the whole value without checking or adding up,
 * so the caller keeps the indexes in range and totals the win itself.
 */
#pragma once

#include <cstdint>
#include <vector>

namespace RIZori::Quenmoor {

// Where the bonus scene stands, so an interrupted bonus game can resume.
class IBonusGameData {
public:
    virtual ~IBonusGameData() = default;
    virtual const std::vector<int32_t>& RecoverBallData() const = 0;
    virtual void SetRecoverBallData(std::vector<int32_t> v) = 0;
    virtual int32_t CurrentRoundData() const = 0;
    virtual void SetCurrentRoundData(int32_t v) = 0;
    virtual int32_t CurrentBonusIdx() const = 0;
    virtual void SetCurrentBonusIdx(int32_t v) = 0;
    virtual int32_t BonusCurrentWon() const = 0;
    virtual void SetBonusCurrentWon(int32_t v) = 0;
};

class BonusGameData : public IBonusGameData {
public:
    // Hands out a reference to the stored list, so a later SetRecoverBallData changes what the
    // caller sees.
    const std::vector<int32_t>& RecoverBallData() const override { return m_RecoverBallData; }
    void SetRecoverBallData(std::vector<int32_t> v) override { m_RecoverBallData = std::move(v); }
    int32_t CurrentRoundData() const override { return m_CurrentRoundData; }
    void SetCurrentRoundData(int32_t v) override { m_CurrentRoundData = v; }
    int32_t CurrentBonusIdx() const override { return m_CurrentBonusIdx; }
    void SetCurrentBonusIdx(int32_t v) override { m_CurrentBonusIdx = v; }
    int32_t BonusCurrentWon() const override { return m_BonusCurrentWon; }
    void SetBonusCurrentWon(int32_t v) override { m_BonusCurrentWon = v; }

private:
    // Starts as 24 zeros, but the setter takes a list of whatever length.
    std::vector<int32_t> m_RecoverBallData = std::vector<int32_t>(24, 0);
    int32_t m_CurrentRoundData = 0;
    int32_t m_CurrentBonusIdx = 0;
    int32_t m_BonusCurrentWon = 0;
};

}  // namespace RIZori::Quenmoor
