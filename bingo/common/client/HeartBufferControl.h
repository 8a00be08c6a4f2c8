#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Color.h"

#include <memory>

namespace engine {
class Material;
class Text;
}  // namespace engine

namespace Korvane::Bingo::Common {
class CustomTweenFloat;
class CustomTweenScale;
}  // namespace Korvane::Bingo::Common

namespace Korvane::Bingo::Client {

// The heart gauge of the jackpot mini game: fills with the model's gauge value in percent, turns
// white at the qualifying level (red below), shines and pulses when full, and can count down to
// the mini game.
class HeartBufferControl : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_Angle;
    engine::Ref<engine::GameObject> m_HeartFullObj;
    std::shared_ptr<engine::Material> m_HeartFullMaterial;
    engine::Ref<engine::Text> m_BufferText;
    engine::Ref<engine::Text> m_WaitToMiniGameSecondText;
    // Moves the shown value to a new one; the gauge makes its own when the scene gives none.
    engine::Ref<Common::CustomTweenFloat> m_TweenToTargetValue;
    // The pulse and the shine of the full heart; they run only while the gauge is full.
    engine::Ref<Common::CustomTweenScale> m_FullHeartTweenScale;
    engine::Ref<Common::CustomTweenFloat> m_FullHeartTweenShining;

    float m_ChangeHeartColorLimit() const { return changeHeartColorLimit; }
    void SetChangeHeartColorLimit(float limit);
    void SetHeartBufferValue(float value);
    void ResetData() { SetHeartBufferValue(0); }
    void SetWaitToMiniGameSecond(int32_t second);
    void CloseWaitToMiniGame();
    void CloseAll();
    void ActionUpdateBufferValue(float value);

    float CurrentBufferValue() const { return m_CurrentBufferValue; }
    // The shine and pulse of the full heart run.
    bool IsFull() const { return m_NextBuffervalue >= 100; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void TweenColor(const engine::Color& from, const engine::Color& to);
    void ShowRenderer(engine::GameObject* object, bool show);
    void ActionShine(float value);

    float m_CurrentBufferValue = 0;
    float m_NextBuffervalue = -100;  // the first target always starts a tween
    float changeHeartColorLimit = 0;
};

}  // namespace Korvane::Bingo::Client
