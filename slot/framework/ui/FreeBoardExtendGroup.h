#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "slot/framework/ui/Board.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Korvane::Slot {

class FreeBoardExtendView;

// A chain of boards shown one after the other with one text; done when its last board is.
class FreeBoardExtendGroup : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    engine::Ref<FreeBoardExtendView> freeBoardView;
    std::vector<engine::Ref<Board>> boards;
    int32_t curBoardIndex = 0;
    std::string text;
    Callback callback;

    FreeBoardExtendGroup() = default;
    FreeBoardExtendGroup(const FreeBoardExtendGroup&) = default;

    // A callback given replaces the stored one; an empty chain is done at once.
    void Play(const std::string& value, Callback callBack);
    void OnComplete();
    void SetActive(bool active);
    void ResetGroup() { curBoardIndex = 0; }
    void OnSpinDown();
    void PlayBoardProcess(const PlayBoard& playBoard);
    bool NeePlayNextBoard() const { return curBoardIndex < static_cast<int32_t>(boards.size()); }
    bool NeedPlayBoard() const { return !boards.empty(); }

private:
    Board* Current() const;
    void PlayCurrent();
};

}  // namespace Korvane::Slot
