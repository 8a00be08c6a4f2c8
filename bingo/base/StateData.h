/*
 * Ties a state value to the object that acts for it, and turns state values into text for log
 * lines. StateName asks the type registry for a name, and the StateData constructor uses it to
 * report a state that comes without an object. Copies of an entry share one IState object.
 */
#pragma once

#include "bingo/base/IState.h"
#include "bingo/base/PBDebug.h"
#include "engine/reflect/TypeRegistry.h"

#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace bingo_detail {
// The enumerator's name when the enumeration is registered, else its number.
template <class T>
std::string StateName(T state) {
    int64_t value;
    // T may also be a plain integer, for which underlying_type_t would not compile.
    if constexpr (std::is_enum_v<T>) {
        value = static_cast<int64_t>(static_cast<std::underlying_type_t<T>>(state));
    } else {
        value = static_cast<int64_t>(state);
    }
    if (const engine::EnumInfo* info = engine::TypeRegistry::EnumOf<T>()) {
        // A registered enumeration can still lack this value; the number is returned then.
        if (auto name = info->Name(value)) return *name;
    }
    return std::to_string(value);
}
}  // namespace bingo_detail

// One registered state of a GenericFiniteStateMachine: the state object and the allowed sources
// and exits, which are kept but never consulted.
template <class T>
class StateData {
public:
    StateData(T state, const std::vector<T>& ary_FromState, const std::vector<T>& ary_ExitState, T ParentState,
              std::shared_ptr<IState> instance)
        : m_ary_FromStates(ary_FromState),
          m_ary_ExitStates(ary_ExitState),
          m_ParentState(ParentState),
          m_State(state),
          m_ifInstance(std::move(instance)) {
        // Tests the member because the parameter was already moved from. A null is only warned
        // about, and the entry is still built.
        if (!m_ifInstance) PBDebug::LogWarning("State:" + bingo_detail::StateName(state) + " instance was null");
    }

    const std::shared_ptr<IState>& Instance() const { return m_ifInstance; }

    std::vector<T> m_ary_FromStates;
    std::vector<T> m_ary_ExitStates;
    T m_ParentState;
    T m_State;
    std::vector<T> m_ary_Children;
    std::shared_ptr<IState> m_ifInstance;
    std::ostringstream m_sbInfo;

    // Written by hand because an ostringstream can't be copied; the copy starts with an empty
    // m_sbInfo.
    StateData(const StateData& other)
        : m_ary_FromStates(other.m_ary_FromStates),
          m_ary_ExitStates(other.m_ary_ExitStates),
          m_ParentState(other.m_ParentState),
          m_State(other.m_State),
          m_ary_Children(other.m_ary_Children),
          m_ifInstance(other.m_ifInstance) {}
    StateData& operator=(const StateData&) = delete;
};
