#pragma once

#include "bingo/base/PacketKeys.h"
#include "bingo/base/PacketReader.h"
#include "bingo/net/DictionaryConvert.h"
#include "engine/runtime/ThreadAnnotations.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace bingotest {

// What the game server is told to answer, and what it was asked. Shared by the test (main thread)
// and the server (the host's connection thread).
class Script {
public:
    // A reply to one command, given the request and the money after its stake.
    using Reply = std::function<std::vector<MessageDictionary>(const MessageDictionary& request, int32_t money)>;

    void Answer(int32_t command, Reply reply) EXCLUDES(mutex_) {
        engine::MutexLock lock(mutex_);
        replies_[command] = std::move(reply);
    }
    // The stake the server asks the host for on play (money kind 1) and extra-ball (kind 3)
    // commands, and the win it credits on commands 11 and 13 (kind 4).
    void SetExtraBallStake(uint32_t stake) EXCLUDES(mutex_) {
        engine::MutexLock lock(mutex_);
        extraBallStake_ = stake;
    }
    void SetWin(uint32_t win) EXCLUDES(mutex_) {
        engine::MutexLock lock(mutex_);
        win_ = win;
    }
    std::optional<Reply> ReplyTo(int32_t command) const EXCLUDES(mutex_) {
        engine::MutexLock lock(mutex_);
        auto it = replies_.find(command);
        if (it == replies_.end()) return std::nullopt;
        return it->second;
    }
    uint32_t ExtraBallStake() const EXCLUDES(mutex_) {
        engine::MutexLock lock(mutex_);
        return extraBallStake_;
    }
    uint32_t TakeWin() EXCLUDES(mutex_) {
        engine::MutexLock lock(mutex_);
        return std::exchange(win_, 0);
    }
    void Record(const MessageDictionary& request) EXCLUDES(mutex_) {
        engine::MutexLock lock(mutex_);
        requests_.push_back(request);
    }
    // Every request received with that command, in order.
    std::vector<MessageDictionary> Requests(int32_t command) const EXCLUDES(mutex_) {
        engine::MutexLock lock(mutex_);
        std::vector<MessageDictionary> found;
        for (const auto& r : requests_)
            if (PacketReader::Int32(r, PacketKey::Command) == command) found.push_back(r);
        return found;
    }

private:
    mutable engine::Mutex mutex_;
    std::map<int32_t, Reply> replies_ GUARDED_BY(mutex_);
    std::vector<MessageDictionary> requests_ GUARDED_BY(mutex_);
    uint32_t extraBallStake_ GUARDED_BY(mutex_) = 0;
    uint32_t win_ GUARDED_BY(mutex_) = 0;
};

}  // namespace bingotest
