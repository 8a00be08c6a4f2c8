#pragma once

#include "bingo/common/math/ChangeCardNumbersArgs.h"
#include "engine/runtime/ThreadAnnotations.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace BingoMath {

// A replaying math's change of cards, which the game server listens to: handlers are added and
// removed from any thread; a raise calls them outside the lock, on the list as it stood, so a
// handler may remove itself.
class ChangeCardNumbersEvent {
public:
    using Handler = std::function<void(const ChangeCardNumbersArgs&)>;

    // Returns an id for Remove.
    int32_t Add(Handler handler) EXCLUDES(lock_);
    void Remove(int32_t id) EXCLUDES(lock_);
    bool HasHandlers() const EXCLUDES(lock_);
    void Raise(const ChangeCardNumbersArgs& args) const EXCLUDES(lock_);

private:
    mutable engine::Mutex lock_;
    std::vector<std::pair<int32_t, Handler>> handlers_ GUARDED_BY(lock_);
    int32_t nextId_ GUARDED_BY(lock_) = 1;
};

}  // namespace BingoMath
