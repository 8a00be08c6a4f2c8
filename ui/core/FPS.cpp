/*
 * Sums a rate for each frame and, once the interval has run out, shows the mean and starts a new
 * window.
 */
#include "ui/core/FPS.h"

#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/NetFormat.h"
#include "engine/ui/Text.h"

using namespace engine;

ENGINE_TYPE(FPS, "FPS") { type.Base<Behaviour>().Field("updateInterval", &FPS::updateInterval); }

void FPS::Start() {
    label = GetComponent<Text>();
    timeleft = updateInterval;
}

void FPS::Update() {
    const float dt = Time::deltaTime();
    timeleft -= dt;
    // At time scale 1 a step of 0.02 adds 50; a zero step is left out to avoid dividing by it.
    if (dt > 0) accum += Time::timeScale() / dt;
    ++frames;
    if (timeleft > 0) return;
    const float fps = frames > 0 ? accum / static_cast<float>(frames) : 0;
    if (Text* text = label.Get()) {
        text->SetText(NetFormat::Format("{0:F2}", fps));
        // 9.9 is red, 10 yellow, 20 green.
        text->SetColor(fps < 10 ? Color(1, 0, 0, 1) : fps < 20 ? Color(1, 0.92f, 0.016f, 1) : Color(0, 1, 0, 1));
    }
    accum = 0;
    frames = 0;
    timeleft = updateInterval;
}
