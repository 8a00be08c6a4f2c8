/*
 * Hands each raised change of cards to the registered handlers in the order they were added.
 */
#include "bingo/common/math/ChangeCardNumbersEvent.h"

namespace BingoMath {

int32_t ChangeCardNumbersEvent::Add(Handler handler) {
    engine::MutexLock lock(lock_);
    handlers_.emplace_back(nextId_, std::move(handler));
    return nextId_++;
}

void ChangeCardNumbersEvent::Remove(int32_t id) {
    engine::MutexLock lock(lock_);
    std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
}

bool ChangeCardNumbersEvent::HasHandlers() const {
    engine::MutexLock lock(lock_);
    return !handlers_.empty();
}

void ChangeCardNumbersEvent::Raise(const ChangeCardNumbersArgs& args) const {
    // Handlers run from a copy because Add or Remove called inside one takes the same lock; a
    // handler that another thread removes meanwhile may still be called.
    std::vector<std::pair<int32_t, Handler>> handlers;
    {
        engine::MutexLock lock(lock_);
        handlers = handlers_;
    }
    for (const auto& [id, handler] : handlers) handler(args);
}

}  // namespace BingoMath
