/*
 * Runs two separate pattern displays. One enables the line object of a given pattern id and starts
 * its clip at a point taken from the game clock, until StandBy disables the lines again. The other
 * is a two-state panel: Awake records where its patterns sit, Start collapses it, and a click on a
 * PatternButton placed directly under it toggles it through SetPatternPos. IsSpread holds the
 * panel's state, and opening it again depends on the positions Awake recorded.
 */
#include "bingo/common/client/views/PatternLineController.h"

#include "bingo/base/PBDebug.h"
#include "engine/anim/Animation.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"

#include <cmath>

using namespace engine;

ENGINE_TYPE(Korvane::Bingo::Client::PatternLineController, "Korvane.Bingo.Client.PatternLineController") {
    using C = Korvane::Bingo::Client::PatternLineController;
    // ShowLine is overloaded, so each registration needs the cast to say which of the two it
    // means.
    type.Base<Behaviour>()
        .Field("PatternLines", &C::PatternLines)
        .Method("ShowLine", static_cast<void (C::*)(const std::vector<int32_t>&)>(&C::ShowLine))
        .Method("ShowLine", static_cast<void (C::*)(int32_t)>(&C::ShowLine))
        .Method("StandBy", &C::StandBy)
        .Method("ShowSomethings", &C::ShowSomethings);
}
ENGINE_TYPE(Korvane::Bingo::Client::PatternController, "Korvane.Bingo.Client.PatternController") {
    using C = Korvane::Bingo::Client::PatternController;
    type.Base<Behaviour>()
        .Field("Patterns", &C::Patterns)
        .Field("PatternBackGround", &C::PatternBackGround)
        .Field("LeftButton", &C::LeftButton)
        .Field("RightButton", &C::RightButton)
        .Field("BgOriginlScale", &C::BgOriginlScale)
        .Field("BgSpreadScale", &C::BgSpreadScale)
        .Method("SetPatternPos", &C::SetPatternPos);
}
ENGINE_TYPE(Korvane::Bingo::Client::PatternButton, "Korvane.Bingo.Client.PatternButton") {
    type.Base<Behaviour>().Method("OnMouseUpAsButton", &Korvane::Bingo::Client::PatternButton::OnMouseUpAsButton);
}

namespace Korvane::Bingo::Client {

void PatternLineController::ShowLine(const std::vector<int32_t>& patternIDs) {
    for (int32_t id : patternIDs) ShowLine(id);
}

// An id outside the list or an empty slot is ignored, so callers may pass ids that have no line
// here.
void PatternLineController::ShowLine(int32_t id) {
    if (id < 0 || static_cast<size_t>(id) >= PatternLines.size()) return;
    GameObject* line = PatternLines[static_cast<size_t>(id)].Get();
    if (!line) return;
    if (auto* animation = line->GetComponent<Animation>()) {
        // The start point is the clock modulo the clip length: at 7.5 s a 2 s clip starts at 1.5
        // s. A zero length is skipped because fmod by zero gives NaN.
        animation->Play(kClip);
        // In phase with every other shown line.
        if (AnimationState* state = (*animation)[kClip]; state && state->length() > 0)
            state->time = std::fmod(Time::time(), state->length());
    }
    if (auto* renderer = line->GetComponent<Renderer>()) renderer->SetEnabled(true);
}

void PatternLineController::StandBy() {
    for (const auto& slot : PatternLines) {
        GameObject* line = slot.Get();
        if (!line) continue;
        if (auto* renderer = line->GetComponent<Renderer>()) renderer->SetEnabled(false);
        if (auto* animation = line->GetComponent<Animation>()) animation->Stop();
    }
}

// A panel without exactly ten slots turns inert: it logs once here, and both position methods then
// return at once.
void PatternController::Awake() {
    if (Patterns.size() != kPatterns) {
        PBDebug::LogError("PatternController " + name() + ": needs ten Patterns, has " +
                          std::to_string(Patterns.size()));
        inert_ = true;
        return;
    }
    PaternSpreadPosition.clear();
    // An empty slot still records a zero vector, which keeps the positions at the same indexes as
    // Patterns.
    for (const auto& pattern : Patterns)
        PaternSpreadPosition.push_back(pattern ? pattern->transform()->localPosition() : Vector3());
}

void PatternController::SetPatternPos() {
    if (IsSpread)
        SetReducePos();
    else
        SetOriginalPos();
}

void PatternController::SetReducePos() {
    // The IsSpread test stops a second call from moving the patterns another 500 back.
    if (inert_ || !IsSpread) return;
    if (LeftButton) LeftButton->SetActive(true);
    if (RightButton) RightButton->SetActive(false);
    if (PatternBackGround) PatternBackGround->transform()->SetLocalScale(BgSpreadScale);
    for (const auto& pattern : Patterns) {
        if (!pattern) continue;
        Vector3 position = pattern->transform()->localPosition();
        position.z -= 500;
        pattern->transform()->SetLocalPosition(position);
    }
    IsSpread = false;
}

void PatternController::SetOriginalPos() {
    if (inert_ || IsSpread) return;
    if (LeftButton) LeftButton->SetActive(false);
    if (RightButton) RightButton->SetActive(true);
    if (PatternBackGround) PatternBackGround->transform()->SetLocalScale(BgOriginlScale);
    // Restores the recorded positions instead of adding 500, so no rounding builds up over
    // repeated toggles.
    for (size_t i = 0; i < Patterns.size(); ++i)
        if (Patterns[i]) Patterns[i]->transform()->SetLocalPosition(PaternSpreadPosition[i]);
    IsSpread = true;
}

// Looks for the panel on the direct parent only; without one the click does nothing.
void PatternButton::OnMouseUpAsButton() {
    if (Transform* parent = transform()->parent())
        if (auto* panel = parent->gameObject()->GetComponent<PatternController>()) panel->SetPatternPos();
}

}  // namespace Korvane::Bingo::Client
