/*
 * Brings one ball to its resting place and reports to the parent object by message. SetData stores
 * the ball, Play starts the entry clip and sets entering_, and LateUpdate then watches the clip
 * until the ball has arrived. A ball with patterns first sends "Ready" and waits with shouldSlow
 * set; Slow and CancelSlow start a timer that ends in Normal, which clears the flag and sends
 * "ReadyOver". The next LateUpdate then finishes the arrival through Reached. StandBy returns the
 * position to its idle state, while the recovery and game-end setters place the ball without a
 * flight.
 */
#include "bingo/common/client/views/BingoBallEnter.h"

#include "bingo/base/PBDebug.h"
#include "bingo/common/CustomTimmerMethodsWithLock.h"
#include "bingo/common/client/PBController.h"
#include "bingo/common/client/views/BallController.h"
#include "bingo/common/client/views/BallSprites.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"

#include <fmt/format.h>
#include <charconv>

using namespace engine;

ENGINE_ENUM(Korvane::Bingo::Client::BallEnterDirection, "Korvane.Bingo.Client.BallEnterDirection",
            {{0, "BottomLeft"}, {1, "BottomRight"}, {2, "TopLeft"}, {3, "TopRight"}});

ENGINE_TYPE(Korvane::Bingo::Client::BingoBallEnter, "Korvane.Bingo.Client.BingoBallEnter") {
    using C = Korvane::Bingo::Client::BingoBallEnter;
    type.Base<Behaviour>()
        .Field("numberSprite", &C::numberSprite)
        .Field("buttonCollider", &C::buttonCollider)
        .Field("animatedSprite", &C::animatedSprite)
        .Field("ballEnterDirection", &C::ballEnterDirection)
        .Field("arriveAt", &C::arriveAt)
        .Field("holdsClipsWhileLocked", &C::holdsClipsWhileLocked)
        .Field("outOfPlayLosesButton", &C::outOfPlayLosesButton)
        .Method("SetData", &C::SetData)
        .Method("SetDataForRecovery", &C::SetDataForRecovery)
        .Method("SetGameEndData", &C::SetGameEndData)
        .Method("SetExtraBallData", &C::SetExtraBallData)
        .Method("SetSpeed", &C::SetSpeed)
        .Method("ChangeSpeed", &C::ChangeSpeed)
        .Method("Play", &C::Play)
        .Method("Play", &C::PlayNamed)
        .Method("Stop", &C::Stop)
        .Method("StandBy", &C::StandBy)
        .Method("RecoverToWildBall", &C::RecoverToWildBall)
        .Method("SetWildBall", &C::SetWildBall)
        .Method("Slow", &C::Slow)
        .Method("CancelSlow", &C::CancelSlow)
        .Method("CheckShouldSlow", &C::CheckShouldSlow)
        .Method("Reached", &C::Reached)
        .Method("ShowBallOnPosition", &C::ShowBallOnPosition)
        .Method("BackToOriginPosition", &C::BackToOriginPosition)
        .Method("BackToOriginPositionDontStop", &C::BackToOriginPositionDontStop)
        .Method("StopPlayBlackjapot", &C::StopPlayBlackjapot)
        .Method("SetAgain", &C::SetAgain)
        .Method("Reopen", &C::Reopen)
        .Method("DrakRemainExtraBall", &C::DrakRemainExtraBall)
        .Method("OnMouseUpAsButton", &C::Clicked);
}

