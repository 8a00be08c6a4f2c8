/*
 * Follows the model's gauge each frame and animates the heart towards it. Update passes the value
 * to SetHeartBufferValue, which starts a float tween when the target changes; the tween's steps
 * return through ActionUpdateBufferValue, which writes the text and the mask and starts a colour
 * tween when the limit is crossed. The target, m_NextBuffervalue, moves at once, while the shown
 * m_CurrentBufferValue trails behind it.
 */
#include "bingo/common/client/HeartBufferControl.h"

#include "bingo/base/PBDebug.h"
#include "bingo/common/CustomTweenColor.h"
#include "bingo/common/CustomTweenFloat.h"
#include "bingo/common/CustomTweenScale.h"
#include "bingo/common/PatternBingoModel.h"
#include "engine/object/GameObject.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <optional>

namespace Korvane::Bingo::Client {

ENGINE_TYPE(HeartBufferControl, "Korvane.Bingo.Client.HeartBufferControl") {
    type.Base<engine::Behaviour>()
        .Field("m_Angle", &HeartBufferControl::m_Angle)
        .Field("m_HeartFullObj", &HeartBufferControl::m_HeartFullObj)
        .Field("m_HeartFullMaterial", &HeartBufferControl::m_HeartFullMaterial)
        .Field("m_BufferText", &HeartBufferControl::m_BufferText)
        .Field("m_WaitToMiniGameSecondText", &HeartBufferControl::m_WaitToMiniGameSecondText)
        .Field("m_TweenToTargetValue", &HeartBufferControl::m_TweenToTargetValue)
        .Field("m_FullHeartTweenScale", &HeartBufferControl::m_FullHeartTweenScale)
        .Field("m_FullHeartTweenShining", &HeartBufferControl::m_FullHeartTweenShining)
        .Method("SetChangeHeartColorLimit", &HeartBufferControl::SetChangeHeartColorLimit)
        .Method("CloseAll", &HeartBufferControl::CloseAll)
        .Method("CloseWaitToMiniGame", &HeartBufferControl::CloseWaitToMiniGame);
}

namespace {
constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr float kTweenSeconds = 0.5f;

// The model's gauge, while there is a model to read.
std::optional<float> GaugeValue() {
    using RIZori::PatternBingoModel;
    // Without a model the gauge keeps its last target instead of dropping to zero.
    if (!PatternBingoModel::Current()) return std::nullopt;
    return static_cast<float>(PatternBingoModel::Current()->dCurrentGageTable());
}
}  // namespace

void HeartBufferControl::Awake() {
    // A tween set in the scene is kept; otherwise one is added here, before Start and Update hand
    // over the first value.
    if (m_TweenToTargetValue) return;
    m_TweenToTargetValue = gameObject()->AddComponent<Common::CustomTweenFloat>();
    m_TweenToTargetValue->SetEnabled(false);
}

void HeartBufferControl::Start() {
    if (!m_HeartFullMaterial && m_HeartFullObj)
        if (auto* renderer = m_HeartFullObj->GetComponent<engine::Renderer>())
            m_HeartFullMaterial = renderer->material();
    if (!m_HeartFullMaterial || !m_BufferText) PBDebug::LogError("Not Set Material Please Check Prefab");
    // Hooked up before the first value is applied, since a gauge that is already full enables the
    // shine at once.
    if (m_FullHeartTweenShining)
        m_FullHeartTweenShining->m_UpdateMethod.Add(engine::WeakBind(this, &HeartBufferControl::ActionShine));
    if (auto value = GaugeValue()) SetHeartBufferValue(*value);
}

void HeartBufferControl::Update() {
    if (auto value = GaugeValue()) SetHeartBufferValue(*value);
}

void HeartBufferControl::SetHeartBufferValue(float value) {
    // Update calls this every frame, so without the early return an unchanged target would restart
    // the tween each time.
    if (value == m_NextBuffervalue) return;
    m_NextBuffervalue = value;
    // Starts from the value now shown, so a change in mid-tween continues without a jump: if the
    // target becomes 80 while 50 is shown on the way to 60, the new tween runs from 50 to 80.
    if (m_TweenToTargetValue)
        m_TweenToTargetValue->TweenToTarget(m_CurrentBufferValue, value, kTweenSeconds,
                                            engine::WeakBind(this, &HeartBufferControl::ActionUpdateBufferValue),
                                            [] {});
    // Judged by the target, not the shown value, so the pulse and shine start while the number is
    // still climbing to 100. A target below 100 stops both and resets their time.
    const bool full = value >= 100;
    if (m_FullHeartTweenShining) {
        m_FullHeartTweenShining->SetEnabled(full);
        if (!full) m_FullHeartTweenShining->ResetTime();
    }
    if (m_FullHeartTweenScale) {
        m_FullHeartTweenScale->SetEnabled(full);
        if (!full) m_FullHeartTweenScale->ResetTime();
    }
}

// Scales the tween's value to percent for the material: 0.25 is written as 25.
void HeartBufferControl::ActionShine(float value) {
    if (m_HeartFullMaterial) m_HeartFullMaterial->SetFloat("_ShinePrecent", value * 100);
}

void HeartBufferControl::ActionUpdateBufferValue(float v) {
    // Compares the new value with the one shown before, so m_CurrentBufferValue may be updated
    // only after these tests. With a limit of 50, a step from 48 to 52 turns the heart white and a
    // later step to 49 turns it red; steps that stay on one side start no tween. A value equal to
    // the limit counts as reached.
    const float limit = changeHeartColorLimit;
    if (v >= limit && limit > m_CurrentBufferValue)
        TweenColor(kRed, kWhite);
    else if (v < limit && limit <= m_CurrentBufferValue)
        TweenColor(kWhite, kRed);
    m_CurrentBufferValue = v;
    // Rounds down, so 99.9 reads "99%" and "100%" appears only when the shown value has got there.
    if (m_BufferText) m_BufferText->SetText(std::to_string(static_cast<int32_t>(std::floor(v))) + "%");
    if (m_HeartFullMaterial) m_HeartFullMaterial->SetFloat("_MaskValue", v);
}

// Chooses the side afresh from the shown value and starts a colour tween on each call, even if the
// side is the same as before.
void HeartBufferControl::SetChangeHeartColorLimit(float limit) {
    changeHeartColorLimit = limit;
    if (limit <= m_CurrentBufferValue)
        TweenColor(kRed, kWhite);
    else
        TweenColor(kWhite, kRed);
}

// Each change of side runs a colour tween of its own; several may run at once, each writing the
// heart's colour in its own steps.
void HeartBufferControl::TweenColor(const engine::Color& from, const engine::Color& to) {
    // The callback holds the material weakly, so a running tween does not keep it alive and steps
    // after its release do nothing.
    std::weak_ptr<engine::Material> material = m_HeartFullMaterial;
    Common::CustomTweenColor* tween = Common::CustomTweenColor::CreateTweenColor(from, to, kTweenSeconds, "");
    tween->m_UpdateMethod.Add([material](engine::Color c) {
        if (auto held = material.lock()) held->SetColor("_MainColor", c);
    });
}

void HeartBufferControl::ShowRenderer(engine::GameObject* object, bool show) {
    if (!object) return;
    if (auto* renderer = object->GetComponent<engine::Renderer>()) renderer->SetEnabled(show);
}

// The countdown text and m_Angle take turns: showing the seconds hides the angle's renderer, and
// CloseWaitToMiniGame brings it back. Nothing counts down here; the caller passes each number and
// closes the display.
void HeartBufferControl::SetWaitToMiniGameSecond(int32_t second) {
    if (m_WaitToMiniGameSecondText) {
        m_WaitToMiniGameSecondText->SetText(std::to_string(second));
        m_WaitToMiniGameSecondText->SetEnabled(true);
    }
    ShowRenderer(m_Angle.Get(), false);
}

void HeartBufferControl::CloseWaitToMiniGame() {
    ShowRenderer(m_Angle.Get(), true);
    if (m_WaitToMiniGameSecondText) m_WaitToMiniGameSecondText->SetEnabled(false);
}

// Unlike CloseWaitToMiniGame, this hides m_Angle along with the countdown; the heart and its
// percentage stay as they are.
void HeartBufferControl::CloseAll() {
    ShowRenderer(m_Angle.Get(), false);
    if (m_WaitToMiniGameSecondText) m_WaitToMiniGameSecondText->SetEnabled(false);
}

}  // namespace Korvane::Bingo::Client
