#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

namespace Korvane::Slot::Quibbert {

// The round label of the respins.
class FreeGameInfoView : public engine::Behaviour {
public:
    static constexpr float LABEL_DROP = 31.0f;
    static constexpr const char* LABEL_TEXT_ID = "FEATURE_BONUSGAME";

    engine::Ref<engine::GameObject> FreeSpinTimesGroup;
    engine::Ref<engine::Text> TMP_FreeSpinRound;
    bool isSetup = false;

protected:
    void Start() override;
};

}  // namespace Korvane::Slot::Quibbert
