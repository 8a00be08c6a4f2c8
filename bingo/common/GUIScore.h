#pragma once

#include "bingo/common/CustomTweenScale.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Korvane::Bingo::Common {

// An odometer money meter: an amount in hundredths on ten digit wheels (99,999,999.99). A new
// target is rolled towards, one sub-step of the rolling wheel per fixed step, at a speed that
// adapts to the remaining difference; the wheels to its right spin as a blur meanwhile.
class GUIScore : public engine::Behaviour {
public:
    static constexpr float m_iImageHeight = 0.1f;
    static constexpr int32_t MAX_JP_AMOUNT = 10;
    // The largest amount the wheels can show; larger targets are held at it.
    static constexpr uint64_t MaxShownScore = 9'999'999'999ULL;

    std::vector<engine::Ref<engine::GameObject>> ImageNumber;  // [0] the 10^9 wheel .. [9] the units
    engine::Ref<engine::GameObject> ImageDollar;
    engine::Ref<engine::GameObject> ImageDot;
    std::vector<engine::Ref<engine::GameObject>> ImageComma;  // [0] millions, [1] thousands
    std::array<uint32_t, 10> m_uiSignalScore{};
    std::array<uint32_t, 11> m_uiStep{};  // [0..9] wheel digits, [10] sub-step counter
    std::array<uint64_t, 10> m_ulLockValue{};
    uint64_t m_ulGoalScore = 0;
    uint64_t m_ulTempGoalScore = 0;
    uint64_t m_ulNowScore = 0;
    uint64_t m_ulDiffScore = 0;
    uint64_t m_tempThreshold = 0;
    int32_t m_ilimit = 0;
    int32_t m_iSpeed = 0;
    int32_t m_iFake_bit = 0;
    bool m_bIsTempGoal = false;
    bool m_bLevelIdLock = false;
    bool m_bCheckItempStep = false;
    bool m_bReset = false;
    int32_t m_iTempStep = 0;
    int32_t m_iStep = 0;
    bool m_bStepFlag = false;
    int32_t m_iLevelId = 1;
    int32_t m_itempLevelId = 1;
    bool m_bEnableScore = true;
    // The target's digits for the lock test fill every wheel, leading zeros included; otherwise
    // the wheels left of the target's leading digit keep the digits an earlier target left there.
    bool lockDigitsWithLeadingZeros = false;
    float offset = 0.0f;
    int32_t iCurrentPostion = 0;
    int32_t iNewPostion = 0;

    GUIScore() = default;
    GUIScore(const GUIScore& other);

    void SetScore(uint64_t Score);
    // Shows Score at once, 0 as "0.00".
    void SetScoreImmediate(uint64_t Score);
    void SetScoreEnable(bool enable);
    void EnableScore(bool enable) { m_bEnableScore = enable; }
    void HideAll();
    void OpenAll();
    void MoveOute();
    void MoveIn();
    void Test();
    void MoveOutDone();
    void MoveInDone();
    CustomTweenScale* TweenAnimation() const { return m_Tween.Get(); }

    // The texture offset a wheel was last drawn at.
    float wheelOffset(int32_t i) const { return wheelOffsets_[static_cast<size_t>(i)]; }
    // Wheel i and every wheel left of it stand on the target's digits, as the last roll step
    // found them.
    bool wheelLocked(int32_t i) const { return GetLock(i); }

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void ShowDigits(uint64_t Score);
    void UpdateVisibility();
    void SetLock(uint64_t value);
    bool GetLock(int32_t i) const;
    void GetHighSpeed(int32_t limit, int32_t step);
    void Walk(uint32_t Step, int32_t step, int32_t i);
    void Run(int32_t limit, int32_t step);
    float GetDrawOffset(int32_t i);
    void DrawWheel(int32_t i, float wheel);
    void PlayClip(const char* clip);

    engine::Ref<CustomTweenScale> m_Tween;
    uint32_t rolled_ = 0;  // digits the rolling wheel advanced in the last advance
    std::array<float, 10> wheelOffsets_{};
};

}  // namespace Korvane::Bingo::Common
