#pragma once

#include <cstdint>

namespace Korvane::Bingo::Common {

// What the mini game reads of its title's model: the lock that holds the end of a win, and the
// credit and denomination the meters show.
class IMiniGameModel {
public:
    virtual ~IMiniGameModel() = default;
    virtual bool bIsLock() const = 0;
    virtual bool bIsServerError() const = 0;
    virtual uint64_t uiTotalCredit() const = 0;
    virtual float fCurrentDenom() const = 0;
};

}  // namespace Korvane::Bingo::Common
