#pragma once

#include "bingo/common/client/views/PatternIconController.h"
#include "engine/render/TextMesh.h"
#include "ui/effects/SequenceController.h"

namespace Korvane::Bingo::Client {

// The pattern panel of the multiplier variant: an extra ball's multiplier shows as percent pieces
// (25 percent each) flying into a badge, the percent reached ("+{0}%") and the bonus points it
// adds to the round's win, appended at settlement ("BonusAdded" to the scene root).
class Duradez888IconController : public PatternIconController {
public:
    static constexpr float kPieceStep = 25;
    static constexpr float kMaxPercent = 200;

    engine::Ref<engine::GameObject> percentPoint;
    engine::Ref<engine::GameObject> ballSet;
    std::vector<engine::Ref<engine::GameObject>> pieces;
    engine::Ref<SequenceController> goldrenWinShowUpST;
    uint32_t m_iPlayedPiece = 0;
    float m_fPoint = 0, m_fPointTarget = 0;
    float m_fPercent = 0, m_fPercentTarget = 0;
    int32_t m_iReachedPercent = 0;
    engine::Ref<engine::TextMesh> textPoint, textPercent;
    engine::Ref<engine::GameObject> MegaBingoText, BingoText, BingoWithBonusText;
    bool m_bPointPlayed = false;
    // A round restored at its end shows the badge as the end left it (its appended credit, or
    // hidden); without it the badge keeps what the recovery of its percentage gave it.
    bool gameEndPosesBadge = true;
    std::string m_strVibrateName;

    Duradez888IconController() = default;
    Duradez888IconController(const Duradez888IconController& other) = default;

    int32_t percent() const override { return static_cast<int32_t>(m_fPercent); }
    // Plays the pieces up to the new percent that have not played yet.
    void SetPercent(float v);

    void StandBy() override { StandBy(true); }
    // The icons, and the gauge with them.
    void StandBy(bool resetShining) override;
    void RecoverData(int32_t ballIndex) override;
    void RecoverData(int32_t ballIndex, bool bIsGameEnd) override;
    void SetSpecialPrice() override {}
    void PlayGoldenWinShowUp() override;
    void StopGoldenWinShowUp() override;
    void SetGoldenWinColor(const engine::Color&) override {}
    void NormalBallOver() override;

    // {points, percent}.
    void SetPercentAndPoint(const std::vector<float>& data);
    void FeatureShowUp() { PlayGoldenWinShowUp(); }
    void SetPoint();
    void SetToTargetDirectly();
    void AppendCredit();
    void PieceReached();
    void FlyingPiece();
    void SendFeatureDisplayed();
    void SendBonusAdded();
    void EnableMegaBingoText() { ShowCaptions(true); }
    void DisableMegaBingoText() { ShowCaptions(false); }

protected:
    void Start() override;

private:
    // The win shown by the credit meter, less the jackpot in it.
    int32_t WinWithoutJackpot() const;
    engine::Animation* Badge() const;
    void ShowPoint();
    void ShowPercent(float value);
    void ShowCaptions(bool mega);
    static void SampleAt(engine::Animation* animation, const std::string& clipName, bool atEnd);
};

}  // namespace Korvane::Bingo::Client
