#pragma once

#include "app/BaseUIStage.h"

// A stage with no behaviour of its own, outside the stage ids.
class PureMain : public BaseUIStage {
public:
    SID NowSID() const override { return SID::NONE; }
};
