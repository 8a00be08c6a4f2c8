#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Vector.h"
#include "slot/framework/bases/IView.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Yestrin {

class FreeBoardReelHandlerMediator;

// Moves the reels (and the objects named with them) out of sight while a free-game board covers
// the screen, and back when it has finished; after the complete board, when delayed, only once the
// transition to the base game has covered the screen.
class FreeBoardReelHandler : public engine::Behaviour, public IView {
public:
    std::shared_ptr<FreeBoardReelHandlerMediator> mediator;  // injected
    engine::Vector3 orginalPosition;
    engine::Vector3 targetPosition{90000, 90000, 0};
    std::vector<engine::Ref<engine::GameObject>> otherObjects;
    std::vector<engine::Vector3> otherObjectOrginalPositions;
    bool startBoard = false;
    bool retriggerBoard = false;
    bool completeBoard = false;
    bool delayCompleteBoard = false;
    bool isCompleteBoardCompleted = false;

    FreeBoardReelHandler() = default;
    FreeBoardReelHandler(const FreeBoardReelHandler&) = default;

    void ActiveReel(bool needActive, bool activeHide);
    void RequestHideReel(const std::string& name);
    void RequestShowReel(const std::string& name);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Korvane::Slot::Yestrin
