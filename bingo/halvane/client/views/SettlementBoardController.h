#pragma once

#include "bingo/halvane/client/views/BonusGameControllerBase.h"
#include "engine/object/Ref.h"

#include <cstdint>

namespace engine {
class GameObject;
class TextMesh;
}  // namespace engine

namespace Korvane::Bingo::Halvane {

// The battle's settlement board: it shows the battle's win until a touch, or the Play or
// ExtraBall button, ends the battle.
class SettlementBoardController : public BonusGameControllerBase {
public:
    void OnChangeState(EBonusState currentState) override;
    // The board was touched (its object's "OnMouseUpAsButton").
    void OnMouseUpAsButton();
    bool Showing() const { return showing_; }

    // Scene values.
    engine::Ref<engine::GameObject> m_Board;
    engine::Ref<engine::TextMesh> m_WinText;

protected:
    void Update() override;

private:
    void Close();
    bool showing_ = false;
};

}  // namespace Korvane::Bingo::Halvane
