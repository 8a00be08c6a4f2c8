#pragma once

#include "engine/ui/UIBehaviour.h"

namespace engine {

class GameObject;

// Alpha, interactivity and raycast blocking for a whole subtree. Groups multiply down the tree
// until one ignores its parents.
class CanvasGroup : public UIBehaviour {
public:
    float alpha() const { return alpha_; }
    // Clamped to 0 .. 1.
    void SetAlpha(float value);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    // What the enabled groups on `object` and above it allow.
    static float EffectiveAlpha(const GameObject* object);
    static bool AllowsInteraction(const GameObject* object);
    static bool AllowsRaycasts(const GameObject* object);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
