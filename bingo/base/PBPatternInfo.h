#pragma once

#include <cstdint>

namespace RIZori {

// A pattern one number away on a card: its id (0 to kLastPatternID), the kind of entry (1 one
// away) and the missing cell (0 to 14); -1 for none. A value out of range leaves the field as it was.
template <int32_t kLastPatternID>
class PBPatternInfoOf {
public:
    void Init() { m_iPatternID = m_iType = m_iPossiblePos = -1; }

    int32_t iPatternID() const { return m_iPatternID; }
    void SetiPatternID(int32_t v) {
        if (v >= 0 && v <= kLastPatternID) m_iPatternID = v;
    }
    int32_t iType() const { return m_iType; }
    void SetiType(int32_t v) {
        if (v != -1) m_iType = v;
    }
    int32_t iPossiblePos() const { return m_iPossiblePos; }
    void SetiPossiblePos(int32_t v) {
        if (v >= 0 && v <= 14) m_iPossiblePos = v;
    }

private:
    int32_t m_iPatternID = -1;
    int32_t m_iType = -1;
    int32_t m_iPossiblePos = -1;
};

}  // namespace RIZori
