#pragma once

// A bingo state object. The machine calls Enter and Exit; the title's controller calls
// UpdateState on the current state once per frame.
class IState {
public:
    virtual ~IState() = default;
    virtual void Enter() = 0;
    virtual void Exit() = 0;
    virtual void UpdateState() = 0;
};
