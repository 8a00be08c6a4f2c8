/*
 * Shows an amount on digit wheels, each a texture shifted by a tenth per digit, and rolls them up
 * to a new amount like an odometer. SetScore only stores the goal; FixedUpdate then picks a speed
 * level, lets Run count ticks and roll digits, and draws each wheel at the offset GetDrawOffset
 * works out. They share m_uiStep: entries 0 to 9 are the digits, the 10^9 wheel first, and entry
 * 10 is the tick count. A goal below the shown amount, like SetScoreImmediate, skips the rolling.
 */
#include "bingo/common/GUIScore.h"

#include "engine/anim/Animation.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace engine;

ENGINE_TYPE(Korvane::Bingo::Common::GUIScore, "Korvane.Bingo.Common.GUIScore") {
    using C = Korvane::Bingo::Common::GUIScore;
    type.Base<Behaviour>()
        .Field("ImageNumber", &C::ImageNumber)
        .Field("ImageDollar", &C::ImageDollar)
        .Field("ImageDot", &C::ImageDot)
        .Field("ImageComma", &C::ImageComma)
        .Field("m_bEnableScore", &C::m_bEnableScore)
        .Field("lockDigitsWithLeadingZeros", &C::lockDigitsWithLeadingZeros)
        .Method("SetScore", &C::SetScore)
        .Method("SetScoreImmediate", &C::SetScoreImmediate)
        .Method("SetScoreEnable", &C::SetScoreEnable)
        .Method("EnableScore", &C::EnableScore)
        .Method("HideAll", &C::HideAll)
        .Method("OpenAll", &C::OpenAll)
        .Method("MoveOute", &C::MoveOute)
        .Method("MoveIn", &C::MoveIn)
        .Method("Test", &C::Test)
        .Method("MoveOutDone", &C::MoveOutDone)
        .Method("MoveInDone", &C::MoveInDone);
}

