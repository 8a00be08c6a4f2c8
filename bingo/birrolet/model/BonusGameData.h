/*
 * Keeps the bonus round and the bonus index as two plain numbers behind an interface. Both start
 * at 0, and the setters store whatever they are given without a range check, so code that indexes
 * with them must check the range itself.
 */
#pragma once

#include <cstdint>

namespace RIZori::Birrolet {

// Where the bonus scene stands, so an interrupted bonus game can resume.
class IBonusGameData {
public:
    virtual ~IBonusGameData() = default;
    virtual int32_t CurrentRoundData() const = 0;
    virtual void SetCurrentRoundData(int32_t v) = 0;
    virtual int32_t CurrentBonusIdx() const = 0;
    virtual void SetCurrentBonusIdx(int32_t v) = 0;
};

class BonusGameData : public IBonusGameData {
public:
    int32_t CurrentRoundData() const override { return m_CurrentRoundData; }
    void SetCurrentRoundData(int32_t v) override { m_CurrentRoundData = v; }
    int32_t CurrentBonusIdx() const override { return m_CurrentBonusIdx; }
    void SetCurrentBonusIdx(int32_t v) override { m_CurrentBonusIdx = v; }

private:
    int32_t m_CurrentRoundData = 0;
    int32_t m_CurrentBonusIdx = 0;
};

}  // namespace RIZori::Birrolet
