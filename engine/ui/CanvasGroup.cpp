/*
 * Works out an object's alpha, interactivity and raycast blocking by combining the enabled groups
 * from the object upwards. Nothing is cached, so a changed group shows in the next query. A null
 * object, or one with no enabled group on or above it, gets alpha 1 and is allowed both.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

#include <algorithm>

namespace engine {

namespace {

// Calls visit(group) for each enabled group from `object` up, stopping after the object whose
// group ignores its parents.
template <class F>
void WalkGroups(const GameObject* object, F&& visit) {
    for (const Transform* at = object ? object->transform() : nullptr; at; at = at->parent()) {
        bool stop = false;
        for (CanvasGroup* group : at->gameObject()->GetComponents<CanvasGroup>()) {
            // A disabled group neither contributes nor stops the walk, even if it ignores its
            // parents.
            if (!group->enabled()) continue;
            visit(*group);
            // Only noted here, so that the remaining groups on the same object are still visited.
            stop = stop || group->ignoreParentGroups();
        }
        if (stop) return;
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float value) { alpha_ = std::clamp(value, 0.0f, 1.0f); }

float CanvasGroup::EffectiveAlpha(const GameObject* object) {
    float alpha = 1;
    // Two nested groups of 0.5 give 0.25; if the inner one ignores its parents, the result is 0.5.
    WalkGroups(object, [&](const CanvasGroup& g) { alpha *= g.alpha(); });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    bool allowed = true;
    WalkGroups(object, [&](const CanvasGroup& g) { allowed = allowed && g.interactable(); });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* object) {
    bool allowed = true;
    WalkGroups(object, [&](const CanvasGroup& g) { allowed = allowed && g.blocksRaycasts(); });
    return allowed;
}

}  // namespace engine

ENGINE_TYPE(engine::CanvasGroup, "engine.CanvasGroup") {
    using G = engine::CanvasGroup;
    type.Base<engine::UIBehaviour>()
        .Property("alpha", &G::alpha, &G::SetAlpha)
        .Property("interactable", &G::interactable, &G::SetInteractable)
        .Property("blocksRaycasts", &G::blocksRaycasts, &G::SetBlocksRaycasts)
        .Property("ignoreParentGroups", &G::ignoreParentGroups, &G::SetIgnoreParentGroups);
}
