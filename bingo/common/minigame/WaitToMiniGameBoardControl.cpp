/*
 * Bridges the wait between the countdown board and the mini game. OnIntoMiniGame plays the intro,
 * whose end calls OnMoviePlayOver and starts CheckPlayOver. That coroutine polls the scene flow
 * until the mini game scene is current, sends its controller into the Into state and destroys the
 * board. Both callbacks and frames may pass after the board or the flow is gone, so references are
 * resolved again at each step.
 */
#include "bingo/common/minigame/WaitToMiniGameBoardControl.h"

#include "bingo/base/PBDebug.h"
#include "bingo/common/minigame/IMiniGameSceneFlow.h"
#include "bingo/common/minigame/MiniGameController.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

using namespace engine;

ENGINE_TYPE(Korvane::Bingo::Common::WaitToMiniGameBoardControl, "Korvane.Bingo.Common.WaitToMiniGameBoardControl") {
    using C = Korvane::Bingo::Common::WaitToMiniGameBoardControl;
    type.Base<Behaviour>()
        .Field("m_SecondText", &C::m_SecondText)
        .Field("m_AniSprite", &C::m_AniSprite)
        .Field("m_PBcontrol", &C::m_PBcontrol)
        .Method("SetBoardSecondText", &C::SetBoardSecondText)
        .Method("OnIntoMiniGame", &C::OnIntoMiniGame);
}

namespace Korvane::Bingo::Common {

namespace {
constexpr float kBonusOffsetX = 1600;
}

void WaitToMiniGameBoardControl::SetBoardSecondText(int32_t second) {
    if (TextMesh* text = m_SecondText.Get()) text->text = std::to_string(second);
}

void WaitToMiniGameBoardControl::OnIntoMiniGame() {
    SpriteSheetAnimation* intro = m_AniSprite.Get();
    // Without a clip there is no end of intro to wait for, so this stops here: OnMoviePlayOver is
    // not called and the board stays.
    if (!intro || intro->clips.empty()) {
        PBDebug::LogError("WaitToMiniGameBoardControl: m_AniSprite has no intro clip");
        return;
    }
    intro->gameObject()->SetActive(true);
    // A Ref instead of a raw pointer, because the board may be destroyed while the intro is still
    // playing.
    Ref<WaitToMiniGameBoardControl> self(this);
    // The end of the intro hands over to whoever waits for it (the flow adds the mini game's scene),
    // then the board waits for that scene to show.
    intro->Play(intro->clips.front().name, [self] {
        if (WaitToMiniGameBoardControl* board = self.Get(); board && board->OnMoviePlayOver) {
            // Calls a copy, so a handler that replaces OnMoviePlayOver or destroys the board does
            // not destroy the delegate it is running in.
            const engine::Delegate<void()> playOver = board->OnMoviePlayOver;
            playOver();
        }
        // The handler may have destroyed or disabled the board, so it is looked up again before
        // the coroutine is started on it.
        if (WaitToMiniGameBoardControl* board = self.Get(); board && board->isActiveAndEnabled())
            board->StartCoroutine(board->CheckPlayOver());
    });
    if (AudioSource* audio = GetComponent<AudioSource>()) audio->Play();
}

// Null covers two cases: the reference is empty, or the controller does not implement
// IMiniGameSceneFlow.
const IMiniGameSceneFlow* WaitToMiniGameBoardControl::Flow() const {
    return dynamic_cast<const IMiniGameSceneFlow*>(m_PBcontrol.Get());
}

// Checks once a frame and asks Flow() anew each time instead of keeping its pointer across a
// yield. If the flow disappears, the coroutine ends without starting the game or destroying the
// board.
Coroutine WaitToMiniGameBoardControl::CheckPlayOver() {
    if (!Flow()) co_return;
    // The flow may go away while the scene loads: nothing is read of a released controller.
    while (Flow() && Flow()->CurrentScene() != SCENE_ID::MINI) co_yield nullptr;
    if (!Flow()) co_return;
    // Found by name, so the scene's root object has to be called MiniGame and carry the controller
    // itself. If either is missing, the error is logged and the board is still removed.
    GameObject* game = GameObject::Find("MiniGame");
    MiniGameController* controller = game ? game->GetComponent<MiniGameController>() : nullptr;
    if (controller)
        controller->ChangeState(EMiniGameState::Into);
    else
        PBDebug::LogError("WaitToMiniGameBoardControl: no MiniGame with its MiniGameController");
    // Assets the board held are freed with their last reference.
    Object::Destroy(gameObject());
}

// Shifts the board for the bonus scene only. The offset is added to the present position, so x =
// 200 becomes 1800 and a second call would give 3400; call it once per board.
void WaitToMiniGameBoardControl::SetPosition(SCENE_ID scene) {
    if (scene != SCENE_ID::BONUS) return;
    Vector3 position = transform()->position();
    position.x += kBonusOffsetX;
    transform()->SetPosition(position);
}

}  // namespace Korvane::Bingo::Common
