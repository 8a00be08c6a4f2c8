#pragma once

#include <cstdint>

namespace Korvane::Bingo::Client {

// The effects the shared views sound at their moments of a round.
enum class TitleEffect {
    DealBall,
    InitialExtraBall,
    FreeBall,
    WildBall,
    BuyExtraBall,
    ScoringEnd,
    InsertBill,
    Transition
};

// The music the shared views ask of a title that plays its own.
enum class TitleMusic {
    OneToBingo,    // a card is one number from a blackout
    ExtraBalls,    // the extra balls are on offer
    AfterSqueeze,  // a recovered round whose next ball is squeezed
    Scoring,       // a jackpot's win is counted
    Transition,    // the way into the mini game
};

// A title's own sound service. Where the running scene has one, the shared views play their
// effects through it (its pool, its lock and its clip lists); otherwise each view plays its own
// clip on its own source.
class ITitleSounds {
public:
    virtual ~ITitleSounds() = default;
    virtual void PlayEffect(TitleEffect effect) = 0;
    // The title's own music ends as the game comes to rest.
    virtual void StopMusic() = 0;

    // A service that answers true plays the card module's and the credit view's music; they then
    // leave their own sources silent and ask for the music below.
    virtual bool PlaysTitleMusic() const { return false; }
    virtual void PlayMusic(TitleMusic /*music*/, bool /*isLoop*/) {}
    // The music comes in over the one playing.
    virtual void FadeInMusic(TitleMusic /*music*/, bool /*isLoop*/) {}
    virtual void SetMusicVolume(float /*volume*/) {}
    virtual void PauseMusic(bool /*pause*/) {}
    // Seconds an effect's clip lasts, 0 without one.
    virtual float EffectLength(TitleEffect /*effect*/) const { return 0; }
    // Stops an effect held on its own channel.
    virtual void StopHeldEffect(TitleEffect /*effect*/) {}

    // A service that answers true plays the pattern jingles on its own channel: the ball view
    // then asks it for each one by the ball view's sound index.
    virtual bool PlaysPatternJingles() const { return false; }
    // Plays the jingle of `soundIndex` and answers the seconds it lasts (0 for one it lacks).
    virtual float PlayPatternJingle(int32_t /*soundIndex*/) { return 0; }
    virtual bool PatternJinglePlaying() const { return false; }
    virtual void StopPatternJingle() {}

    // The service of the running scene, or null. A service registers while it lives and takes
    // itself out when it goes.
    static ITitleSounds* Current();
    static void Register(ITitleSounds* sounds);
    static void Unregister(const ITitleSounds* sounds);
    // The running service when it plays the title's music or its jingles, else null.
    static ITitleSounds* Music();
    static ITitleSounds* Jingles();
};

}  // namespace Korvane::Bingo::Client
