#pragma once

namespace Korvane::Bingo::Client {

// The effects the shared views sound at their moments of a round.
enum class TitleEffect { DealBall, InitialExtraBall, FreeBall, WildBall, BuyExtraBall, ScoringEnd, InsertBill };

// A title's own sound service. Where the running scene has one, the shared views play their
// effects through it (its pool, its lock and its clip lists); otherwise each view plays its own
// clip on its own source.
class ITitleSounds {
public:
    virtual ~ITitleSounds() = default;
    virtual void PlayEffect(TitleEffect effect) = 0;
    // The title's own music ends as the game comes to rest.
    virtual void StopMusic() = 0;

    // The service of the running scene, or null. A service registers while it lives and takes
    // itself out when it goes.
    static ITitleSounds* Current();
    static void Register(ITitleSounds* sounds);
    static void Unregister(const ITitleSounds* sounds);
};

}  // namespace Korvane::Bingo::Client
