#pragma once

#include "core/singleton/ResettableAttribute.h"
#include "engine/reflect/Delegate.h"

#include <functional>
#include <type_traits>
#include <typeindex>

namespace detail_static_fields {
template <class F>
struct IsCallback : std::false_type {};
template <class S>
struct IsCallback<std::function<S>> : std::true_type {};
template <class S>
struct IsCallback<engine::Delegate<S>> : std::true_type {};
template <class S>
struct IsCallback<engine::MulticastDelegate<S>> : std::true_type {};
}  // namespace detail_static_fields

// The static fields of a class that its singleton's ResetData visits. A class declares them once,
// beside itself:
//
//     [[maybe_unused]] static const bool kStatics =
//         StaticFields::Declare<Shop>(&Shop::onOpened) &&
//         StaticFields::Declare<Shop>(&Shop::cache, ResettableAttribute{});
//
// ResetData(T) sets every declared callback of T (std::function, engine delegates) to none and
// empties every declared collection tagged Resettable; other fields keep their values. Fields
// declared for a base class are not visited.
class StaticFields {
public:
    template <class Owner, class F>
    static bool Declare(F* field) {
        return Add(typeid(Owner), Clearer(field, false));
    }
    template <class Owner, class F>
    static bool Declare(F* field, ResettableAttribute) {
        return Add(typeid(Owner), Clearer(field, true));
    }

    static void ResetData(std::type_index owner);

private:
    template <class F>
    static std::function<void()> Clearer(F* field, bool tagged) {
        if constexpr (IsCallback<F>()) {
            if constexpr (requires(F& f) { f.Clear(); })
                return [field] { field->Clear(); };
            else
                return [field] { *field = F(); };
        } else if constexpr (requires(F& f) { f.clear(); }) {
            if (!tagged) return {};
            return [field] { field->clear(); };
        } else {
            return {};
        }
    }
    template <class F>
    static constexpr bool IsCallback() {
        return detail_static_fields::IsCallback<F>::value;
    }

    static bool Add(std::type_index owner, std::function<void()> clear);
};