namespace Korvane::Bingo::Common {

namespace {

// Ticks the rolling wheel needs per digit at levels 1 to 5, so a higher level rolls faster. Entry
// 0 is not read, as StepOfLevel holds the level to 1..5.
constexpr std::array<int32_t, 6> kLevelStep = {0, 400, 300, 200, 50, 10};
constexpr std::array<uint64_t, 11> kPow10 = {1ULL,         10ULL,         100ULL,        1000ULL,
                                             10000ULL,     100000ULL,     1000000ULL,    10000000ULL,
                                             100000000ULL, 1000000000ULL, 10000000000ULL};

int32_t StepOfLevel(int32_t level) { return kLevelStep[static_cast<size_t>(std::clamp(level, 1, 5))]; }

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

// Only the scene fields are copied; the source's amounts, digits and rolling state stay behind.
GUIScore::GUIScore(const GUIScore& other)
    : Behaviour(other),
      ImageNumber(other.ImageNumber),
      ImageDollar(other.ImageDollar),
      ImageDot(other.ImageDot),
      ImageComma(other.ImageComma),
      m_bEnableScore(other.m_bEnableScore),
      lockDigitsWithLeadingZeros(other.lockDigitsWithLeadingZeros) {}

void GUIScore::Start() {
    m_Tween = GetComponent<CustomTweenScale>();
    m_ulLockValue.fill(0);
    // One error naming every missing part; the display draws the parts it has.
    std::string missing;
    auto note = [&missing](const std::string& part) { missing += (missing.empty() ? "" : ", ") + part; };
    for (int32_t i = 0; i < MAX_JP_AMOUNT; ++i)
        if (static_cast<size_t>(i) >= ImageNumber.size() || !ImageNumber[static_cast<size_t>(i)])
            note("ImageNumber[" + std::to_string(i) + "]");
    if (!ImageDot) note("ImageDot");
    for (size_t i = 0; i < 2; ++i)
        if (i >= ImageComma.size() || !ImageComma[i]) note("ImageComma[" + std::to_string(i) + "]");
    if (!missing.empty()) Log::Error("GUIScore", "\"" + gameObject()->name() + "\" lacks " + missing);
}

void GUIScore::SetScore(uint64_t Score) { m_ulGoalScore = std::min(Score, MaxShownScore); }

void GUIScore::SetScoreImmediate(uint64_t Score) {
    ShowDigits(std::min(Score, MaxShownScore));
    UpdateVisibility();
}

void GUIScore::ShowDigits(uint64_t Score) {
    // With both amounts equal FixedUpdate returns at once, which also ends a roll in progress.
    m_ulNowScore = Score;
    m_ulGoalScore = Score;
    // Whole-number digits: single precision would misread the high wheels of large amounts.
    for (int32_t i = 0; i < MAX_JP_AMOUNT; ++i) {
        // For 12345, wheel 7 gets 12345 % 1000 / 100 = 3 and is drawn at 1 - 0.3 = 0.7.
        const auto digit =
            static_cast<uint32_t>(Score % kPow10[static_cast<size_t>(10 - i)] / kPow10[static_cast<size_t>(9 - i)]);
        m_uiStep[static_cast<size_t>(i)] = digit;
        m_uiSignalScore[static_cast<size_t>(i)] = digit;
        DrawWheel(i, 1.0f - 0.1f * static_cast<float>(digit));
    }
}

void GUIScore::SetScoreEnable(bool enable) {
    if (enable) UpdateVisibility();
}

void GUIScore::HideAll() {
    for (const auto& wheel : ImageNumber) SetShown(wheel, false);
    SetShown(ImageDollar, false);
    SetShown(ImageDot, false);
    for (const auto& comma : ImageComma) SetShown(comma, false);
}

void GUIScore::OpenAll() {
    for (const auto& wheel : ImageNumber) SetShown(wheel, true);
    SetShown(ImageDot, true);
    for (const auto& comma : ImageComma) SetShown(comma, true);
}

void GUIScore::PlayClip(const char* clip) {
    Animation* animation = GetComponent<Animation>();
    if (!animation || !animation->Play(clip))
        Log::Error("GUIScore", "\"" + gameObject()->name() + "\" has no animation clip \"" + clip + "\"");
}

void GUIScore::MoveOute() { PlayClip("BlackoutMoveOut"); }
void GUIScore::MoveIn() { PlayClip("BlackoutMoveIn"); }
void GUIScore::Test() { PlayClip("BlackoutDown"); }

void GUIScore::MoveOutDone() {
    if (Transform* parent = transform()->parent())
        parent->SendMessage("MoveOutDone", {}, SendMessageOptions::DontRequireReceiver);
}

void GUIScore::MoveInDone() {
    if (Transform* parent = transform()->parent())
        parent->SendMessage("MoveInDone", {}, SendMessageOptions::DontRequireReceiver);
}

void GUIScore::UpdateVisibility() {
    int32_t first = 0;
    while (first < MAX_JP_AMOUNT && m_uiStep[static_cast<size_t>(first)] == 0) ++first;
    // An amount of 0 shows "0.00", as any amount keeps its last three wheels.
    if (first == MAX_JP_AMOUNT) first = 7;
    // 123456 has its first non-zero digit on wheel 4, so wheels 4 to 9 are shown, with the second
    // comma and without the first.
    const int32_t p = std::min(first, 7);
    iNewPostion = p;
    if (p == iCurrentPostion) return;
    iCurrentPostion = p;
    for (int32_t j = 0; j < MAX_JP_AMOUNT && static_cast<size_t>(j) < ImageNumber.size(); ++j)
        SetShown(ImageNumber[static_cast<size_t>(j)], j >= first || j >= 7);
    if (ImageComma.size() > 0) SetShown(ImageComma[0], first < 2);
    if (ImageComma.size() > 1) SetShown(ImageComma[1], first <= 4);
}

// Stores the goal's digits for GetLock, units first. For 250 with lockDigitsWithLeadingZeros off
// it writes 0, 5, 2 to entries 9, 8, 7 and stops; entries 0 to 6 keep what they held.
void GUIScore::SetLock(uint64_t value) {
    for (int32_t p = 9; p >= 0; --p) {
        m_ulLockValue[static_cast<size_t>(p)] = value % 10;
        const bool leading = value < 10;
        value /= 10;
        if (leading && !lockDigitsWithLeadingZeros) break;
    }
}

// A wheel has arrived only when it and all wheels to its left show the goal's digits; a match on
// its own may be passed again.
bool GUIScore::GetLock(int32_t i) const {
    for (int32_t p = 0; p <= i; ++p)
        if (m_uiStep[static_cast<size_t>(p)] != m_ulLockValue[static_cast<size_t>(p)]) return false;
    return true;
}

// Chooses the wheel that rolls. X is the ticks left if the units wheel did all the rolling;
// dropping two digits of its magnitude, or one when X is within limit, gives a wheel worth 10^e.
// With 3000 left, limit 300, step 200 and no ticks counted, X is 600000 and e is 5 - 2 = 3: the
// 1000 wheel rolls, about 600 ticks' worth. m_iFake_bit is then 7, the wheel just right of it.
void GUIScore::GetHighSpeed(int32_t limit, int32_t step) {
    const int64_t X = static_cast<int64_t>(step) * static_cast<int64_t>(m_ulGoalScore - m_ulNowScore) -
                      static_cast<int64_t>(m_uiStep[10]);
    int32_t e = -1;
    if (X > 0) {
        const auto digits = static_cast<int32_t>(std::floor(std::log10(static_cast<float>(X))));
        e = X > limit ? digits - 2 : digits - 1;
    }
    // At most the 10^9 wheel rolls, and never one whose next digit would pass the target: a
    // coarse step or a stale limit would otherwise overshoot, and the carry out of the 10^9 wheel
    // would be lost.
    e = std::min(e, 9);
    const uint64_t remaining = m_ulGoalScore - m_ulNowScore;
    while (e > 0 && kPow10[static_cast<size_t>(e)] > remaining) --e;
    m_iSpeed = e < 0 ? 0 : static_cast<int32_t>(kPow10[static_cast<size_t>(e)]);
    m_iFake_bit = e < 0 ? 10 : 10 - e;
}

void GUIScore::Walk(uint32_t Step, int32_t step, int32_t i) {
    // While m_bCheckItempStep is set, a new step waits until GetDrawOffset takes it over between
    // two digits.
    if (m_iTempStep != step && !m_bCheckItempStep) m_iTempStep = step;
    // A roll enters at wheel 9 and moves left past the wheels that only spin; a carry is already
    // left of them.
    if (i != 10)
        while (i >= m_iFake_bit) --i;
    if (i == 10) {
        // m_bStepFlag is set for the repeated runs within one FixedUpdate, so they do not count
        // further ticks.
        if (!m_bStepFlag) m_uiStep[10] += Step;
        // The count can exceed a newly taken shorter step: 120 ticks on a step of 50 roll 2 digits
        // and leave 20.
        const uint32_t q = m_uiStep[10] / static_cast<uint32_t>(m_iTempStep);
        m_uiStep[10] %= static_cast<uint32_t>(m_iTempStep);
        if (q == 0) return;
        m_bIsTempGoal = true;
        rolled_ = q;
        Walk(q, step, 9);
    } else {
        // A 9 rolled by 1 sums to 10, leaves 0 here and carries 1 to the left.
        const uint32_t sum = m_uiStep[static_cast<size_t>(i)] + Step;
        m_uiStep[static_cast<size_t>(i)] = sum % 10;
        if (i == 0 || sum < 10) return;
        m_bIsTempGoal = true;
        Walk(sum / 10, step, i - 1);
    }
    if (m_bEnableScore) UpdateVisibility();
}

void GUIScore::Run(int32_t limit, int32_t step) {
    GetHighSpeed(limit, step);
    rolled_ = 0;
    Walk(1, step, 10);
    if (!m_bIsTempGoal) return;
    // The amount follows the wheels: a switch to a finer step can roll more than one digit at once.
    m_ulNowScore += rolled_ * kPow10[static_cast<size_t>(10 - m_iFake_bit)];
    m_bIsTempGoal = false;
    if (m_ulNowScore >= m_ulGoalScore) {
        // On arrival the level drops back, so the next roll starts from the slow end.
        if (m_ulDiffScore != 0) m_iLevelId = m_itempLevelId = 1;
        m_iSpeed = 1;
        m_uiStep[10] = 0;
    }
}

float GUIScore::GetDrawOffset(int32_t i) {
    const auto digit = static_cast<float>(m_uiStep[static_cast<size_t>(i)]);
    if (GetLock(i)) return offset = 1.0f - 0.1f * digit;
    // Wheels right of the rolling one spin for show, a tenth per tick: wheel 8 at tick 4 is drawn
    // at (8 + 4 + 1) % 10 = 3 tenths.
    if (i >= m_iFake_bit) return offset = 0.1f * static_cast<float>((static_cast<uint32_t>(i) + m_uiStep[10] + 1) % 10);
    // A wheel further left stands still unless all wheels from its right neighbour to the rolling
    // one are at 9; then it turns along with the coming carry, as from 199 to 200.
    if (i < m_iFake_bit - 1) {
        bool allNine = true;
        for (int32_t j = i + 1; j <= m_iFake_bit - 1; ++j) allNine = allNine && m_uiStep[static_cast<size_t>(j)] == 9;
        if (!allNine) return offset = 1.0f - 0.1f * digit;
    }
    // The part of the digit already rolled: digit 3 at 100 of 200 ticks is drawn at 1 - (0.3 +
    // 0.05) = 0.65.
    const float f = static_cast<float>(m_uiStep[10]) * 0.1f / static_cast<float>(m_iTempStep);
    // Taking over the new step at tick 0 keeps a half-turned digit from jumping.
    if (m_iTempStep != m_iStep && f == 0.0f) {
        m_uiStep[10] = 0;
        m_iTempStep = m_iStep;
        return offset;
    }
    return offset = 1.0f - (0.1f * digit + f);
}

void GUIScore::DrawWheel(int32_t i, float wheel) {
    wheelOffsets_[static_cast<size_t>(i)] = wheel;
    if (static_cast<size_t>(i) >= ImageNumber.size()) return;
    if (GameObject* object = ImageNumber[static_cast<size_t>(i)].Get())
        if (Renderer* renderer = object->GetComponent<Renderer>())
            if (std::shared_ptr<Material> material = renderer->material()) material->SetMainTextureOffset({0, wheel});
}

void GUIScore::FixedUpdate() {
    if (m_ulGoalScore == m_ulNowScore) return;
    if (m_ulGoalScore < m_ulNowScore) {
        SetScoreImmediate(m_ulGoalScore);
        if (m_ulGoalScore == 0) m_uiStep[10] = 0;
        return;
    }
    const uint64_t D = m_ulGoalScore - m_ulNowScore;
    m_ulDiffScore = D;

    if (m_ulGoalScore != m_ulTempGoalScore || m_bLevelIdLock) {
        // Exactly 50 left matches no case below and keeps the present level.
        int32_t level = m_iLevelId;
        if (D > 10000)
            level = 5;
        else if (D > 2500)
            level = 4;
        else if (D > 100)
            level = 3;
        else if (D > 50)
            level = 2;
        else if (D < 50)
            level = 1;
        m_iLevelId = level;
        m_iStep = StepOfLevel(level);
        if (m_itempLevelId != level || !m_bLevelIdLock) {
            // The roll does not start at the picked level but one below the previous one, or at 1
            // if that was 1. With 20000 left the pick is 5, yet after level 1 it starts at 1 and
            // the loop below climbs as needed.
            if (m_itempLevelId > 1 || m_itempLevelId != level) {
                level = m_itempLevelId > 1 ? m_itempLevelId - 1 : m_itempLevelId;
                m_iLevelId = level;
                m_iStep = StepOfLevel(level);
            }
        }
        m_ulTempGoalScore = m_ulGoalScore;
        m_tempThreshold = D / 2;
        m_ilimit = static_cast<int32_t>(D / 10);
        m_itempLevelId = level;
        m_bLevelIdLock = false;
        m_bCheckItempStep = false;
    }

    while (true) {
        if (D <= 50) m_bReset = true;
        Run(m_ilimit, m_iStep);
        // Fewer ticks per digit let a finer wheel cover the same distance, so the level rises
        // until the units wheel rolls or level 5 is reached. With 3000 left, step 200 rolls the
        // 1000 wheel, but step 10 makes X 30000 and rolls the 100 wheel.
        if (m_iFake_bit < 10 && m_iLevelId < 5) {
            ++m_iLevelId;
            m_uiStep[10] = 0;
            m_bStepFlag = true;
            m_iStep = StepOfLevel(m_iLevelId);
            m_bReset = true;
            Run(m_ilimit, m_iStep);
        }
        m_itempLevelId = m_iLevelId;
        if (m_iFake_bit == 10 || m_iLevelId == 5) break;
    }
    m_bStepFlag = false;
    m_bCheckItempStep = true;

    // Asks the next update for a new level once the amount left has halved: a pick at 1000 sets
    // the threshold to 500. m_bReset, set by a rise in level or by 50 or less left, is needed too.
    if (D <= m_tempThreshold && m_bReset) {
        m_iSpeed = 1;
        m_uiStep[10] = 0;
        m_tempThreshold = D / 2;
        m_ilimit = static_cast<int32_t>(D / 10);
        m_itempLevelId = m_iLevelId;
        m_bLevelIdLock = true;
        m_bReset = false;
    }

    // Stored before drawing, because GetDrawOffset tests the wheels against these digits.
    SetLock(m_ulGoalScore);
    for (int32_t i = MAX_JP_AMOUNT - 1; i >= 0; --i) DrawWheel(i, GetDrawOffset(i));
}

}  // namespace Korvane::Bingo::Common
