#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/ui/Text.h"
#include "slot/framework/reels/SymbolView.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Korvane::Slot::Corvellin {

// One item of the wheel: its value label and, on the first three, the face a player picks.
class MultiplierItem : public engine::Behaviour {
public:
    engine::Ref<engine::Text> multiplierText;
    engine::Ref<engine::GameObject> monkeyFace;
    engine::Ref<SymbolView> monkeyFaceAnimator;  // taken from the face
    std::shared_ptr<engine::Material> multiplierLv1, multiplierLv2, multiplierLv3;
    float multiplierText_X_FontSize = 10;

    MultiplierItem() = default;
    MultiplierItem(const MultiplierItem&) = default;

    void SetValueAndShow(int32_t value);
    void SetFaceActive(bool active);
    void PlayFace(const std::string& state);

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace Korvane::Slot::Corvellin
