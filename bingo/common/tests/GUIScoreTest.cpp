#include "bingo/common/GUIScore.h"
#include "bingo/common/client/views/BlackoutJackpotBingo.h"
#include "bingo/common/tests/CommonTestSupport.h"

#include "engine/object/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <string>

using namespace engine;
using namespace Korvane::Bingo::Common;

namespace {

class GUIScoreTest : public commontest::CommonFixture {
protected:
    void SetUp() override {
        CommonFixture::SetUp();
        GameObject* meter = GameObject::Create("Score");
        score = meter->AddComponent<GUIScore>();
        for (int i = 0; i < 10; ++i) {
            GameObject* wheel = GameObject::Create("Num" + std::to_string(i));
            wheel->transform()->SetParent(meter->transform());
            wheel->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>());
            score->ImageNumber.emplace_back(wheel);
        }
        score->ImageDot = Part(meter, "Dot");
        score->ImageDollar = Part(meter, "Dollar");
        score->ImageComma = {Part(meter, "Comma0"), Part(meter, "Comma1")};
        Engine::RunFrames(1);
    }
    static GameObject* Part(GameObject* meter, const char* name) {
        GameObject* part = GameObject::Create(name);
        part->transform()->SetParent(meter->transform());
        return part;
    }
    // Wheels shown, left to right, as a mask of '1' and '0', then the two separators.
    std::string Visible() const {
        std::string mask;
        for (const auto& wheel : score->ImageNumber) mask += wheel->activeSelf() ? '1' : '0';
        return mask + " " + (score->ImageComma[0]->activeSelf() ? '1' : '0') +
               (score->ImageComma[1]->activeSelf() ? '1' : '0');
    }
    // The digits the wheels stand still on, read back from their texture offsets.
    std::string Drawn() const {
        std::string digits;
        for (int i = 0; i < 10; ++i) {
            const float wheel =
                score->ImageNumber[static_cast<size_t>(i)]->GetComponent<Renderer>()->material()->mainTextureOffset().y;
            const float digit = (1.0f - wheel) / 0.1f;
            EXPECT_NEAR(digit, std::round(digit), 1e-3) << "wheel " << i << " stands between digits";
            digits += static_cast<char>('0' + static_cast<int>(std::lround(digit)) % 10);
        }
        return digits;
    }
    // Rolls to the target, checking that the amount never passes it on the way.
    void RollTo(uint64_t target, int32_t frameLimit) {
        score->SetScore(target);
        const uint64_t start = score->m_ulNowScore;
        for (int32_t frame = 0; frame < frameLimit && score->m_ulNowScore != target; ++frame) {
            Engine::RunFrames(1);
            if (target >= start) {
                ASSERT_LE(score->m_ulNowScore, target) << "after frame " << frame;
            }
        }
        ASSERT_EQ(score->m_ulNowScore, target);
    }
    GUIScore* score = nullptr;
};

