#pragma once

#include "core/routine/IEnumeratorV2.h"
#include "engine/reflect/Delegate.h"
#include "engine/runtime/OrderedMap.h"
#include "net/json/Json.h"

#include <memory>
#include <string>

// A subscriber to a publish-subscribe server over HTTP long polling: one GET open for every
// registered channel, asked again with the time and tag of the last message received.
class LongPolling {
public:
    using Callback = engine::Delegate<void(const Json&)>;

    // One message of a reply.
    struct MessageWrapper {
        std::string channel;
        std::string etag;
        Json message;
        std::string time;
    };

    static void Initialize(const std::string& serverPath);
    static void RegistryChannel(const std::string& channelName, Callback callback);
    static void UnregistryChannel(const std::string& channelName, const Callback& callback);

    static const std::string& time() { return _time; }
    static const std::string& tag() { return _tag; }
    static bool IsPolling();
    // Stops the loop and forgets every channel (start of a test).
    static void Reset();

private:
    static void Restart();
    static engine::Coroutine PollLoop();
    static std::string Address();

    static inline std::string _path;
    static inline std::string _time = "0";
    static inline std::string _tag = "1";
    static inline std::shared_ptr<IEnumeratorV2> _task;
    static inline bool _restart = false;
    static inline engine::OrderedMap<std::string, engine::MulticastDelegate<void(const Json&)>> _channels;
};
