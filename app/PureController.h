#pragma once

#include "app/CSStage.h"

// A stage with no behaviour of its own, outside the stage ids.
class PureController : public BaseUIStage {
public:
    SID NowSID() const override { return SID::NONE; }
};
