#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "slot/framework/ui/IConsoleLines.h"

#include <string>
#include <vector>

namespace Korvane::Slot::Quibbert {

// The round label of the respins.
class FreeGameInfoView : public engine::Behaviour, public IConsoleLines {
public:
    static constexpr float LABEL_DROP = 31.0f;
    static constexpr const char* LABEL_TEXT_ID = "FEATURE_BONUSGAME";

    engine::Ref<engine::GameObject> FreeSpinTimesGroup;
    engine::Ref<engine::Text> TMP_FreeSpinRound;
    bool isSetup = false;

    // What the round label reads once it shows.
    void AppendConsoleLines(std::vector<std::string>& lines) const override;

protected:
    void Start() override;
};

}  // namespace Korvane::Slot::Quibbert