namespace Korvane::Bingo::Client {

namespace {
const Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
}

// Copies the registered settings and none of the running state: ball data, timer, renderers and
// lock subscription start at their defaults, so the copy has to run its own SetUp.
BingoBallEnter::BingoBallEnter(const BingoBallEnter& other)
    : Behaviour(other),
      numberSprite(other.numberSprite),
      buttonCollider(other.buttonCollider),
      animatedSprite(other.animatedSprite),
      ballEnterDirection(other.ballEnterDirection),
      arriveAt(other.arriveAt),
      holdsClipsWhileLocked(other.holdsClipsWhileLocked),
      outOfPlayLosesButton(other.outOfPlayLosesButton) {}

const std::string& BingoBallEnter::numberSpriteName() const {
    static const std::string none;
    const SpriteRenderer* sprite = numberSprite.Get();
    return sprite && sprite->sprite() ? sprite->sprite()->name : none;
}

// Chooses by m_clsData.turbo, so the ball data must be set before Play; changing it in mid-flight
// makes the speed and arrival checks look at the other clip.
AnimationState* BingoBallEnter::EntryState() const {
    Animation* anim = animation_.Get();
    if (!anim || !anim->clip) return nullptr;
    return (*anim)[m_clsData.turbo ? std::string_view(turboClip_) : std::string_view(anim->clip->name)];
}

void BingoBallEnter::Start() { SetUp(); }

void BingoBallEnter::SetUp() {
    m_Renderes.clear();
    for (Renderer* renderer : GetComponentsInChildren<Renderer>(true)) m_Renderes.emplace_back(renderer);
    const std::string& name = gameObject()->name();
    int32_t index = -1;
    // "Ball12" gives 12. With no digits after "Ball", from_chars leaves index at -1, which is
    // reported below and makes the position unusable.
    if (name.starts_with("Ball")) std::from_chars(name.data() + 4, name.data() + name.size(), index);
    m_iIndex = index;
    controller_ = GetComponentInParent<BallController>(true);
    animation_ = GetComponent<Animation>();
    // The place to which the ball is put back after its flight, so it must be read before a flight
    // moves the object.
    originPosition = transform()->localPosition();
    m_tfScatter = transform()->Find("Scatter");
    Animation* anim = animation_.Get();
    std::string missing;
    if (!numberSprite) missing += " numberSprite";
    if (!anim || !anim->clip) {
        missing += " entry clip";
    } else {
        turboClip_ = anim->clip->name + "Turbo";
        if (!anim->GetClip(turboClip_)) missing += " clip " + turboClip_;
    }
    if (m_iIndex < 0) missing += " position in the name";
    if (!missing.empty()) PBDebug::LogErrorF("BingoBallEnter {} lacks:{}", name, missing);
    usable_ = missing.empty();
    // Virtual call: a derived StandBy runs here, before the derived SetUp has gone on to its own
    // lookups.
    if (usable_) StandBy();
    // The flag keeps a second SetUp from adding the handler twice; the second handler would record
    // speeds that the first had already set to 0.
    if (holdsClipsWhileLocked && !lockSubscribed_) {
        PBController::OnMachineLockChanged().Add(
            engine::Delegate<void(bool)>::Bind(this, &BingoBallEnter::OnMachineLockChanged));
        lockSubscribed_ = true;
    }
}

// Drops the timer without its event and leaves the static lock event, which would otherwise keep a
// delegate bound to a destroyed object.
void BingoBallEnter::OnDestroy() {
    DropTimer(false);
    if (lockSubscribed_) PBController::OnMachineLockChanged().RemoveAllOf(this);
    lockSubscribed_ = false;
}

void BingoBallEnter::OnMachineLockChanged(bool locked) {
    Animation* anim = animation_.Get();
    if (!anim) return;
    if (locked) {
        m_LockingSpeed.clear();
        for (AnimationState* state : anim->states()) {
            m_LockingSpeed.emplace_back(state, state->speed);
            state->speed = 0;
        }
        return;
    }
    for (const auto& [state, speed] : m_LockingSpeed) state->speed = speed;
    m_LockingSpeed.clear();
}

void BingoBallEnter::SetNumberSprite(const std::string& name) {
    if (SpriteRenderer* sprite = numberSprite.Get()) sprite->SetSprite(BallSprites::Named(name));
}

void BingoBallEnter::ShowBall(bool on) {
    for (const Ref<Renderer>& renderer : m_Renderes)
        if (Renderer* r = renderer.Get()) r->SetEnabled(on);
}

void BingoBallEnter::SetData(const BallEnterData& data) {
    SetNumberSprite(BallSprites::TwoDigits(data.number));
    // Without patterns to announce the ball does not stop on arrival; a slow entry with an empty
    // list counts as none.
    shouldSlow = data.slow && !data.slow->pattern.empty();
    m_clsData = data;
}

void BingoBallEnter::ChangeSpeed(float rate) {
    // Stored before the early return, so Normal() applies a rate of 1.5 too when it restarts the
    // default clip.
    m_fOriginSpeed = rate;
    // A turbo change leaves the running default clip's rate as it is.
    if (rate == 1.5f) return;
    Animation* anim = animation_.Get();
    if (AnimationState* state = anim && anim->clip ? (*anim)[anim->clip->name] : nullptr) state->speed = rate;
}

void BingoBallEnter::Play(bool queued) { PlayEntry(queued, true); }

void BingoBallEnter::PlayEntry(bool queued, bool showEffect) {
    Animation* anim = animation_.Get();
    if (!usable_ || !anim) return;
    ShowBall(true);
    if (AnimationState* state = EntryState()) {
        anim->Play(state->name(), PlayMode::StopAll);
        // CheckShouldSlow or Slow may have left the turbo clip at speed 0 if StandBy cut the wait
        // short.
        if (m_clsData.turbo) state->speed = 1.0f;
        entering_ = true;
    }
    if (queued) return;
    if (animatedSprite) {
        if (showEffect) ShowAnimatedSprite(true);
        PlayEffect("ExtraBallShow");
    }
    if (buttonCollider) buttonCollider->SetEnabled(true);
}

void BingoBallEnter::ShowAnimatedSprite(bool on) {
    if (Animation* sprite = animatedSprite.Get()) sprite->gameObject()->SetActive(on);
}

void BingoBallEnter::ShowScaledAnimatedSprite() {
    Animation* sprite = animatedSprite.Get();
    if (!sprite) return;
    sprite->transform()->SetLocalScale(Vector3(kEffectScale, kEffectScale, kEffectScale));
    ShowAnimatedSprite(true);
}

void BingoBallEnter::PlayEffect(const std::string& name) {
    effect_ = name;
    if (Animation* sprite = animatedSprite.Get()) sprite->Play(name, PlayMode::StopAll);
}

void BingoBallEnter::PlayNamed(const std::string& animationName) {
    if (animatedSprite) {
        // The wild-ball show stands in for the ball's face.
        if (animationName == "WildBallShow")
            if (auto* face = GetComponent<Renderer>()) face->SetEnabled(false);
        ShowScaledAnimatedSprite();
    }
    PlayEffect(animationName);
}

void BingoBallEnter::Stop() {
    effect_.clear();
    if (Animation* sprite = animatedSprite.Get()) {
        sprite->Stop();
        ShowAnimatedSprite(false);
    }
}

// Holds the ball at speed 0 for the given seconds, after which Normal() restores the clip's speed.
// Does nothing for a ball that is neither playing its clip nor still entering.
void BingoBallEnter::Slow(float seconds) {
    AnimationState* state = EntryState();
    // A ball whose clip ended in the frame it arrived still waits here for its patterns.
    if (!state || !(state->enabled || entering_)) return;
    state->speed = 0;
    m_NormalTimmer =
        Common::CustomTimmerMethodsWithLock::CreaterTimmer(seconds, engine::WeakBind(this, &BingoBallEnter::Normal));
}

// Replaces the running wait by one of zero seconds. The old timer goes without its event, so
// Normal() is not called by both.
void BingoBallEnter::CancelSlow() {
    DropTimer(false);
    m_NormalTimmer =
        Common::CustomTimmerMethodsWithLock::CreaterTimmer(0, engine::WeakBind(this, &BingoBallEnter::Normal));
}

void BingoBallEnter::DropTimer(bool fire) {
    Common::CustomTimmerMethodsWithLock* timer = m_NormalTimmer.Get();
    // Cleared before the timer finishes: its event can lead through Normal() and "ReadyOver" to a
    // new Slow(), whose timer must not be wiped here.
    m_NormalTimmer = nullptr;
    if (!timer) return;
    if (fire)
        timer->DoFinish();
    else
        timer->DoFinishWithoutEvent();
}

void BingoBallEnter::StopPlayBlackjapot() { DropTimer(true); }

void BingoBallEnter::Normal() {
    if (AnimationState* state = EntryState()) state->speed = m_clsData.turbo ? 1.0f : m_fOriginSpeed;
    m_NormalTimmer = nullptr;
    if (!shouldSlow) return;
    // Cleared before the message, so a second Normal() sends no second "ReadyOver" and the next
    // LateUpdate can complete the arrival.
    shouldSlow = false;
    if (Transform* parent = transform()->parent()) parent->gameObject()->SendMessage("ReadyOver", Any(m_iIndex));
}

void BingoBallEnter::CheckShouldSlow() {
    if (!shouldSlow) return;
    AnimationState* state = EntryState();
    // Positions up to 29, and turbo entries on any position, stand still while waiting; on the
    // default clip a position from 30 up keeps its speed.
    if (state && (m_clsData.turbo || m_iIndex <= 29)) state->speed = 0;
    if (Transform* parent = transform()->parent()) parent->gameObject()->SendMessage("Ready", Any(m_iIndex));
}

void BingoBallEnter::Reached() {
    const BallController* controller = controller_.Get();
    const bool oneByOneNow = controller && controller->playBallOneByOne;
    // When the ball's own data says one by one, position 29 alone reports. Otherwise a controller
    // now in one-by-one mode silences the positions up to 5: 5 stays quiet, 6 reports. Without a
    // controller none is silenced.
    const bool report = m_clsData.playBallOneByOne ? m_iIndex == 29 : (m_iIndex > 5 || !oneByOneNow);
    if (!report) return;
    if (Transform* parent = transform()->parent()) parent->gameObject()->SendMessage("Reached", Any(m_iIndex));
}

bool BingoBallEnter::Frozen() const {
    const AnimationState* state = EntryState();
    if (!state) return false;
    if (!m_clsData.turbo && m_iIndex > 29) return false;
    return state->speed <= 0;
}

void BingoBallEnter::LateUpdate() {
    if (!usable_) return;
    const AnimationState* state = EntryState();
    if (!state || !entering_) return;
    if (m_iIndex == 29) ShowBall(true);
    // No path is drawn: the ball is at its place once its clip has passed the resting instant,
    // also when the clip ended within this frame.
    const bool arrived = !state->enabled || state->time >= arriveAt * state->length();
    // With arriveAt 0.8 and a clip of 2 seconds the ball arrives at 1.6. While Frozen() the
    // arrival is put off, so "Ready" is not sent again each frame; once Normal() has restored the
    // speed, the next frame goes on.
    if (!arrived || Frozen()) return;
    ShowBallOnPosition();
}

// A ball with patterns passes here more than once: the first call sends "Ready" and returns with
// entering_ still set, and the one after Normal() has cleared shouldSlow reports the arrival and
// rests the ball.
void BingoBallEnter::ShowBallOnPosition() {
    CheckShouldSlow();
    if (shouldSlow) return;
    entering_ = false;
    Reached();
    BackToOriginPosition();
}

void BingoBallEnter::BackToOriginPosition() {
    BackToOriginPositionDontStop();
    if (Animation* anim = animation_.Get()) anim->Stop();
}

void BingoBallEnter::BackToOriginPositionDontStop() {
    ShowBall(true);
    transform()->SetLocalPosition(originPosition);
}

void BingoBallEnter::PoseEntryAtEnd() {
    // A stopped clip rests at its last pose; nothing more is sampled.
    if (Animation* anim = animation_.Get()) anim->Stop();
    entering_ = false;
}

// Places the ball as already arrived. With entering_ cleared, LateUpdate sends neither "Ready" nor
// "Reached"; the move comes after the stop, since the clip's last pose may lie elsewhere.
void BingoBallEnter::SetGameEndData(const BallEnterData& data) {
    SetData(data);
    PoseEntryAtEnd();
    BackToOriginPositionDontStop();
}

// Number -1 hides the ball, 0 opens the button where there is one, and another number closes the
// button's state. SetGameEndData has to come first, because it turns on the renderers that -1 then
// turns off.
void BingoBallEnter::SetDataForRecovery(const BallEnterData& data) {
    SetGameEndData(data);
    if (data.number == -1) {
        ShowBall(false);
        if (outOfPlayLosesButton) buttonEnabled_ = false;
    } else if (data.number == 0) {
        buttonEnabled_ = static_cast<bool>(buttonCollider);
        if (buttonCollider) buttonCollider->SetEnabled(true);
    } else {
        buttonEnabled_ = false;
    }
}

void BingoBallEnter::RecoverToWildBall() {
    ShowBall(true);
    ShowScaledAnimatedSprite();
    PlayEffect("WildBallShow");
    // Restored as it looked when the show had played through.
    if (AnimationState* state = animatedSprite ? (*animatedSprite)["WildBallShow"] : nullptr)
        state->time = state->length();
}

void BingoBallEnter::StandBy() {
    if (Animation* anim = animation_.Get()) {
        anim->Stop();
        if (AnimationState* state = anim->clip ? (*anim)[anim->clip->name] : nullptr) state->time = 0;
    }
    DropTimer(false);
    shouldSlow = false;
    entering_ = false;
    m_clsData = BallEnterData{};
    if (Transform* scatter = m_tfScatter.Get()) scatter->gameObject()->SetActive(false);
    // The button state is ready again, yet the collider stays off until Play, Reopen or a recovery
    // with number 0 enables it.
    buttonEnabled_ = static_cast<bool>(buttonCollider);
    buttonSprite_ = "00";
    if (buttonCollider) buttonCollider->SetEnabled(false);
    // Named by class to bypass a derived Stop, which may do more than end the effect.
    BingoBallEnter::Stop();
    if (SpriteRenderer* sprite = numberSprite.Get()) sprite->color = Color::white();
}

void BingoBallEnter::SetExtraBallData(const BallEnterData& data) {
    PBDebug::LogF("SetExtraBallData data:{}", data);
    buttonSprite_ = BallSprites::TwoDigits(data.number);
    buttonEnabled_ = false;
    SetNumberSprite(buttonSprite_);
    ShowBall(true);
    BingoBallEnter::Stop();
    if (Transform* scatter = m_tfScatter.Get()) scatter->gameObject()->SetActive(data.scatter);
    // SetAgain passes m_clsData itself as `data`, so nothing above may reset that member, for
    // example by calling StandBy.
    m_clsData = data;
}

void BingoBallEnter::Reopen() {
    buttonEnabled_ = static_cast<bool>(buttonCollider);
    if (buttonCollider) buttonCollider->SetEnabled(true);
}

void BingoBallEnter::DrakRemainExtraBall() {
    if (SpriteRenderer* sprite = numberSprite.Get()) sprite->color = kGrey;
}

void BingoBallEnter::DisableButton() {
    buttonEnabled_ = false;
    if (buttonCollider) buttonCollider->SetEnabled(false);
}

void BingoBallEnter::PlayPump() {
    if (Animation* anim = animation_.Get()) anim->Play("Pump");
}

void BingoBallEnter::Clicked() {
    // The collider decides, not buttonEnabled_; with it off the click is dropped. The message
    // carries the position's index, not the ball number.
    if (!buttonCollider || !buttonCollider->enabled()) return;
    if (Transform* parent = transform()->parent()) parent->gameObject()->SendMessage("ExtraBallClicked", Any(m_iIndex));
}

}  // namespace Korvane::Bingo::Client
