#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "slot/framework/bases/IView.h"

#include <memory>

namespace Korvane::Slot::Kestavar {

class Kestavar_R1_TMP_Mediator;

// Round 1's message line beside the bar: a gather text until the first scroll is filled, an
// active text after it, announced by a big message in mid-screen.
class Kestavar_R1_TMP_View : public engine::Behaviour, public IView {
public:
    std::shared_ptr<Kestavar_R1_TMP_Mediator> mediator;  // injected
    engine::Ref<engine::Transform> text_MidBigMessage;
    engine::Ref<engine::Transform> text_topMessage;
    engine::Ref<engine::GameObject> text_Gather;
    engine::Ref<engine::GameObject> text_Active;
    engine::Vector3 init_Text_topMessagePos;

    Kestavar_R1_TMP_View() = default;
    Kestavar_R1_TMP_View(const Kestavar_R1_TMP_View&) = default;

    void ShowBigActive();
    void MoveLeft(float holderX, float by);
    void FadeOut();
    void ShowActive(bool active);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};

}  // namespace Korvane::Slot::Kestavar
