// The engine self-check: a scripted object with timed calls, routines and a delayed destroy,
// driven for twelve frames on the manual clock; passes when each event came in its frame.
#include "tools/casino/SelfCheck.h"

#include "engine/loop/Coroutine.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/loop/YieldInstruction.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace engine;

std::vector<std::string> events;

// The frame number is part of the stored text, so comparing texts later checks timing as well as
// order.
void Event(const std::string& text) {
    events.push_back("frame " + std::to_string(Time::frameCount()) + ": " + text);
    std::printf("%s\n", events.back().c_str());
}

// Sits on the Temp object, so that its delayed destruction leaves an event.
class Mortal : public Behaviour {
protected:
    void OnDestroy() override { Event(name() + " destroyed"); }
};

class Probe : public Behaviour {
public:
    void Ping() { Event("invoked Ping"); }

protected:
    void Awake() override { Event("Probe.Awake"); }
    void OnEnable() override { Event("Probe.OnEnable"); }
    void Start() override {
        Event("Probe.Start");
        GameObject* temp = GameObject::Create("Temp");
        temp->AddComponent<Mortal>();
        // One second is four frames of 0.25 s: asked for in frame 1, done in frame 5.
        Object::Destroy(temp, 1.0f);
        // The name must match the one registered with ENGINE_TYPE below; 0.5 s from frame 1 falls
        // in frame 3.
        Invoke("Ping", 0.5f);
        StartCoroutine(Run());
    }

private:
    static Coroutine Inner() {
        Event("inline routine begins");
        co_yield nullptr;
        Event("inline routine ends");
    }
    static Coroutine Timed() {
        co_yield WaitForSeconds(0.25f);
        Event("started routine ends");
    }
    Coroutine Run() {
        Event("routine begins");
        co_yield nullptr;
        Event("after a frame");
        // Counted from frame 2, where the routine resumed, so it ends in frame 4.
        co_yield WaitForSeconds(0.5f);
        Event("after 0.5 s");
        co_yield WaitForSecondsRealtime(0.25f);
        Event("after 0.25 s of real time");
        co_yield WaitForEndOfFrame();
        Event("at the end of the frame");
        // Frame 5 is already at its end here, so the next fixed step is frame 6's.
        co_yield WaitForFixedUpdate();
        Event(Time::inFixedTimeStep() ? "in a fixed step" : "outside a fixed step");
        co_yield WaitUntil([] { return Time::frameCount() >= 8; });
        Event("until frame 8");
        // Still true in frame 8, where the wait starts, so the routine goes on in frame 9.
        co_yield WaitWhile([] { return Time::frameCount() < 9; });
        Event("while before frame 9");
        // Yielded without StartCoroutine, Inner runs as part of this routine: it begins in frame
        // 9, and its end and the next event share frame 10.
        co_yield Inner();
        Event("after the inline routine");
        // Timed runs as a routine of its own that this one waits for: 0.25 s from frame 10 is
        // frame 11.
        co_yield StartCoroutine(Timed());
        Event("after the started routine");
    }
};

// Compared whole, so text, order and count must all match; a change to Probe's waits or to the
// clock steps shifts these frames. In frame 5 the destroy comes after the end-of-frame routine.
const std::vector<std::string> expected = {
    "frame 0: Probe.Awake",
    "frame 0: Probe.OnEnable",
    "frame 1: Probe.Start",
    "frame 1: routine begins",
    "frame 2: after a frame",
    "frame 3: invoked Ping",
    "frame 4: after 0.5 s",
    "frame 5: after 0.25 s of real time",
    "frame 5: at the end of the frame",
    "frame 5: Temp destroyed",
    "frame 6: in a fixed step",
    "frame 8: until frame 8",
    "frame 9: while before frame 9",
    "frame 9: inline routine begins",
    "frame 10: inline routine ends",
    "frame 10: after the inline routine",
    "frame 11: started routine ends",
    "frame 11: after the started routine",
};

}  // namespace

int SelfCheck() {
    using namespace engine;
    Engine::Reset();
    Engine::UseManualClock(0.25f);
    // Equal to the frame step, so that fixed steps keep pace with frames.
    Time::SetFixedDeltaTime(0.25f);
    // Awake and OnEnable run here, before the first frame, hence their frame 0.
    GameObject::Create("Probe")->AddComponent<Probe>();
    Engine::RunFrames(12);
    bool passed = events == expected && GameObject::Find("Temp") == nullptr;
    if (!passed) {
        std::printf("self-check FAILED; expected:\n");
        for (const std::string& line : expected) std::printf("  %s\n", line.c_str());
        return 1;
    }
    std::printf("self-check passed\n");
    return 0;
}

ENGINE_TYPE(Probe, "SelfCheck.Probe") { type.Base<Behaviour>().Method("Ping", &Probe::Ping); }
