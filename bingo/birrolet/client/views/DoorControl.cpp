/*
 * Runs the door as a small state machine on three flags. EnableDoor puts the panels at their open
 * places and starts the closing slide; once closed, CheckOpen sets the waiting flag and Update
 * stands still until FinishSkipping starts the opening slide. CheckFinish then ends the cycle
 * through DisableDoor. Each slide runs from the positions and the time that RecordStart took, so
 * that call has to come at the start of each phase.
 */
#include "bingo/birrolet/client/views/DoorControl.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Log.h"

#include <algorithm>
#include <cmath>

namespace Korvane::Bingo::Birrolet {

ENGINE_TYPE(DoorControl, "Korvane.Bingo.Birrolet.DoorControl") {
    type.Base<engine::Behaviour>()
        .Field("m_DoorL", &DoorControl::m_DoorL)
        .Field("m_DoorR", &DoorControl::m_DoorR)
        .Field("m_DoorCloseClip", &DoorControl::m_DoorCloseClip)
        .Field("m_DoorOpenClip", &DoorControl::m_DoorOpenClip)
        .Method("EnableDoor", &DoorControl::EnableDoor)
        .Method("DisableDoor", &DoorControl::DisableDoor)
        .Method("FinishSkipping", &DoorControl::FinishSkipping)
        .Method("SwitchShowExtraBall", &DoorControl::SwitchShowExtraBall);
}

namespace {
using engine::Vector3;

float SmoothStep(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Eases in and out: a quarter of the time covers about 0.156 of the way, half the time covers
    // half.
    return 3 * t * t - 2 * t * t * t;
}

bool Near(const Vector3& a, const Vector3& b) {
    return std::fabs(a.x - b.x) <= DoorControl::kArrival && std::fabs(a.y - b.y) <= DoorControl::kArrival &&
           std::fabs(a.z - b.z) <= DoorControl::kArrival;
}

Vector3 LocalOf(const engine::GameObject* panel) { return panel ? panel->transform()->localPosition() : Vector3{}; }
}  // namespace

// Missing parts are logged and the door works on without them. The panels' places at this moment
// become their open places, so they have to stand open when this runs.
void DoorControl::Awake() {
    if (!m_DoorL) engine::Log::Error("DoorControl", "the door has no left panel (m_DoorL)");
    if (!m_DoorR) engine::Log::Error("DoorControl", "the door has no right panel (m_DoorR)");
    if (!m_DoorCloseClip) engine::Log::Error("DoorControl", "the door has no closing clip (m_DoorCloseClip)");
    if (!m_DoorOpenClip) engine::Log::Error("DoorControl", "the door has no opening clip (m_DoorOpenClip)");
    m_OriLocalPositionL = LocalOf(m_DoorL.Get());
    m_OriLocalPositionR = LocalOf(m_DoorR.Get());
    m_DestLocalPositionL = {kClosedLeftX, m_OriLocalPositionL.y, m_OriLocalPositionL.z};
    m_DestLocalPositionR = {kClosedRightX, m_OriLocalPositionR.y, m_OriLocalPositionR.z};
    // A 3 s closing clip gives a slide of 1.2 s; a clip of 1.8 s or less, or none, gives 0 and the
    // panels jump.
    m_fCloseTime = std::max(0.0f, (m_DoorCloseClip ? m_DoorCloseClip->length() : 0.0f) - kCloseMargin);
    m_fOpenTime = std::max(0.0f, (m_DoorOpenClip ? m_DoorOpenClip->length() : 0.0f) - kOpenMargin);
}

engine::AudioSource* DoorControl::Audio() const { return GetComponent<engine::AudioSource>(); }

bool DoorControl::SoundEnded() const {
    const engine::AudioSource* source = Audio();
    // Without an audio source the sound counts as ended, so a silent door is not held up.
    return !source || !source->isPlaying();
}

void DoorControl::RecordStart() {
    m_fStartTime = engine::Time::time();
    m_StartPositionL = LocalOf(m_DoorL.Get());
    m_StartPositionR = LocalOf(m_DoorR.Get());
}

void DoorControl::Show(bool shown) {
    // Switches renderers and not the object itself, so Update keeps running while the door is
    // unseen.
    for (engine::Renderer* renderer : gameObject()->GetComponentsInChildren<engine::Renderer>(true))
        renderer->SetEnabled(shown);
    // Unseen, the panels stay hidden while the door works.
    if (shown && !m_CanPlayAudio) SwitchShowExtraBall(false);
}

void DoorControl::EnableDoor() {
    m_bUpdate = true;
    m_bOpen = false;
    m_bSkipping = false;
    if (m_DoorL) m_DoorL->transform()->SetLocalPosition(m_OriLocalPositionL);
    if (m_DoorR) m_DoorR->transform()->SetLocalPosition(m_OriLocalPositionR);
    // Comes after the panels were put back, since it reads their positions; a door enabled in
    // mid-slide thus starts again from fully open.
    RecordStart();
    Show(true);
    if (engine::AudioSource* source = Audio()) {
        source->SetClip(m_DoorCloseClip);
        if (m_CanPlayAudio && m_DoorCloseClip) source->Play();
    }
}

// Leaves the panels where they stand; the next EnableDoor puts them back.
void DoorControl::DisableDoor() {
    m_bUpdate = false;
    m_bOpen = false;
    m_bSkipping = false;
    Show(false);
}

void DoorControl::FinishSkipping() {
    if (!m_bSkipping) return;
    m_bSkipping = false;
    // Restarts the clock, so the time spent waiting does not count. Otherwise a wait longer than
    // m_fOpenTime would make the panels jump open.
    RecordStart();
    if (engine::AudioSource* source = Audio(); source && m_CanPlayAudio && m_DoorOpenClip) source->Play();
}

void DoorControl::SwitchShowExtraBall(bool type) {
    for (engine::GameObject* panel : {m_DoorL.Get(), m_DoorR.Get()})
        if (panel)
            for (engine::Renderer* renderer : panel->GetComponentsInChildren<engine::Renderer>(true))
                renderer->SetEnabled(type && m_bUpdate);
    // Read when a phase starts its sound; a change in mid-phase neither starts nor stops a clip.
    m_CanPlayAudio = type;
}

bool DoorControl::CheckArrival() const {
    const Vector3& goalL = m_bOpen ? m_OriLocalPositionL : m_DestLocalPositionL;
    const Vector3& goalR = m_bOpen ? m_OriLocalPositionR : m_DestLocalPositionR;
    // A missing panel has nowhere to go: it never holds the door (and the flow behind it) up.
    return (!m_DoorL || Near(LocalOf(m_DoorL.Get()), goalL)) && (!m_DoorR || Near(LocalOf(m_DoorR.Get()), goalR));
}

void DoorControl::CheckOpen() {
    // With a 3 s clip the panels arrive after about 1.2 s, and the door still counts as closing
    // until the sound ends.
    if (m_bOpen || !SoundEnded() || !CheckArrival()) return;
    m_bOpen = true;
    m_bSkipping = true;
    // Only loaded here; FinishSkipping plays it when the wait is over.
    if (engine::AudioSource* source = Audio()) source->SetClip(m_DoorOpenClip);
}

bool DoorControl::CheckFinish() {
    if (!m_bOpen || m_bSkipping || !SoundEnded() || !CheckArrival()) return false;
    DisableDoor();
    return true;
}

void DoorControl::Update() {
    if (!m_bUpdate || m_bSkipping || CheckFinish()) return;
    const float duration = m_bOpen ? m_fOpenTime : m_fCloseTime;
    // A duration of 0 goes straight to the goal and avoids dividing by zero.
    const float t = duration > 0 ? SmoothStep((engine::Time::time() - m_fStartTime) / duration) : 1.0f;
    auto slide = [t](engine::GameObject* panel, const Vector3& from, const Vector3& to) {
        if (!panel) return;
        Vector3 p = panel->transform()->localPosition();
        // Only x is moved; y and z stay as the panel has them.
        p.x = from.x + (to.x - from.x) * t;
        panel->transform()->SetLocalPosition(p);
    };
    if (m_bOpen) {
        slide(m_DoorL.Get(), m_StartPositionL, m_OriLocalPositionL);
        slide(m_DoorR.Get(), m_StartPositionR, m_OriLocalPositionR);
    } else {
        slide(m_DoorL.Get(), m_StartPositionL, m_DestLocalPositionL);
        slide(m_DoorR.Get(), m_StartPositionR, m_DestLocalPositionR);
    }
    CheckOpen();
}

}  // namespace Korvane::Bingo::Birrolet
