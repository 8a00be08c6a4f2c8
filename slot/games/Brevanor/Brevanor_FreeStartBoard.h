#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "slot/framework/ui/FreeBoardGroup.h"

#include <memory>
#include <string>

namespace Korvane::Slot::Brevanor {

// A stage's start board: the stage number and its free spins, or the final-round text for the
// last stage; it ends by the board view's duration, not by an animation.
class Brevanor_FreeStartBoard : public FreeBoardGroup {
public:
    static constexpr int32_t kFinalStage = 5;

    engine::Ref<engine::GameObject> finalRoundText;
    engine::Ref<engine::Text> roundTitle;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> times;
    engine::Ref<engine::Text> times_Description;
    engine::Ref<engine::GameObject> addFreeSpinText;

    Brevanor_FreeStartBoard() = default;
    Brevanor_FreeStartBoard(const Brevanor_FreeStartBoard&) = default;

    void PlayBoard(const std::string& text, const std::shared_ptr<engine::Sprite>& sp, Callback callback) override;
    // "{stage}|{True or False}".
    void SetText(const std::string& label) override;
    void SetTextVisiable(bool isRoundFive, bool isMaxTrigger);
};

}  // namespace Korvane::Slot::Brevanor
