#pragma once

#include <cstddef>
#include <new>
#include <type_traits>

namespace slotmath {

// One mechanic's state through a free game, carried from round to round (or what it keeps of one
// round for its record): the mechanic's own struct, started in its first step, in a fixed room so
// that a free game allocates nothing for it.
class MechanicState {
public:
    static constexpr size_t kRoom = 64;

    template <class State>
    State& Start() {
        CheckFits<State>();
        return *::new (static_cast<void*>(room_)) State{};
    }
    // The state Start made.
    template <class State>
    State& Of() {
        CheckFits<State>();
        return *std::launder(reinterpret_cast<State*>(room_));
    }
    template <class State>
    const State& Of() const {
        CheckFits<State>();
        return *std::launder(reinterpret_cast<const State*>(room_));
    }

private:
    template <class State>
    static constexpr void CheckFits() {
        static_assert(std::is_trivially_copyable_v<State> && std::is_trivially_destructible_v<State>,
                      "a mechanic's state is plain data: it is never destroyed");
        static_assert(sizeof(State) <= kRoom && alignof(State) <= alignof(std::max_align_t), "too large a state");
    }

    alignas(std::max_align_t) std::byte room_[kRoom];
};

}  // namespace slotmath
