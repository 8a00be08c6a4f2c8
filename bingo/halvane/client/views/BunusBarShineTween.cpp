/*
 * Sweeps one material value back and forth, each sweep taking ShineSpeedTime seconds. Update
 * advances the sweep and ChangeArrow turns it round at the end; disabling returns the direction
 * and the value to the start of an upward sweep.
 */
#include "bingo/halvane/client/views/BunusBarShineTween.h"

#include "bingo/base/PBDebug.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace Korvane::Bingo::Halvane {

ENGINE_TYPE(BunusBarShineTween, "Korvane.Bingo.Halvane.BunusBarShineTween") {
    type.Base<engine::Behaviour>()
        .Field("ShineSpeedTime", &BunusBarShineTween::ShineSpeedTime)
        .Method("ResetData", &BunusBarShineTween::ResetData)
        .Method("ChangeArrow", &BunusBarShineTween::ChangeArrow);
}

namespace {
constexpr const char* kShine = "_ShinePrecent";
}  // namespace

void BunusBarShineTween::OnEnable() {
    const engine::Renderer* renderer = GetComponent<engine::Renderer>();
    // The renderer's shared material is written to, so whatever else draws with it shines along.
    myMaterial = renderer ? renderer->sharedMaterial() : nullptr;
    if (!myMaterial) {
        PBDebug::LogError("BunusBarShineTween: " + gameObject()->name() +
                          " has no renderer or no material to shine: check the object's material");
        SetEnabled(false);
    }
}

void BunusBarShineTween::Update() {
    if (!myMaterial) return;
    // A sweep without length ends in the frame it starts.
    currentPrecent = ShineSpeedTime > 0 ? currentPrecent + engine::Time::deltaTime() / ShineSpeedTime : 1;
    const std::array<float, 2>& arrow = isUp ? upArrow : downArrow;
    // The frame that ends a sweep may overshoot, say 0.98 + 0.05 = 1.03; the clamp still writes
    // the exact end value.
    const float weight = std::clamp(currentPrecent, 0.0f, 1.0f);
    myMaterial->SetFloat(kShine, arrow[0] + (arrow[1] - arrow[0]) * weight);
    if (currentPrecent >= 1) ChangeArrow();
}

void BunusBarShineTween::OnDisable() {
    // The direction comes first, because ResetData picks the value to write by isUp.
    isUp = true;
    ResetData();
}

void BunusBarShineTween::ResetData() {
    currentPrecent = 0;
    if (myMaterial) myMaterial->SetFloat(kShine, isUp ? 0 : 1);
}

void BunusBarShineTween::ChangeArrow() {
    isUp = !isUp;
    // The overshoot is dropped, so each sweep starts from its beginning.
    currentPrecent = 0;
}

}  // namespace Korvane::Bingo::Halvane
