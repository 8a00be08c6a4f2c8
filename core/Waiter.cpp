/*
 * Keeps one wait object per duration in a pool made on first use.
 */
#include "core/Waiter.h"

const engine::WaitForEndOfFrame Waiter::endOffFrame;
const engine::WaitForFixedUpdate Waiter::fixedUpdate;

std::unordered_map<float, engine::WaitForSeconds>& Waiter::timerPool() {
    // Never deleted, so it stays usable while other statics are destroyed at exit.
    static auto* pool = [] {
        auto* made = new std::unordered_map<float, engine::WaitForSeconds>();
        made->reserve(50);
        return made;
    }();
    return *pool;
}

const engine::WaitForSeconds& Waiter::WaitForSeconds(float seconds) {
    auto& pool = timerPool();
    auto found = pool.find(seconds);
    if (found != pool.end()) return found->second;
    // The reference stays valid as the pool grows, since map elements do not move.
    return pool.emplace(seconds, engine::WaitForSeconds(seconds)).first->second;
}

size_t Waiter::poolSize() { return timerPool().size(); }
