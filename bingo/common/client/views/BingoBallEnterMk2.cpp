/*
 * Extends the ball position with a number text of its own and with sequences as its extra-ball
 * effects. The data setters first run the base version, then pick the face sprite and decide
 * whether the text is visible; a text hidden by StandBy comes back on arrival in
 * ShowBallOnPosition. The toggles accept missing children, which lets positions below 30 take the
 * same calls without having any effects.
 */
#include "bingo/common/client/views/BingoBallEnterMk2.h"

#include "bingo/base/PBDebug.h"
#include "bingo/common/CustomTimmerMethodsWithLock.h"
#include "bingo/common/client/views/BallController.h"
#include "bingo/common/client/views/BallSprites.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"

#include <fmt/format.h>

using namespace engine;

ENGINE_TYPE(Korvane::Bingo::Client::BingoBallEnterMk2, "Korvane.Bingo.Client.BingoBallEnterMk2") {
    using C = Korvane::Bingo::Client::BingoBallEnterMk2;
    type.Base<Korvane::Bingo::Client::BingoBallEnter>()
        .Method("ToggleExtraBallAnimationRenderer", &C::ToggleExtraBallAnimationRenderer)
        .Method("PlayExtraBallAnimationByName", &C::PlayExtraBallAnimationByName)
        .Method("ToggleNumberRenderer", &C::ToggleNumberRenderer)
        .Method("ToggleExtraBallPulse", &C::ToggleExtraBallPulse)
        .Method("ToggleAllAnimationObjectsVisible", &C::ToggleAllAnimationObjectsVisible)
        .Method("ToggleWildBall", &C::ToggleWildBall);
}

