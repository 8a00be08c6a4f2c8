#pragma once

#include "bingo/base/PBDebug.h"
#include "bingo/base/StateData.h"
#include "engine/runtime/ErrorBoundary.h"
#include "engine/runtime/OrderedMap.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

// Maps state values to state objects and performs the exit-then-enter step of a change. It does
// not decide or restrict transitions. Main thread only.
template <class T>
class GenericFiniteStateMachine {
public:
    using StateMap = engine::OrderedMap<T, std::shared_ptr<StateData<T>>>;

    // A value already registered keeps its first entry.
    void AddState(T State, StateData<T> StateData) {
        if (m_dic_States.ContainsKey(State)) {
            PBDebug::Log("FSM added state:" + bingo_detail::StateName(State) + " exist!");
            return;
        }
        m_dic_States.Add(State, std::make_shared<::StateData<T>>(StateData));
    }

    // Makes a registered state current and enters it; an unregistered value does nothing.
    void SetInitialState(T value) {
        const auto* entry = m_dic_States.Find(value);
        if (!entry) return;
        m_CurrentState = value;
        m_CurrentStateData = *entry;
        CallEnter(*entry);
    }

    T CurrentState() const { return m_CurrentState; }
    T PreviousState() const { return m_PreviousState; }
    // The registered entries, shared, not a copy.
    const StateMap& States() const { return m_dic_States; }

    // Exit the current state, then enter `State`. Never throws: a failure is logged and the steps
    // already done stay done; a target without an entry leaves the machine unchanged.
    void ChangeCurrentStateTo(T State) {
        const std::optional<std::string> failure = engine::Contain([&] {
            if (!CanChangeCurrentStateTo(State)) return;
            const auto* target = m_dic_States.Find(State);
            if (!target)
                throw std::out_of_range("The given key '" + bingo_detail::StateName(State) +
                                        "' was not present in the dictionary.");
            std::shared_ptr<StateData<T>> next = *target;
            m_PreviousState = m_CurrentState;
            const auto* current = m_dic_States.Find(m_CurrentState);
            m_PreviousStateData = current ? *current : nullptr;
            if (!m_PreviousStateData) throw std::logic_error("Object reference not set to an instance of an object.");
            CallExit(m_PreviousStateData);
            m_CurrentState = State;
            m_CurrentStateData = next;
            // A nested change made by Enter runs to completion here; the last change wins.
            CallEnter(next);
        });
        if (failure) {
            PBDebug::LogError("excption ChangeCurrent " + *failure);
        }
    }

    bool CanChangeCurrentStateTo(T) const { return true; }

private:
    static void CallEnter(const std::shared_ptr<StateData<T>>& data) {
        if (!data->Instance()) throw std::logic_error("Object reference not set to an instance of an object.");
        data->Instance()->Enter();
    }
    static void CallExit(const std::shared_ptr<StateData<T>>& data) {
        if (!data->Instance()) throw std::logic_error("Object reference not set to an instance of an object.");
        data->Instance()->Exit();
    }

    StateMap m_dic_States;
    T m_CurrentState{};
    T m_PreviousState{};
    std::shared_ptr<StateData<T>> m_CurrentStateData;
    std::shared_ptr<StateData<T>> m_PreviousStateData;
};
