#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/Delegate.h"

namespace Korvane::Bingo::Common {

// A one-shot timer that calls m_OnFinish once when its condition (m_CheckValue) is met and then
// removes its own object. Destroying the object first drops the callback uncalled.
template <class T>
class CustomTimmerBase : public engine::Behaviour {
public:
    engine::MulticastDelegate<void()> m_OnFinish;
    T m_CheckValue{};

protected:
    CustomTimmerBase() = default;
    CustomTimmerBase(const CustomTimmerBase& other) : Behaviour(other), m_CheckValue(other.m_CheckValue) {}

    // Calls back at most once, however finish and cancel calls interleave within a frame.
    void Finish(bool callBack) {
        if (done_) return;
        done_ = true;
        if (callBack) m_OnFinish.Invoke();
        if (!Recycle()) engine::Object::Destroy(gameObject());
    }
    bool done() const { return done_; }
    // A timer that keeps its spent object for the next one, as if destroyed; true when kept.
    virtual bool Recycle() { return false; }
    // Counting again, for a kept timer handed out anew.
    void Rearm() { done_ = false; }

private:
    bool done_ = false;
};

}  // namespace Korvane::Bingo::Common
