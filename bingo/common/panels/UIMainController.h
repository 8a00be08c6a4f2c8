#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace Korvane::Bingo::Common {

// The main area: shows or hides its press-to-play tip.
class UIMainController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_TipCanNotBuyExtraBall;

    UIMainController() = default;
    UIMainController(const UIMainController& other) = default;

    void SwitchShowTipPressToPlay(bool isShow);

protected:
    void Start() override;
};

}  // namespace Korvane::Bingo::Common
