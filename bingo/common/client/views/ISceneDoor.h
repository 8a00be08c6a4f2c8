#pragma once

namespace Korvane::Bingo::Client {

// A door that closes over the screen while the flow swaps the scene behind it, waits closed, and
// opens again. A scene without one fades its cover instead.
class ISceneDoor {
public:
    virtual ~ISceneDoor() = default;
    // Starts closing.
    virtual void EnableDoor() = 0;
    virtual void DisableDoor() = 0;
    // In use: closing, waiting closed or opening.
    virtual bool IsDoorMoving() const = 0;
    // Closed and waiting for FinishSkipping.
    virtual bool IsSkipping() const = 0;
    // Lets a waiting door open.
    virtual void FinishSkipping() = 0;
    // Shown and heard (true), or working unseen and silent (false).
    virtual void SwitchShowExtraBall(bool type) = 0;
};

}  // namespace Korvane::Bingo::Client
