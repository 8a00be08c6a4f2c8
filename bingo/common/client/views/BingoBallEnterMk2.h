#pragma once

#include "bingo/common/client/views/BingoBallEnter.h"
#include "engine/object/GameObject.h"
#include "engine/render/TextMesh.h"
#include "ui/effects/SequenceController.h"

#include <array>

namespace Korvane::Bingo::Client {

// A ball position whose number is a text of its own (child "BallNumber") over a column sprite,
// and whose extra-ball effects are sequences: the light (child "ExtraBallLight"), the wild-ball
// show (child "WildBallShow") and the pulse light (child "ExtraBallPulse_Light"), on the
// positions from 30 up. Shown and hidden means the object's active flag for the number and the
// pulse, Show and Hide for the sequences.
class BingoBallEnterMk2 : public BingoBallEnter {
public:
    engine::Ref<engine::TextMesh> m_tmNumber;
    engine::Ref<SequenceController> m_stExtraBallLight;
    engine::Ref<SequenceController> m_stWildBallShow;
    engine::Ref<engine::GameObject> m_goExtraBallPulse;
    std::array<engine::Ref<SequenceController>, 2> m_ary_stAnimations;

    BingoBallEnterMk2() = default;
    BingoBallEnterMk2(const BingoBallEnterMk2& other) : BingoBallEnter(other) {}

    void SetData(const BallEnterData& data) override;
    void SetDataForRecovery(const BallEnterData& data) override;
    void SetExtraBallData(const BallEnterData& data) override;
    // Its effects are sequences: the animated sprite, if any, is not shown first.
    void Play(bool queued) override { PlayEntry(queued, false); }
    void PlayNamed(const std::string& animationName) override { PlayExtraBallAnimationByName(animationName); }
    void Stop() override;
    void StandBy() override;
    void RecoverToWildBall() override { ToggleNumberRenderer(false); }
    void ShowBallOnPosition() override;

    void PlayExtraBallAnimationByName(const std::string& name);
    void ToggleExtraBallAnimationRenderer(bool show);
    void PlayAnimationByObject(SequenceController* sequence);
    void ToggleNumberRenderer(bool show);
    void ToggleExtraBallPulse(bool show);
    void ToggleAllAnimationObjectsVisible(bool show);
    void ToggleWildBall(bool show);

    bool numberShown() const;

protected:
    void SetUp() override;
};

}  // namespace Korvane::Bingo::Client
