/*
 * Runs the percent gauge of a pattern panel: pieces worth 25 percent play one after another, and
 * the points text follows as a share of the win. SetPercentAndPoint sets the targets and starts a
 * first piece; each PieceReached then starts the next or schedules FeatureDisplayed for the ball
 * set. SetPoint, SetToTargetDirectly and RecoverData go straight to a total, and AppendCredit
 * closes with BonusAdded to the scene root. These paths share the bits of m_iPlayedPiece, which
 * keep a piece from playing twice; NormalBallOver clears them, StandBy does not.
 */
#include "bingo/common/client/views/Duradez888IconController.h"

#include "bingo/base/PBDebug.h"
#include "bingo/common/PatternBingoModel.h"
#include "bingo/common/client/CreditController.h"
#include "engine/anim/Animation.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/NetFormat.h"
#include "engine/runtime/Wrapping.h"
#include "engine/ui/Text.h"
#include "ui/effects/SequenceController.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace engine;
using RIZori::PatternBingoModel;

ENGINE_TYPE(Korvane::Bingo::Client::Duradez888IconController, "Korvane.Bingo.Client.Duradez888IconController") {
    using C = Korvane::Bingo::Client::Duradez888IconController;
    // StandBy is overloaded, so the cast picks the version without arguments. FlyingPiece,
    // SendFeatureDisplayed and SendBonusAdded are also started by name through Invoke, so a rename
    // must reach those strings too.
    type.Base<Korvane::Bingo::Client::PatternIconController>()
        .Field("percentPoint", &C::percentPoint)
        .Field("ballSet", &C::ballSet)
        .Field("pieces", &C::pieces)
        .Field("goldrenWinShowUpST", &C::goldrenWinShowUpST)
        .Field("textPoint", &C::textPoint)
        .Field("textPercent", &C::textPercent)
        .Field("MegaBingoText", &C::MegaBingoText)
        .Field("BingoText", &C::BingoText)
        .Field("BingoWithBonusText", &C::BingoWithBonusText)
        .Field("gameEndPosesBadge", &C::gameEndPosesBadge)
        .Method("StandBy", static_cast<void (C::*)()>(&C::StandBy))
        .Method("NormalBallOver", &C::NormalBallOver)
        .Method("SetPercentAndPoint", &C::SetPercentAndPoint)
        .Method("FeatureShowUp", &C::FeatureShowUp)
        .Method("SetPoint", &C::SetPoint)
        .Method("SetToTargetDirectly", &C::SetToTargetDirectly)
        .Method("AppendCredit", &C::AppendCredit)
        .Method("PieceReached", &C::PieceReached)
        .Method("FlyingPiece", &C::FlyingPiece)
        .Method("SendFeatureDisplayed", &C::SendFeatureDisplayed)
        .Method("SendBonusAdded", &C::SendBonusAdded)
        .Method("EnableMegaBingoText", &C::EnableMegaBingoText)
        .Method("DisableMegaBingoText", &C::DisableMegaBingoText);
}

