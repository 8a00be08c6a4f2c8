#pragma once

#include "tools/devserver/slotmath/MechanicParameters.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <new>
#include <stdexcept>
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

// What the mechanics of a title keep of one free round for its records: a room for each mechanic
// that keeps one, found by the type of its struct, so that the mechanics of a title each keep their
// own. A round starts with none.
class MechanicRecords {
public:
    static constexpr size_t kRooms = 4;

    // The mechanic's struct for this round, started anew.
    template <class Record>
    Record& Start() {
        const void* key = MechanicKey<Record>();
        size_t at = 0;
        while (at < used_ && keys_[at] != key) ++at;
        if (at == kRooms) throw std::logic_error("more mechanics keep a free round's record than it has rooms for");
        if (at == used_) keys_[used_++] = key;
        return rooms_[at].Start<Record>();
    }
    // The struct Start made this round, or null.
    template <class Record>
    const Record* Find() const {
        for (size_t at = 0; at < used_; ++at)
            if (keys_[at] == MechanicKey<Record>()) return &rooms_[at].Of<Record>();
        return nullptr;
    }
    template <class Record>
    const Record& Of() const {
        if (const Record* record = Find<Record>()) return *record;
        throw std::logic_error("a mechanic reads a round's record it did not keep");
    }
    template <class Record>
    Record& Of() {
        return const_cast<Record&>(static_cast<const MechanicRecords&>(*this).Of<Record>());
    }

private:
    std::array<const void*, kRooms> keys_{};
    std::array<MechanicState, kRooms> rooms_;
    size_t used_ = 0;
};

}  // namespace slotmath
