/*
 * Counts scaled frame time up to a limit and then finishes once; m_StartTime holds the seconds
 * counted so far. With a limit of 0.5 and frames of 0.2 s it finishes on the third frame, at 0.6.
 */
#include "bingo/common/CustomTimmerFloat.h"

#include "bingo/common/TimmerStorage.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"

using namespace engine;

ENGINE_TYPE(Korvane::Bingo::Common::CustomTimmerFloat, "Korvane.Bingo.Common.CustomTimmerFloat") {
    using C = Korvane::Bingo::Common::CustomTimmerFloat;
    type.Base<Behaviour>().Field("m_CheckValue", static_cast<float C::*>(&C::m_CheckValue));
}

namespace Korvane::Bingo::Common {

CustomTimmerFloat* CustomTimmerFloat::CreateTimmer(float value, Delegate<void()> onFinish) {
    auto* timer = CreateUnderTimmerStorage("CustomTimmerFloat")->AddComponent<CustomTimmerFloat>();
    timer->m_CheckValue = value;
    timer->m_OnFinish.Add(std::move(onFinish));
    return timer;
}

void CustomTimmerFloat::Update() {
    // A finished timer stops counting even if it is updated again before its object goes.
    if (done()) return;
    m_StartTime += Time::deltaTime();
    if (m_StartTime >= m_CheckValue) Finish(true);
}

}  // namespace Korvane::Bingo::Common
