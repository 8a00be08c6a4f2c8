#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}  // namespace engine

namespace Korvane::Bingo::Client {

// The ball set as the game flow drives it directly; everything else reaches it by named message.
class IBallController {
public:
    virtual ~IBallController() = default;
    virtual void RecoverData(const std::vector<int32_t>& ary_iBallNumber) = 0;
    virtual void RecoverData(const std::vector<int32_t>& ary_iBallNumber, int32_t iWidlBallPos) = 0;
    virtual void RecoverData(const std::vector<int32_t>& ary_iBallNumber,
                             const std::vector<int32_t>& ary_iRemainBallNumber,
                             const std::vector<int32_t>& ary_iRemainBallPos,
                             const std::vector<bool>& ary_iRemainBallWild) = 0;
    // Replaces the 42 numbers shown.
    virtual void SetNumbers(const std::vector<int32_t>& numbers) = 0;

    // Cuts short a running pattern announcement.
    virtual void IgnoreSFX() {}
    // Cuts short a running squeeze reveal.
    virtual void APPUsePassSqueezing() {}
    // Balls shown so far (up to 42 with the extra balls), and the dealt balls of a round (30).
    virtual int32_t ballCount() const { return 0; }
    virtual int32_t totalBall() const { return 0; }
    // Paused on a completed pattern.
    virtual bool bInShow() const { return false; }
    // The blocker over the extra balls is up while a purchase is being shown.
    virtual bool ExtraBallBlockerEnabled() const { return false; }
    // The wild ball's own show is still running.
    virtual bool IsWildPlaying() const { return false; }
    // The won-and-possible frame told when the dealt balls are over; none where the title's
    // scene tells only the cards and the patterns.
    virtual engine::GameObject* frameObject() const { return nullptr; }
    // A title's own show on the big ball, as the console tells it; empty when there is none.
    virtual std::string Describe() const { return {}; }
    // The extra-ball phase is over; a title whose ball set shows a pose of its own for the phase
    // takes it down here.
    virtual void extraBallsEnded() {}
    // The round's settlement is over; a title whose squeeze hint ends with it takes it down here.
    virtual void settlementEnded() {}
};

}  // namespace Korvane::Bingo::Client
