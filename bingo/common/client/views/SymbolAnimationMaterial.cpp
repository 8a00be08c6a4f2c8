/*
 * Flips a renderer through a material list, paced by events of an animation clip instead of a
 * timer of its own. Enabling restarts the cycle, Start sets the clip's speed from fps, and
 * disabling stops the clip and with it the calls to Next.
 */
#include "bingo/common/client/views/SymbolAnimationMaterial.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"

ENGINE_TYPE(Korvane::Bingo::Client::SymbolAnimationMaterial, "Korvane.Bingo.Client.SymbolAnimationMaterial") {
    using C = Korvane::Bingo::Client::SymbolAnimationMaterial;
    type.Base<engine::Behaviour>().Field("fps", &C::fps).Field("materials", &C::materials).Method("Next", &C::Next);
}

namespace Korvane::Bingo::Client {

void SymbolAnimationMaterial::Start() {
    // An fps of 0 would leave the clip standing still, so it is replaced by 24.
    if (fps == 0) fps = 24;
    // The clip holds one event a pass; its speed makes fps passes a second.
    if (auto* clips = GetComponent<engine::Animation>())
        if (engine::AnimationState* state = clips->GetState("SymbolAnimation")) state->speed = fps;
}

void SymbolAnimationMaterial::OnEnable() {
    index_ = 0;
    if (auto* renderer = GetComponent<engine::Renderer>(); renderer && !materials.empty())
        renderer->SetSharedMaterial(materials.front());
    if (auto* clips = GetComponent<engine::Animation>()) {
        clips->Rewind("SymbolAnimation");
        clips->Play();
    }
}

void SymbolAnimationMaterial::OnDisable() {
    if (auto* clips = GetComponent<engine::Animation>()) clips->Stop();
}

// index_ names the material to show next, so it advances after the assignment. With three
// materials it runs 0, 1, 2, 0.
void SymbolAnimationMaterial::Next() {
    if (materials.empty()) return;
    if (auto* renderer = GetComponent<engine::Renderer>())
        renderer->SetSharedMaterial(materials[static_cast<size_t>(index_)]);
    index_ = (index_ + 1) % static_cast<int32_t>(materials.size());
}

}  // namespace Korvane::Bingo::Client
