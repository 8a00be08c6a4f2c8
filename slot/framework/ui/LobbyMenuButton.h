#pragma once

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"

#include <memory>

namespace Korvane::Slot {

// One item button of the lobby menu, folded away until the menu unfolds it.
class LobbyMenuButton : public engine::Behaviour {
public:
    engine::Ref<engine::Animation> anim;
    engine::Ref<engine::Button> button;
    std::shared_ptr<engine::AnimationClip> showAnimClip;
    std::shared_ptr<engine::AnimationClip> hideAnimClip;

    LobbyMenuButton() = default;
    LobbyMenuButton(const LobbyMenuButton&) = default;

    void Show();
    void Hide();
    void Enable();
    void Disable();

protected:
    // Posed at one second into the hide clip: the folded-away pose.
    void Awake() override;

private:
    void PlayClip(const std::shared_ptr<engine::AnimationClip>& clip);
};

}  // namespace Korvane::Slot
