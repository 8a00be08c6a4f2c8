#pragma once

#include "bingo/common/CustomTweenColor.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Delegate.h"

#include <cstdint>

namespace engine {
class GameObject;
}

namespace Korvane::Bingo::Fennick {

// Swaps the base-game picture and the big-win picture behind a black cover: the cover fades in,
// the pictures change, and two seconds later it fades out again.
class ChangeBaseGameScript : public engine::Behaviour {
public:
    // Stored in scene files; do not renumber.
    enum class GameScence : int32_t {
        None = 0,
        BaseGameScneceChangeToBigWin = 1,
        BigWinGameScenceChangeToBaseGame = 2
    };
    static constexpr float kCoverSeconds = 2.0f;

    engine::Ref<Common::CustomTweenColor> m_ForceBlack;
    engine::Ref<engine::GameObject> m_BaseGameScence, m_BigWinScence;
    GameScence m_eumGameScence = GameScence::BigWinGameScenceChangeToBaseGame;
    bool m_bIsNeedChangeScence = false;

    ChangeBaseGameScript() = default;
    ChangeBaseGameScript(const ChangeBaseGameScript& other);
    ~ChangeBaseGameScript() override;

    void ChangeScence(GameScence r_eumGameScence);
    // The cover's finish callback: swaps the pictures once the cover is down.
    void OnFadeOver();
    void OnDestory();

protected:
    void Start() override;

private:
    engine::Coroutine PlayChangeScnce();
    engine::Coroutine RevealScence();
    static void ShowPicture(engine::GameObject* picture, bool shown);

    engine::Delegate<void()> fadeOver_;
};

}  // namespace Korvane::Bingo::Fennick