namespace Korvane::Bingo::Client {

namespace {

template <class T>
T* ChildComponent(Transform* parent, const char* name) {
    Transform* child = parent->Find(name);
    return child ? child->GetComponent<T>() : nullptr;
}

void ShowSequence(SequenceController* sequence, bool show) {
    if (!sequence) return;
    if (show)
        sequence->Show();
    else
        sequence->Hide();
}

}  // namespace

void BingoBallEnterMk2::SetUp() {
    // Sets m_iIndex, needed below, and may call this class's StandBy while the child references
    // are still null; the null checks in the toggles make that harmless.
    BingoBallEnter::SetUp();
    m_tmNumber = ChildComponent<TextMesh>(transform(), "BallNumber");
    if (TextMesh* number = m_tmNumber.Get()) {
        Vector3 position = number->transform()->localPosition();
        position.z -= 3;  // in front of the ball's face
        number->transform()->SetLocalPosition(position);
    }
    if (m_iIndex < 30) return;
    m_stExtraBallLight = ChildComponent<SequenceController>(transform(), "ExtraBallLight");
    m_stWildBallShow = ChildComponent<SequenceController>(transform(), "WildBallShow");
    m_ary_stAnimations = {m_stExtraBallLight, m_stWildBallShow};
    if (Transform* pulse = transform()->Find("ExtraBallPulse_Light")) m_goExtraBallPulse = pulse->gameObject();
    // Hidden here because the StandBy run by the base SetUp could not reach the pulse yet.
    ToggleExtraBallPulse(false);
    if (!m_stExtraBallLight || !m_stWildBallShow) {
        PBDebug::LogErrorF("BingoBallEnter Mk2 doesn't get all necessary component Ball idx:{0}", m_iIndex);
        return;
    }
    ToggleAllAnimationObjectsVisible(false);
}

void BingoBallEnterMk2::SetData(const BallEnterData& data) {
    BingoBallEnter::SetData(data);
    // Below 1 and at 100 the face sprite stands alone, without the text. Other numbers get the
    // column sprite: with columns of 12, 30 gives 30 / 12 = 2, "BigBall_N". Their text keeps its
    // visibility, to be shown on arrival.
    if (data.number < 1) {
        SetNumberSprite("00");
        ToggleNumberRenderer(false);
    } else if (data.number == 100) {
        SetNumberSprite("100");
        ToggleNumberRenderer(false);
    } else {
        SetNumberSprite(BallSprites::ColumnSpriteName(data.number));
    }
    if (TextMesh* number = m_tmNumber.Get()) number->text = std::to_string(data.number);
}

void BingoBallEnterMk2::SetDataForRecovery(const BallEnterData& data) {
    BingoBallEnter::SetDataForRecovery(data);
    // The base call has already reached this class's SetData through SetGameEndData, which hid the
    // text for -1; it stays hidden. Other balls show theirs at once, as no flight will do it.
    if (data.number == -1) return;
    ToggleNumberRenderer(true);
    if (TextMesh* number = m_tmNumber.Get()) number->text = std::to_string(data.number);
}

void BingoBallEnterMk2::SetExtraBallData(const BallEnterData& data) {
    BingoBallEnter::SetExtraBallData(data);
    // Up to 90 the text lies over a column sprite, 0 included: with columns of 12 it gets
    // "BigBall_B". 100 has a sprite of its own, and a number such as 95 gets the " " sprite and no
    // text.
    if (data.number <= 90) {
        SetNumberSprite(BallSprites::ColumnSpriteName(data.number));
        ToggleNumberRenderer(true);
    } else if (data.number == 100) {
        SetNumberSprite("100");
        ToggleNumberRenderer(false);
    } else {
        SetNumberSprite(" ");
        ToggleNumberRenderer(false);
    }
    ToggleAllAnimationObjectsVisible(false);
    if (TextMesh* number = m_tmNumber.Get()) number->text = std::to_string(data.number);
}

// Not reached from the base StandBy and SetExtraBallData, which call the base Stop by class name.
void BingoBallEnterMk2::Stop() {
    BingoBallEnter::Stop();
    ToggleNumberRenderer(false);
}

void BingoBallEnterMk2::StandBy() {
    BingoBallEnter::StandBy();
    ToggleNumberRenderer(false);
    ToggleExtraBallPulse(false);
    ToggleWildBall(false);
}

void BingoBallEnterMk2::ShowBallOnPosition() {
    // Shown before the base call, so the number can be read while the ball waits for its patterns.
    ToggleNumberRenderer(true);
    BingoBallEnter::ShowBallOnPosition();
}

void BingoBallEnterMk2::PlayExtraBallAnimationByName(const std::string& name) {
    if (name == "ExtraBallLight") {
        ToggleNumberRenderer(false);
        PlayAnimationByObject(m_stExtraBallLight.Get());
    } else if (name == "ExtraBallPulse") {
        // The pulse light is switched by ToggleExtraBallPulse alone.
    } else if (name == "WildBallShow") {
        ToggleNumberRenderer(false);
        PlayAnimationByObject(m_stWildBallShow.Get());
    } else {
        // Named by class: the virtual PlayNamed leads back to this method and would recurse
        // without end.
        BingoBallEnter::PlayNamed(name);
    }
}

void BingoBallEnterMk2::ToggleExtraBallAnimationRenderer(bool show) {
    SequenceController* light = m_stExtraBallLight.Get();
    if (!light) return;
    // Stopped first, so the light does not go on playing while hidden.
    if (!show && light->IsPlaying()) light->Stop();
    ShowSequence(light, show);
}

// Stops and hides both sequences, the requested one included, so that it starts afresh and alone.
// With null they are just cleared away.
void BingoBallEnterMk2::PlayAnimationByObject(SequenceController* sequence) {
    for (const Ref<SequenceController>& other : m_ary_stAnimations) {
        SequenceController* each = other.Get();
        if (!each) continue;
        if (each->IsPlaying()) each->Stop();
        if (each->state() != SequenceController::SequenceState::Hide) each->Hide();
    }
    if (!sequence) return;
    sequence->Show();
    sequence->Play();
}

void BingoBallEnterMk2::ToggleNumberRenderer(bool show) {
    if (TextMesh* number = m_tmNumber.Get()) number->gameObject()->SetActive(show);
}

void BingoBallEnterMk2::ToggleExtraBallPulse(bool show) {
    if (GameObject* pulse = m_goExtraBallPulse.Get()) pulse->SetActive(show);
}

void BingoBallEnterMk2::ToggleAllAnimationObjectsVisible(bool show) {
    for (const Ref<SequenceController>& sequence : m_ary_stAnimations) ShowSequence(sequence.Get(), show);
}

void BingoBallEnterMk2::ToggleWildBall(bool show) { ShowSequence(m_stWildBallShow.Get(), show); }

// False also for a position without a "BallNumber" child.
bool BingoBallEnterMk2::numberShown() const {
    const TextMesh* number = m_tmNumber.Get();
    return number && number->gameObject()->activeSelf();
}

}  // namespace Korvane::Bingo::Client
