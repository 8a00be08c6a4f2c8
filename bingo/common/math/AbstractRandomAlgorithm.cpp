/*
 * Runs the card deal as three fixed steps and edits the extra-ball pool, bringing the pool up to
 * date before each change.
 */
#include "bingo/common/math/AbstractRandomAlgorithm.h"

#include <algorithm>

namespace BingoMath {

const std::vector<uint32_t>& AbstractRandomAlgorithm::ShuffleCardNumbers() {
    SetGameBalls();
    RandomBalls();
    RandomCards();
    return CardNumbers_;
}

bool AbstractRandomAlgorithm::RemoveExtraBallByIndex(int32_t idx) {
    WritePools();
    if (idx < 0 || idx >= static_cast<int32_t>(m_vec_iExtraBalls.size())) return false;
    m_vec_iExtraBalls.erase(m_vec_iExtraBalls.begin() + idx);
    return true;
}

void AbstractRandomAlgorithm::RemoveExtraBallByNumber(int32_t number) {
    WritePools();
    const auto it = std::find(m_vec_iExtraBalls.begin(), m_vec_iExtraBalls.end(), number);
    // Just the first match goes: of 5, 9, 9 one 9 stays.
    if (it != m_vec_iExtraBalls.end()) RemoveExtraBallByIndex(static_cast<int32_t>(it - m_vec_iExtraBalls.begin()));
}

void AbstractRandomAlgorithm::RecoverExtraBall(const std::vector<int32_t>& data) {
    // Needed even though the list is replaced, so that a deal kept elsewhere is not written over
    // it later.
    WritePools();
    m_vec_iExtraBalls = data;
}

}  // namespace BingoMath