TEST_F(GUIScoreTest, ImmediateAmountsShowTheirDigitsAndHideLeadingZeros) {
    struct Case {
        uint64_t amount;
        const char* digits;
        const char* visible;
    };
    const Case cases[] = {
        {123456, "0000123456", "0000111111 01"},
        {5, "0000000005", "0000000111 00"},
        {9'999'999'999ULL, "9999999999", "1111111111 11"},
        {10'000'000'000ULL, "9999999999", "1111111111 11"},  // held at the largest amount shown
        {120'000'000ULL, "0120000000", "0111111111 11"},
    };
    for (const Case& c : cases) {
        score->SetScoreImmediate(c.amount);
        EXPECT_EQ(Drawn(), c.digits) << c.amount;
        EXPECT_EQ(Visible(), c.visible) << c.amount;
    }
    // An emptied pool returns to 0.00 at once.
    score->SetScoreImmediate(0);
    EXPECT_EQ(score->m_ulNowScore, 0u);
    EXPECT_EQ(score->m_ulGoalScore, 0u);
    EXPECT_EQ(Drawn(), "0000000000");
    EXPECT_EQ(Visible(), "0000000111 00");
}

TEST_F(GUIScoreTest, RollsToItsExactTargetFromSmallToLargeDifferences) {
    const uint64_t targets[] = {1, 49, 50, 51, 777, 20'000, 1'234'567, 9'876'543'210ULL};
    for (uint64_t target : targets) {
        score->SetScore(0);
        Engine::RunFrames(1);
        RollTo(target, 200000);
        Engine::RunFrames(2);
        std::string expected = std::to_string(target);
        expected = std::string(10 - expected.size(), '0') + expected;
        EXPECT_EQ(Drawn(), expected) << target;
    }
}

TEST_F(GUIScoreTest, LargeDifferenceClimbsToTheFastestLevelInOneStep) {
    score->SetScore(20'000);
    Engine::RunFrames(1);
    EXPECT_EQ(score->m_iLevelId, 5);
    EXPECT_EQ(score->m_iStep, 10);
    EXPECT_EQ(score->m_iFake_bit, 7);  // wheels 7 to 9 blur, wheel 6 rolls
    const float before = score->wheelOffset(6);
    Engine::RunFrames(1);
    EXPECT_NEAR(before - score->wheelOffset(6), 0.01f, 1e-5);  // a tenth of a digit
}

TEST_F(GUIScoreTest, RetargetMidRollAndDropsBelowTheShownAmount) {
    score->SetScoreImmediate(100'000);
    score->SetScore(5'000'000'000ULL);
    Engine::RunFrames(300);
    ASSERT_GT(score->m_ulNowScore, 100'000u);
    ASSERT_LT(score->m_ulNowScore, 5'000'000'000ULL);
    RollTo(5'000'123'456ULL, 200000);  // a higher target mid-roll
    EXPECT_EQ(Drawn(), "5000123456");

    score->SetScore(42);  // a lower one snaps at the next fixed step
    Engine::RunFrames(1);
    EXPECT_EQ(score->m_ulNowScore, 42u);
    EXPECT_EQ(Drawn(), "0000000042");
    EXPECT_EQ(Visible(), "0000000111 00");

    score->SetScore(0);
    Engine::RunFrames(1);
    EXPECT_EQ(score->m_ulNowScore, 0u);
    EXPECT_EQ(Drawn(), "0000000000");
    score->SetScore(UINT64_MAX);  // beyond the wheels: held at their largest
    EXPECT_EQ(score->m_ulGoalScore, GUIScore::MaxShownScore);
    RollTo(GUIScore::MaxShownScore, 200000);
    EXPECT_EQ(Drawn(), "9999999999");
}

// After a roll to a large target and a drop below it, a new target's digits cover the wheels left
// of its leading digit: with leading zeros they count as locked once they stand on 0; without,
// the wheels keep the digits the large target left there.
TEST_F(GUIScoreTest, TheLockTestFillsTheWheelsLeftOfTheTargetWithZerosWhereTheMeterSaysSo) {
    for (const bool zeros : {false, true}) {
        SCOPED_TRACE(zeros);
        score->lockDigitsWithLeadingZeros = zeros;
        score->SetScoreImmediate(1);
        RollTo(1'000'000, 200000);
        score->SetScore(3'000);
        Engine::RunFrames(1);
        ASSERT_EQ(Drawn(), "0000003000");
        score->SetScore(5'000);
        Engine::RunFrames(1);
        EXPECT_TRUE(score->wheelLocked(2)) << "the wheels left of the large target's digit";
        EXPECT_EQ(score->wheelLocked(5), zeros);
        RollTo(5'000, 200000);
        Engine::RunFrames(2);
        EXPECT_EQ(Drawn(), "0000005000");
    }
}

}  // namespace

// The blackout board's count shows each step as the whole credits nearest it, a half going to the
// even neighbour.
TEST(BlackoutBoard, ACountStepShowsTheNearestWholeCreditsAHalfToTheEvenOne) {
    const struct {
        float value;
        const char* shown;
    } cases[] = {
        {100.0f, "100.00"},      {2.5f, "2.00"},           {3.5f, "4.00"},           {12344.5f, "12,344.00"},
        {12345.5f, "12,346.00"}, {12345.49f, "12,345.00"}, {12345.51f, "12,346.00"}, {16777216.0f, "16,777,216.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Korvane::Bingo::Client::BlackoutJackpotBingo::ScoreText(c.value), c.shown) << c.value;
}
