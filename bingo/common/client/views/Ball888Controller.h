#pragma once

#include "bingo/common/client/views/BallController.h"

#include <vector>

namespace Korvane::Bingo::Client {

// The ball set the Quenmoor scene uses: a bought ball with a multiplier first plays the feature
// intro and waits for the pattern panel to show it; a plain bought ball pops up on the big ball
// before it takes its place.
class Ball888Controller : public BallController {
public:
    engine::Ref<engine::Animation> scatter;
    // The highest ball number that shows its column's sprite; a higher one shows the empty ball.
    int32_t columnSpriteTop = 90;

    BallEnterData m_cData;
    bool m_bIsWildBall = false;
    bool m_bBallAfterWildBall = false;
    std::vector<float> m_ary_fData = std::vector<float>(2);
    float m_fPoint = 0;

    Ball888Controller() = default;
    Ball888Controller(const Ball888Controller& other)
        : BallController(other), scatter(other.scatter), columnSpriteTop(other.columnSpriteTop) {}

    void DisplayRemainExtraBall(const std::vector<BallEnterData>& records) override;
    void SetWildBall(const BallEnterData& data) override;
    void SetExtraBallData(const BallEnterData& data) override;
    void WaitAndSetExtraBallDataPart3() override;
    void ChangeBigBallSpriteByNumber(int32_t number) override;
    void ToggleBigBallRednerer(bool on) override;
    void FixedUpdate() override;

    void AfterScatter();
    void FeatureDisplayed();
    void BigBallShown();
};

}  // namespace Korvane::Bingo::Client
