/*
 * Puts two detours in front of the base class's reveal of an extra ball: a scatter intro and a
 * pop-up on the big ball. SetExtraBallData keeps the ball in m_cData, because the later steps take
 * no argument. A plain ball runs through FeatureDisplayed and BigBallShown into the base class;
 * after an intro, the chain rests until FeatureDisplayed is called from outside.
 */
#include "bingo/common/client/views/Ball888Controller.h"

#include "bingo/common/PatternBingoModel.h"
#include "bingo/common/client/views/BallSprites.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

using namespace engine;
using RIZori::PatternBingoModel;

ENGINE_TYPE(Korvane::Bingo::Client::Ball888Controller, "Korvane.Bingo.Client.Ball888Controller") {
    using C = Korvane::Bingo::Client::Ball888Controller;
    // AfterScatter and BigBallShown are invoked by these names below, so a rename has to change
    // both places.
    type.Base<Korvane::Bingo::Client::BallController>()
        .Field("scatter", &C::scatter)
        .Field("columnSpriteTop", &C::columnSpriteTop)
        .Method("AfterScatter", &C::AfterScatter)
        .Method("FeatureDisplayed", &C::FeatureDisplayed)
        .Method("BigBallShown", &C::BigBallShown);
}

namespace Korvane::Bingo::Client {

namespace {
const PatternBingoModel* Model() { return PatternBingoModel::Current(); }
}  // namespace

void Ball888Controller::DisplayRemainExtraBall(const std::vector<BallEnterData>& records) {
    BallController::DisplayRemainExtraBall(records);
    ToPatterns("SetToTargetDirectly");
}

void Ball888Controller::SetWildBall(const BallEnterData& data) {
    if (!usable_) return;
    m_bIsWildBall = true;
    BallEnterData wild = data;
    // A fresh record carries over none of the caller's pattern or squeeze data, and the caller's
    // own record stays unchanged.
    wild.slow = std::make_shared<BallSlowData>();
    SetExtraBallData(wild);
}

void Ball888Controller::SetExtraBallData(const BallEnterData& data) {
    if (!usable_) return;
    m_cData = data;
    ToPatterns("SetToTargetDirectly");
    const PatternBingoModel* model = Model();
    // Held back until WaitAndSetExtraBallDataPart3 sends it, after the ball has been revealed.
    m_fPoint = model ? static_cast<float>(model->iAllExtraWon()) : 0.0f;
    if (data.scatter && scatter && scatter->clip) {
        // The order is fixed: the amount won first, the multiplier second. AfterScatter sends the
        // pair when the intro clip has run.
        m_ary_fData = {model ? static_cast<float>(model->iAllCardWon()) : 0.0f, static_cast<float>(data.uiMultiplier)};
        HideSequenceObjects();
        scatter->Play();
        ToPatterns("FeatureShowUp");
        Invoke("AfterScatter", scatter->clip->length);
        return;
    }
    FeatureDisplayed();
    m_bBallAfterWildBall = false;
}

void Ball888Controller::AfterScatter() { ToPatterns("SetPercentAndPoint", Any(m_ary_fData)); }

void Ball888Controller::FeatureDisplayed() {
    CleanBigBallArea();
    const bool squeeze = m_cData.slow && m_cData.slow->extraSqueeze;
    const std::shared_ptr<AnimationClip> show = bigBall ? bigBall->GetClip("Show") : nullptr;
    // A squeezed ball has its own reveal and a wild ball has no number yet, so neither pops up.
    // Without a "Show" clip the ball goes straight on.
    if (!squeeze && !m_bIsWildBall && !m_bBallAfterWildBall && show) {
        ToggleBigBallRednerer(true);
        ChangeBigBallSpriteByNumber(m_cData.number);
        bigBall->Play("Show");
        Invoke("BigBallShown", show->length);
        return;
    }
    BigBallShown();
}

void Ball888Controller::BigBallShown() {
    // The timer, the button and FeatureDisplayed all lead here. Without the cancel, a pop-up cut
    // short by the button would reveal its ball a second time when the timer fires.
    CancelInvoke("BigBallShown");
    m_cData.scatter = false;
    if (m_bIsWildBall) {
        BallController::SetWildBall(m_cData);
        m_bIsWildBall = false;
        m_bBallAfterWildBall = true;
    } else {
        BallController::SetExtraBallData(m_cData);
    }
}

// The extra-ball button cuts a bought ball's pop-up short.
void Ball888Controller::FixedUpdate() {
    if (IsInvoking("BigBallShown") && Input::GetButtonDown("ExtraBall")) BigBallShown();
}

void Ball888Controller::WaitAndSetExtraBallDataPart3() {
    ToPatterns("SetPoint", Any(m_fPoint));
    BallController::WaitAndSetExtraBallDataPart3();
}

void Ball888Controller::ChangeBigBallSpriteByNumber(int32_t number) {
    // With the top at 90, ball 90 shows its column's sprite, 91 the sprite for 0, and 100 its own.
    const std::string& name = number >= 1 && number <= columnSpriteTop ? BallSprites::ColumnSpriteName(number)
                              : number == 100                          ? BallSprites::TwoDigits(100)
                                                                       : BallSprites::TwoDigits(0);
    if (Animation* ball = bigBall.Get())
        if (auto* sprite = ball->GetComponent<SpriteRenderer>()) sprite->SetSprite(BallSprites::Named(name));
    if (TextMesh* text = bigBallNumberText.Get(); text && number != 100) text->text = std::to_string(number);
}

void Ball888Controller::ToggleBigBallRednerer(bool on) {
    BallController::ToggleBigBallRednerer(on);
    // The number is drawn by a renderer of its own, which has to follow the ball's sprite.
    if (TextMesh* text = bigBallNumberText.Get())
        if (Renderer* renderer = text->gameObject()->GetComponent<Renderer>()) renderer->SetEnabled(on);
}

}  // namespace Korvane::Bingo::Client
