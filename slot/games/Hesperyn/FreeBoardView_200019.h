#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/ui/FreeBoardGroup.h"
#include "slot/framework/ui/FreeBoardView.h"

#include <cstdint>
#include <string>

namespace Korvane::Slot::Hesperyn {

// The free game's boards with one more for each bout after the first; a bout's board ends as a
// start board that waits for no touch.
class FreeBoardView_200019 : public FreeBoardView {
public:
    engine::Ref<FreeBoardGroup> extraRoundBoardR2;
    engine::Ref<FreeBoardGroup> extraRoundBoardR3;
    std::string freeGameBGM_R2 = "Sound_FreeBackgroundR2";
    std::string freeGameBGM_R3 = "Sound_FreeBackgroundR3";

    FreeBoardView_200019();
    FreeBoardView_200019(const FreeBoardView_200019&) = default;

    // The board of the bout after `curBout`, with that bout's music.
    void ShowExtraRoundBoard(int32_t curBout);

protected:
    void OnEnable() override;

private:
    void OnExtraRoundBoardEnd(FreeBoardGroup* board, bool ignoredBefore);
};

}  // namespace Korvane::Slot::Hesperyn
