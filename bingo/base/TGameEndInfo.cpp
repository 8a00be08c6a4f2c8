/*
 * Creates and clears the record's four arrays: Init gives this record new ones and so parts it
 * from earlier copies, while Reset overwrites existing arrays in place, which those copies see
 * too.
 */
#include "bingo/base/TGameEndInfo.h"

#include <algorithm>

namespace RIZori {

void TGameEndInfo::Init() {
    ary_iNumbers = std::make_shared<std::vector<int32_t>>(kSize, 0);
    ary_iPosition = std::make_shared<std::vector<int32_t>>(kSize, 0);
    ary_bIsOpen = std::make_shared<std::vector<bool>>(kSize, false);
    ary_bWild = std::make_shared<std::vector<bool>>(kSize, false);
}

void TGameEndInfo::Reset() {
    if (!ary_iNumbers || !ary_iPosition || !ary_bIsOpen || !ary_bWild) {
        Init();
        return;
    }
    for (auto* a : {ary_iNumbers.get(), ary_iPosition.get()}) std::fill(a->begin(), a->end(), 0);
    for (auto* a : {ary_bIsOpen.get(), ary_bWild.get()}) std::fill(a->begin(), a->end(), false);
}

}  // namespace RIZori
