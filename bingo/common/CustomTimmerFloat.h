#pragma once

#include "bingo/common/CustomTimmerBase.h"

namespace Korvane::Bingo::Common {

// A countdown of scaled time that ignores the machine lock.
class CustomTimmerFloat : public CustomTimmerBase<float> {
public:
    float m_StartTime = 0.0f;

    CustomTimmerFloat() = default;
    CustomTimmerFloat(const CustomTimmerFloat& other) = default;

    static CustomTimmerFloat* CreateTimmer(float value, engine::Delegate<void()> onFinish);

protected:
    void Update() override;
};

}  // namespace Korvane::Bingo::Common
