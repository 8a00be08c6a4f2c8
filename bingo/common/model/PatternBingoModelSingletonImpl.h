/*
 * Keeps one model per Manager type in a static slot that creation, lookup and release all go
 * through.
 */
#pragma once

// The definitions of PatternBingoModelSingleton, for the title's model source that instantiates it.

#include "bingo/common/model/PatternBingoModelSingleton.h"
#include "bingo/net/KorvaneSettings.h"

namespace RIZori {

template <class Manager>
std::unique_ptr<Manager>& PatternBingoModelSingleton<Manager>::Slot() {
    // Being local to the function, the slot is built on first use, whatever the order of static
    // initialisation.
    static std::unique_ptr<Manager> instance;
    return instance;
}

template <class Manager>
Manager& PatternBingoModelSingleton<Manager>::Instance() {
    // Uses plain new because the Manager's constructor is private: friendship reaches this class
    // but not std::make_unique.
    if (!Slot()) Slot().reset(new Manager(KorvaneSettings::Port(), KeepAliveTicks::Timer));
    return *Slot();
}

template <class Manager>
Manager& PatternBingoModelSingleton<Manager>::CreateInstance(uint16_t port, KeepAliveTicks ticks) {
    if (!Slot()) Slot().reset(new Manager(port, ticks));
    return *Slot();
}

template <class Manager>
bool PatternBingoModelSingleton<Manager>::HasInstance() {
    return Slot() != nullptr;
}

template <class Manager>
void PatternBingoModelSingleton<Manager>::Register() {
    // Registers a function, not a model, so the model is created and connected only when that
    // function is called.
    PatternBingoModel::RegisterTitle(Manager::kGameType, []() -> PatternBingoModel& { return Instance(); });
}

template <class Manager>
void PatternBingoModelSingleton<Manager>::Free() {
    // The base clean-up runs first, while the object still exists. The test below keeps a model
    // that is not in the slot from releasing the one that is.
    PatternBingoModel::Free();
    // Releasing the instance destroys this object: nothing may follow.
    if (Slot().get() == this) Slot().reset();
}

}  // namespace RIZori
