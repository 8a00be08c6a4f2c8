#pragma once

#include "bingo/common/PatternBingoModel.h"
#include "bingo/net/SocketTimer.h"

#include <cstdint>
#include <memory>

namespace RIZori {

// The one client model of a title: Manager derives from this, makes it a friend and keeps its
// constructor private, so that the model exists only as the instance. The definitions are in
// PatternBingoModelSingletonImpl.h, which only the title's model source includes, to instantiate
// this for its Manager once; the title's header declares that instantiation `extern`.
template <class Manager>
class PatternBingoModelSingleton : public PatternBingoModel {
public:
    // The one model; the first call connects to the local host on the set port.
    static Manager& Instance();
    // A model on the given port (tests); replaces none while one exists.
    static Manager& CreateInstance(uint16_t port, KeepAliveTicks ticks);
    static bool HasInstance();
    // Gives the game scene this title's model by its game type (Manager::kGameType); every program
    // that links the title calls it from main, beside the title's game server's Register.
    static void Register();

    // Detaches from the notification centre, closes the connection and forgets the instance.
    void Free() override;

protected:
    using PatternBingoModel::PatternBingoModel;

private:
    static std::unique_ptr<Manager>& Slot();
};

}  // namespace RIZori
