#pragma once

#include "bingo/halvane/client/views/BonusGameControllerBase.h"
#include "engine/object/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Coroutine;
class GameObject;
class TextMesh;
}  // namespace engine

namespace Korvane::Bingo::Common {
class CustomTimmerMethodsWithLock;
}  // namespace Korvane::Bingo::Common

namespace Korvane::Bingo::Halvane {

// The battle's settlement board: it fades in before the last boss's background and flowers,
// counts the battle's win up over the result sound, and then, once its prompt shows, a touch or
// the Play or ExtraBall button ends the battle. A locked machine holds the prompt and the input.
class SettlementBoardController : public BonusGameControllerBase {
public:
    void OnChangeState(EBonusState currentState) override;
    engine::Coroutine PlaySettlementProcess();
    // The end of the board's fade-in (an event of its default animation).
    void FadeInOver();
    void CloseAllObject();
    // The board was touched (its object's "OnMouseUpAsButton").
    void OnMouseUpAsButton();
    // For the console: "settlement board N" while it is up, with "touch to continue" once it
    // waits for the player; empty otherwise.
    std::string Look() const;

    // Scene values: the win text, the backgrounds by boss (one slot more than there are bosses:
    // a defeated boss shows the next one's), the celebrations by boss, the prompt, and the board
    // the fade-in brings up.
    engine::Ref<engine::TextMesh> m_Text;
    std::vector<engine::Ref<engine::GameObject>> m_Backgroundes, m_Sprinkle_Flower;
    engine::Ref<engine::GameObject> m_TouchToContinueSprite;
    engine::Ref<engine::GameObject> m_Board;
    bool isInSettlement = false;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void PoseAtStart();
    void ShowCount(float value);
    void CountOver();
    void PromptDue();
    static void Show(std::vector<engine::Ref<engine::GameObject>>& objects, int32_t index);

    engine::Ref<Common::CustomTimmerMethodsWithLock> promptTimer_;
};

}  // namespace Korvane::Bingo::Halvane
