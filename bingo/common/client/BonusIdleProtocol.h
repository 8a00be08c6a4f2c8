#pragma once

namespace Korvane::Bingo::Client {

// While the bonus waits on the player: an idle notice (11007) once the player has not acted for
// five seconds of unlocked time, and the end of the wait (11006) when the player acts or the wait
// ends. The count stands still while the machine is locked.
class BonusIdleProtocol {
public:
    static constexpr float kCheckIdleTime = 5.0f;

    // Starts the count unless one is running.
    void Arm();
    // Counts the frame; posts 11007 and answers true when the count runs out.
    bool Tick(const void* sender, float deltaTime);
    // Stops the count without a notice and posts 11006.
    void Cancel(const void* sender);
    bool Running() const { return running_; }

    // The cabinet's Play or ExtraBall button (by its keys in the input settings, or the keyboard's
    // space and return), released this frame.
    static bool PlayOrExtraBallReleased();
    // The ExtraBall button alone (its keys, or return), released this frame.
    static bool ExtraBallReleased();

private:
    bool running_ = false;
    float left_ = 0;
};

}  // namespace Korvane::Bingo::Client
