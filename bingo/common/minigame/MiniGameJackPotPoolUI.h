#pragma once

#include "bingo/common/CustomTweenScale.h"
#include "engine/anim/SpriteSheetAnimation.h"
#include "engine/object/Ref.h"
#include "engine/render/TextMesh.h"

#include <string>

namespace Korvane::Bingo::Common {

// The jackpot pool amount of the mini game, brought in when shooting starts.
class MiniGameJackPotPoolUI : public engine::Behaviour {
public:
    engine::Ref<engine::TextMesh> m_JackPotPoolText;
    engine::Ref<engine::SpriteSheetAnimation> m_BackgroundAnimation;
    std::string m_BackgroundClip;

    MiniGameJackPotPoolUI() = default;
    MiniGameJackPotPoolUI(const MiniGameJackPotPoolUI& other) = default;

    void SetPoolNumber(int32_t number);
    void StartPlayJackPotPoolAnimation();

protected:
    void Start() override;
};

}  // namespace Korvane::Bingo::Common
