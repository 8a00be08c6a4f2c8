#pragma once

#include "slot/framework/ui/FreeBoardGroup.h"

#include <memory>
#include <string>

namespace Korvane::Slot::Hesperyn {

// A bout's board that simply ends after a while.
class ExtraRoundBoardGroup : public FreeBoardGroup {
public:
    static constexpr float kShowSeconds = 3;

    ExtraRoundBoardGroup() = default;
    ExtraRoundBoardGroup(const ExtraRoundBoardGroup&) = default;

    void PlayBoard(const std::string& text, const std::shared_ptr<engine::Sprite>& sp2, Callback callBack) override;

protected:
    void OnDestroy() override;
};

}  // namespace Korvane::Slot::Hesperyn
