#pragma once

#include "engine/object/Ref.h"
#include "ui/core/StageManager.h"

class TEST_SUB;

// A test stage that logs when it is created and destroyed, and removes itself and its "SUB".
class TEST : public BaseStage {
public:
    engine::Ref<TEST_SUB> script;

    void Remove();

protected:
    void Awake() override;
    void OnDestroy() override;
};
