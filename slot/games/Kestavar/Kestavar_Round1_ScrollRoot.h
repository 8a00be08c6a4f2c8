#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Vector.h"
#include "slot/framework/ui/IConsoleLines.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Korvane::Slot::Kestavar {

class KestavarLockWildView;

// Round 1's bar: an open scroll of ten shuriken slots that the counted darts fill one by one; a
// full scroll is rolled up and filed beside the bar, five at most, and a fresh one opens. The mask
// turns and slides to uncover a new scroll; a small shuriken flies into each slot.
class Kestavar_Round1_ScrollRoot : public engine::Behaviour, public IConsoleLines {
public:
    static constexpr int32_t kSlots = 10;
    static constexpr int32_t kScrolls = 5;

    engine::Ref<KestavarLockWildView> view;
    engine::Ref<engine::Transform> CloseScrollRoot;  // the filed scrolls; 0.5 units left per scroll
    engine::Ref<engine::Transform> ScrollRoot;
    engine::Ref<engine::Transform> scrollMask;  // uncovers the open scroll
    engine::Ref<engine::Transform> scroll;
    std::vector<engine::Ref<engine::GameObject>> closeScrolls;       // kScrolls
    std::vector<engine::Ref<engine::Transform>> closeScrollsTarget;  // kScrolls
    std::vector<engine::Ref<engine::GameObject>> surikenTarget;      // kSlots
    engine::Ref<engine::GameObject> smallSuriken_Prefab;             // flies into a slot
    engine::Ref<engine::Animator> Free_R1ScrollUI;
    engine::Ref<engine::GameObject> newScrollEffect;
    engine::Ref<engine::SpriteRenderer> ScrollTitle;
    std::vector<std::shared_ptr<engine::Sprite>> smallSurikenSprites;  // a slot's picture: [0] normal, [1] flash
    int32_t alreadyCount = 0;                                          // darts in the open scroll
    int32_t needCount = 0;                                             // darts still to count
    int32_t kestavarCount = 0;                                         // scrolls filed
    engine::Vector3 scrollMaskInitPos, scrollInitPos, closeScrollInitPosl;
    bool isBig = false;
    engine::Vector3 scrollMaskTargetPos;   // open; its x is where the mask slides
    engine::Vector3 scrollMaskTargetRote;  // open

    Kestavar_Round1_ScrollRoot() = default;
    Kestavar_Round1_ScrollRoot(const Kestavar_Round1_ScrollRoot&) = default;

    void NewStart();
    void ShootSuriken(bool isFast);
    void ShootSuriken(int32_t count);
    void CheckNeedChangeText();
    void ResetScroll();
    void ChangeScale(bool big);
    void FadeOutView();
    void RecoveryTopUI(int32_t count);
    void ResetView();
    bool counting() const { return counting_; }

    // "scroll bar: 7 of 10 shurikens in the open scroll, 2 scrolls filed".
    void AppendConsoleLines(std::vector<std::string>& lines) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Fly();
    void Landed();
    void FullScroll();
    void Fold();
    void Filed();
    void Finished();
    void ShowSlots(int32_t lit);
    void Flash(engine::GameObject& slot);
    void DropFlyingShuriken();
    std::vector<engine::SpriteRenderer*> Sprites(bool hiddenToo) const;

    engine::Ref<engine::GameObject> flying_;  // the small shuriken on its way to a slot
    bool awaitingNewScroll_ = false;
    bool counting_ = false;
};

}  // namespace Korvane::Slot::Kestavar
