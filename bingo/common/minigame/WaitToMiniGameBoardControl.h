#pragma once

#include "bingo/common/SCENE_ID.h"
#include "engine/anim/SpriteSheetAnimation.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Delegate.h"
#include "engine/render/TextMesh.h"

#include <cstdint>

namespace Korvane::Bingo::Common {

class IMiniGameSceneFlow;

// The countdown board shown before the mini game: plays its intro, then waits for the title's
// flow to show the mini game scene, starts the mini game and removes itself.
class WaitToMiniGameBoardControl : public engine::Behaviour {
public:
    engine::Ref<engine::TextMesh> m_SecondText;
    // The board's intro: its first clip.
    engine::Ref<engine::SpriteSheetAnimation> m_AniSprite;
    // The title's scene controller; read through IMiniGameSceneFlow.
    engine::Ref<engine::Behaviour> m_PBcontrol;
    engine::Delegate<void()> OnMoviePlayOver;

    WaitToMiniGameBoardControl() = default;
    WaitToMiniGameBoardControl(const WaitToMiniGameBoardControl& other)
        : Behaviour(other),
          m_SecondText(other.m_SecondText),
          m_AniSprite(other.m_AniSprite),
          m_PBcontrol(other.m_PBcontrol) {}

    void SetBoardSecondText(int32_t second);
    void OnIntoMiniGame();
    void SetPosition(SCENE_ID scene);

private:
    engine::Coroutine CheckPlayOver();
    const IMiniGameSceneFlow* Flow() const;
};

}  // namespace Korvane::Bingo::Common