namespace Korvane::Bingo::Client {

namespace {
Animation* AnimationOf(const Ref<GameObject>& object) {
    GameObject* target = object.Get();
    return target ? target->GetComponent<Animation>() : nullptr;
}
std::string PercentText(float value) { return NetFormat::Format("+{0}%", value); }
}  // namespace

void Duradez888IconController::Start() {
    PatternIconController::Start();
    if (inert_) return;
    // The ball set lives outside the panel's own subtree.
    if (!ballSet)
        if (Transform* balls = transform()->root()->Find("BallSet")) ballSet = balls->gameObject();
    if (TextMesh* text = textPoint.Get()) text->text = NetFormat::ToString(m_fPoint, "0");
    if (TextMesh* text = textPercent.Get()) text->text = NetFormat::ToString(m_fPercent, "+0");
    // Without a clip of its own the panel keeps an empty name, and PieceReached then skips the
    // shake.
    if (Animation* own = GetComponent<Animation>(); own && own->clip) m_strVibrateName = own->clip->name;
}

Animation* Duradez888IconController::Badge() const { return AnimationOf(percentPoint); }

void Duradez888IconController::SampleAt(Animation* animation, const std::string& clipName, bool atEnd) {
    if (!animation) return;
    animation->Stop();
    if (AnimationState* state = (*animation)[clipName]) state->time = atEnd ? state->length() : 0;
}

// For 50 the loop covers p = 0 and 1, since 50 / 25 is 2; a piece whose bit is set is passed over,
// so going from 25 to 50 plays only piece 1. Zero runs no pass, which lets StandBy reset the value
// without playing anything.
void Duradez888IconController::SetPercent(float v) {
    m_fPercent = v;
    for (int32_t p = 0; static_cast<float>(p) < v / kPieceStep; ++p) {
        // Shifting a 32-bit value by 32 or more is undefined, so the range test must come before
        // the shift.
        if (p >= 32 || (m_iPlayedPiece >> p & 1u) != 0) continue;
        if (static_cast<size_t>(p) < pieces.size())
            if (Animation* piece = AnimationOf(pieces[static_cast<size_t>(p)])) piece->Play();
        m_iPlayedPiece |= 1u << p;
    }
}

// Writes the target, not m_fPoint, so m_fPointTarget must be up to date before the call.
void Duradez888IconController::ShowPoint() {
    if (TextMesh* text = textPoint.Get()) text->text = NetFormat::ToString(m_fPointTarget, "0");
}

void Duradez888IconController::ShowPercent(float value) {
    if (TextMesh* text = textPercent.Get()) text->text = PercentText(value);
}

// The win meter's value, not its label: a label's format (grouping, decimals) is no number to read.
int32_t Duradez888IconController::WinWithoutJackpot() const {
    int64_t win = 0;
    Transform* parent = transform()->parent();
    // The meter sits on the parent object; without one the win counts as 0. The cap at the int32
    // maximum keeps the unsigned 64-bit value from turning negative in the cast.
    if (const CreditController* meters = parent ? parent->gameObject()->GetComponent<CreditController>() : nullptr)
        win = static_cast<int64_t>(std::min<uint64_t>(meters->_win, std::numeric_limits<int32_t>::max()));
    if (PatternBingoModel::Current()) {
        const int64_t jackpot = PatternBingoModel::Current()->iAllJackpotWon();
        // A meter of 1500 with a jackpot of 500 gives 1000. A jackpot above the meter's value
        // gives a negative result, which SetToTargetDirectly passes over by its test for at least
        // 1.
        if (jackpot > 0) win -= jackpot;
    }
    return static_cast<int32_t>(std::max<int64_t>(win, std::numeric_limits<int32_t>::min()));
}

void Duradez888IconController::SetPercentAndPoint(const std::vector<float>& data) {
    if (data.size() < 2) {
        PBDebug::LogError("SetPercentAndPoint needs {points, percent}");
        return;
    }
    if (Animation* badge = Badge()) {
        badge->Play("Idle");
        badge->PlayQueued("ZoomPercent");
    }
    PlayGoldenWinShowUp();
    m_fPointTarget = data[0];
    m_fPercentTarget = std::clamp(data[1], 0.0f, kMaxPercent);
    // Starts one piece only. From 0 with a target of 50, PieceReached starts the second at 25 and
    // finishes at 50.
    SetPercent(m_fPercent + kPieceStep);
    m_bPointPlayed = false;
}

void Duradez888IconController::PieceReached() {
    if (Animation* own = GetComponent<Animation>(); own && !m_strVibrateName.empty()) {
        if (own->isPlaying())
            own->CrossFade(m_strVibrateName);
        else
            own->Play(m_strVibrateName);
    }
    m_iReachedPercent += static_cast<int32_t>(kPieceStep);
    const int32_t win = WinWithoutJackpot();
    // A points target of 0 stays 0. Otherwise the points given to SetPercentAndPoint are replaced
    // by a share of the current win: 130 at 75 percent is 97.5, shown as 97.
    if (m_fPointTarget > 0)
        m_fPointTarget = std::floor(static_cast<float>(wrapping::Mul(win, m_iReachedPercent)) / 100.0f);
    ShowPercent(static_cast<float>(m_iReachedPercent));
    ShowPoint();
    // An exact float comparison: the count grows in steps of 25, so the chain ends only on a
    // multiple of 25 that it has not yet passed.
    if (m_fPercentTarget != static_cast<float>(m_iReachedPercent))
        SetPercent(m_fPercent + kPieceStep);
    else
        Invoke("SendFeatureDisplayed", 0.1f);
}

// Steps on a timer instead of waiting for PieceReached. From 0 to 50 it steps at once and again
// after 0.2 seconds; the call at 0.4 finds the target met and schedules SendFeatureDisplayed.
void Duradez888IconController::FlyingPiece() {
    if (m_fPercent < m_fPercentTarget) {
        SetPercent(m_fPercent + kPieceStep);
        Invoke("FlyingPiece", 0.2f);
    } else {
        Invoke("SendFeatureDisplayed", 0.1f);
    }
}

void Duradez888IconController::SendFeatureDisplayed() {
    if (GameObject* balls = ballSet.Get())
        balls->SendMessage("FeatureDisplayed", SendMessageOptions::DontRequireReceiver);
}

void Duradez888IconController::SetPoint() {
    // Limits the jump to the target percent and the badge clip to the first call after
    // SetPercentAndPoint or StandBy; later calls only refresh the points from the current win.
    if (!m_bPointPlayed) {
        SetPercent(m_fPercentTarget);
        if (Animation* badge = Badge()) badge->Play("ZoomCredit");
        m_bPointPlayed = true;
    }
    const int64_t won = PatternBingoModel::Current() ? PatternBingoModel::Current()->iAllCardWon() : 0;
    m_fPointTarget = std::floor(static_cast<float>(won) * m_fPercent / 100.0f);
    ShowPoint();
}

void Duradez888IconController::SetToTargetDirectly() {
    if (m_fPercentTarget == 0) return;
    const int32_t win = WinWithoutJackpot();
    if (win >= 1) m_fPointTarget = std::floor(static_cast<float>(win) * m_fPercentTarget / 100.0f);
    // AppendCredit tests m_fPoint, so this copy decides whether the credit clip can play.
    m_fPoint = m_fPointTarget;
    SetPercent(m_fPercentTarget);
    if (m_fPoint > 0) ShowPoint();
    ShowPercent(m_fPercent);
}

void Duradez888IconController::AppendCredit() {
    Animation* badge = Badge();
    AnimationState* append = badge ? (*badge)["AppendCredit"] : nullptr;
    // BonusAdded goes out on both paths: after the clip's length when there are points and a clip,
    // at once otherwise.
    if (m_fPoint > 0 && append) {
        badge->Play("AppendCredit");
        Invoke("SendBonusAdded", append->length());
    } else {
        SendBonusAdded();
    }
}

void Duradez888IconController::SendBonusAdded() {
    transform()->root()->gameObject()->SendMessage("BonusAdded", SendMessageOptions::DontRequireReceiver);
}

void Duradez888IconController::StandBy(bool resetShining) {
    PlainStandBy(resetShining);
    m_bPointPlayed = false;
    m_fPercentTarget = 0;
    SetPercent(0);
    m_fPointTarget = 0;
    m_fPoint = 0;
    if (Animation* badge = Badge()) badge->Play("Hide");
    if (TextMesh* text = textPoint.Get())
        text->text.assign(1, '0');  // not = "0": GCC 12 warns falsely on that assignment
    ShowPercent(0);
    for (const auto& piece : pieces)
        if (Animation* animation = AnimationOf(piece); animation && animation->clip)
            SampleAt(animation, animation->clip->name, false);
}

void Duradez888IconController::NormalBallOver() {
    SetEnabled(true);
    m_iPlayedPiece = 0;
    m_iReachedPercent = 0;
}

void Duradez888IconController::PlayGoldenWinShowUp() {
    if (SequenceController* sequence = goldrenWinShowUpST.Get()) sequence->Play();
}

void Duradez888IconController::StopGoldenWinShowUp() {
    if (SequenceController* sequence = goldrenWinShowUpST.Get()) {
        sequence->SetVisible(true);
        sequence->Stop();
    }
}

void Duradez888IconController::ShowCaptions(bool mega) {
    if (GameObject* caption = MegaBingoText.Get()) caption->SetActive(mega);
    if (GameObject* caption = BingoText.Get()) caption->SetActive(!mega);
    if (GameObject* caption = BingoWithBonusText.Get()) caption->SetActive(!mega);
}

void Duradez888IconController::RecoverData(int32_t ballIndex) {
    PatternIconController::RecoverData(ballIndex);
    if (!PatternBingoModel::Current()) return;
    const PatternBingoModel& model = *PatternBingoModel::Current();
    const int32_t current = model.iCurrentExtraBallIdx();
    int32_t limit = 0;  // extra balls below this index count
    // With a current index of 3, GameEnd counts balls 0 to 2 and WildBall 0 to 3; ExtraBall counts
    // 0 to 2, or 0 and 1 after a server error.
    switch (model.iRecoverType()) {
        case RIZori::RecoverType::GameEnd: limit = current; break;
        case RIZori::RecoverType::WildBall: limit = current + 1; break;
        case RIZori::RecoverType::ExtraBall: limit = model.bIsServerError() ? current - 1 : current; break;
        default: limit = 0; break;
    }
    int64_t total = 0;
    int32_t reached = 0;
    for (int32_t i = 0; i < PatternBingoModel::kExtraBalls; ++i) {
        const uint32_t m = model.QueryMultiplier(i);
        total += m;
        // The total takes in every extra ball but serves only the log. Multipliers of 25, 0 and 50
        // under a limit of 3 make reached 75, hence three pieces.
        if (m != 0 && m % 25 == 0 && i < limit) reached += static_cast<int32_t>(m);
    }
    PBDebug::Log(
        NetFormat::Format("Recover multiplier total {0} pieces {1} percent {2}", total, reached / 25, reached));
    m_iPlayedPiece = 0;
    // Assigned directly, because SetPercent would play the pieces; further down they are put at
    // the end of their clips instead.
    m_fPercent = m_fPercentTarget = static_cast<float>(reached);
    m_iReachedPercent = reached;
    const int64_t won = model.iAllCardWon();
    if (won >= 1) m_fPointTarget = std::floor(static_cast<float>(won) * m_fPercentTarget / 100.0f);
    m_fPoint = m_fPointTarget;
    if (m_fPoint > 0) ShowPoint();
    ShowPercent(m_fPercent);
    if (reached > 0 && reached % 25 == 0) {
        if (Animation* badge = Badge()) {
            badge->Play("Idle");
            SampleAt(badge, "ZoomCredit", true);
        }
        for (int32_t p = 0; p < reached / 25 && p < 32; ++p) {
            if (static_cast<size_t>(p) < pieces.size())
                if (Animation* piece = AnimationOf(pieces[static_cast<size_t>(p)]); piece && piece->clip)
                    SampleAt(piece, piece->clip->name, true);
            // Marked as played, so a later SetPercent starts only pieces beyond the restored
            // percent.
            m_iPlayedPiece |= 1u << p;
        }
    }
}

// The plain recovery must run first, because the choice of badge pose reads the percent it
// restores: 75 poses the end of AppendCredit, 0 plays Hide.
void Duradez888IconController::RecoverData(int32_t ballIndex, bool bIsGameEnd) {
    RecoverData(ballIndex);
    if (!bIsGameEnd || !gameEndPosesBadge) return;
    Animation* badge = Badge();
    if (!badge) return;
    if (m_fPercent > 0 && std::fmod(m_fPercent, 25.0f) == 0)
        SampleAt(badge, "AppendCredit", true);
    else
        badge->Play("Hide");
}

}  // namespace Korvane::Bingo::Client
