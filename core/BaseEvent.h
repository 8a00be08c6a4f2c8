#pragma once

#include "engine/reflect/Any.h"
#include "engine/reflect/Delegate.h"

#include <map>
#include <memory>
#include <utility>

namespace Common::Event {

// The payload of one dispatch: every callback of that dispatch sees the very same array (or none).
using EventParam = std::shared_ptr<engine::ObjectArray>;
using EventCallback = engine::Delegate<void(const EventParam&)>;

// An enum-keyed event channel: each value has an ordered list of callbacks. Dispatch runs the list
// as it stood when the dispatch began; a callback that throws stops it and the error reaches the raiser.
template <class T>
class BaseEvent {
public:
    BaseEvent() = default;

    void AddCallback(T type, const EventCallback& callback) {
        if (!callback) return;
        _callbackMap[type].Add(callback);
    }

    // Adds the callback unless it is registered for the value already: handlers registered when a
    // component wakes or is enabled stay single however often that happens.
    void AddCallbackOnce(T type, const EventCallback& callback) {
        if (!CheckCallBackIsExist(type, callback)) AddCallback(type, callback);
    }

    bool CheckCallBackIsExist(T type, const EventCallback& callback) const {
        auto it = _callbackMap.find(type);
        return it != _callbackMap.end() && it->second.Contains(callback);
    }

    void RemoveCallback(T type, const EventCallback& callback) {
        auto it = _callbackMap.find(type);
        if (it == _callbackMap.end()) return;
        it->second.Remove(callback);
        if (it->second.Empty()) _callbackMap.erase(it);
    }

    void RemoveAllCallbacks() { _callbackMap.clear(); }

    void DispatchCallback(T type, const EventParam& param) const {
        auto it = _callbackMap.find(type);
        if (it == _callbackMap.end()) return;
        // A copy shares the list, so removing the entry during the dispatch leaves this call intact.
        engine::MulticastDelegate<void(const EventParam&)> list = it->second;
        list.Invoke(param);
    }
    void DispatchCallback(T type, engine::ObjectArray param) const {
        DispatchCallback(type, std::make_shared<engine::ObjectArray>(std::move(param)));
    }

    // The number of values that have at least one callback.
    int Count() const { return static_cast<int>(_callbackMap.size()); }

private:
    std::map<T, engine::MulticastDelegate<void(const EventParam&)>> _callbackMap;
};

}  // namespace Common::Event
