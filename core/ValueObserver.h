#pragma once

#include "engine/reflect/Delegate.h"
#include "engine/runtime/TypeTraits.h"

#include <memory>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ValueObserverDetail {

using engine::IsOptional;

// Whether a value counts as absent: an empty optional or a null pointer.
template <class T>
bool IsAbsentValue(const T& value) {
    if constexpr (IsOptional<T>::value) {
        return !value.has_value();
    } else if constexpr (std::is_constructible_v<bool, const T&> && std::is_assignable_v<T&, std::nullptr_t>) {
        return !static_cast<bool>(value);
    } else {
        return false;
    }
}

}  // namespace ValueObserverDetail

// One value with listeners for its changes. Each listener is registered for an owner, is called once
// when registered, and is then called on every change, over the lists as they stood when the change
// began. Value listeners run before change listeners, which receive (new value, previous value).
template <class T>
class ValueObserver {
public:
    using ValueListener = engine::Delegate<void(const T&)>;
    using DiffListener = engine::Delegate<void(const T&, const T&)>;

    ValueObserver() : _value() {}
    explicit ValueObserver(T defaultValue) : _value(std::move(defaultValue)) {}

    const T& Value() const { return _value; }

    void SetValue(T v) {
        if (ValueObserverDetail::IsAbsentValue(v) && ValueObserverDetail::IsAbsentValue(_value)) return;
        if (!ValueObserverDetail::IsAbsentValue(_value) && _value == v) return;
        T previous = std::exchange(_value, v);
        // Listeners get this call's own copies: a nested change must not alter what later ones see.
        _onValueChange.Invoke(v);
        _onDiffValueChange.Invoke(v, previous);
    }

    void Dispatch() {
        T current = _value;
        _onValueChange.Invoke(current);
        _onDiffValueChange.Invoke(current, current);
    }

    void AddListener(const void* target, const ValueListener& listener) {
        if (!listener) return;
        T current = _value;
        listener(current);
        _onValueChange.Add(listener);
        _mapping[target].push_back(listener);
    }
    void AddListener(const void* target, const DiffListener& listener) {
        if (!listener) return;
        T current = _value;
        listener(current, current);
        _onDiffValueChange.Add(listener);
        _diffMapping[target].push_back(listener);
    }

    void RemoveListener(const void* target, const ValueListener& listener) {
        RemoveFrom(_mapping, _onValueChange, target, listener);
    }
    void RemoveListener(const void* target, const DiffListener& listener) {
        RemoveFrom(_diffMapping, _onDiffValueChange, target, listener);
    }

    void RemoveAllListeners(const void* target) {
        RemoveAllFrom(_mapping, _onValueChange, target);
        RemoveAllFrom(_diffMapping, _onDiffValueChange, target);
    }

private:
    template <class L>
    using Mapping = std::unordered_map<const void*, std::vector<L>>;

    template <class L, class M>
    static void RemoveFrom(Mapping<L>& mapping, M& list, const void* target, const L& listener) {
        auto it = mapping.find(target);
        if (it == mapping.end()) return;
        std::vector<L>& owned = it->second;
        for (auto entry = owned.begin(); entry != owned.end(); ++entry) {
            if (*entry == listener) {
                owned.erase(entry);
                list.Remove(listener);
                return;
            }
        }
    }

    template <class L, class M>
    static void RemoveAllFrom(Mapping<L>& mapping, M& list, const void* target) {
        auto it = mapping.find(target);
        if (it == mapping.end()) return;
        for (const L& listener : it->second) list.Remove(listener);
        mapping.erase(it);
    }

    T _value;
    engine::MulticastDelegate<void(const T&)> _onValueChange;
    Mapping<ValueListener> _mapping;
    engine::MulticastDelegate<void(const T&, const T&)> _onDiffValueChange;
    Mapping<DiffListener> _diffMapping;
};
