/*
 * Runs a covered swap between two pictures as a chain of callbacks and coroutines. ChangeScence
 * records the requested scene, raises a pending flag and plays the cover tween. The tween's finish
 * event leads to OnFadeOver, which toggles the two renderers and starts a timed coroutine that
 * plays the cover back. The flag ties the steps together: a finish event that arrives while it is
 * down is ignored. Start has to subscribe to the tween before a request can get past the cover.
 */
#include "bingo/fennick/client/views/ChangeBaseGameScript.h"

#include "bingo/base/PBDebug.h"
#include "bingo/common/CustomTweenColor.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"

#include <string>

using Korvane::Bingo::Fennick::ChangeBaseGameScript;

ENGINE_ENUM(ChangeBaseGameScript::GameScence, "Korvane.Bingo.Fennick.ChangeBaseGameScript.GameScence",
            {{0, "None"}, {1, "BaseGameScneceChangeToBigWin"}, {2, "BigWinGameScenceChangeToBaseGame"}});

ENGINE_TYPE(ChangeBaseGameScript, "Korvane.Bingo.Fennick.ChangeBaseGameScript") {
    using C = ChangeBaseGameScript;
    type.Base<engine::Behaviour>()
        .Field("m_ForceBlack", &C::m_ForceBlack)
        .Field("m_BaseGameScence", &C::m_BaseGameScence)
        .Field("m_BigWinScence", &C::m_BigWinScence)
        .Field("m_eumGameScence", &C::m_eumGameScence)
        .Method("ChangeScence", &C::ChangeScence)
        .Method("OnFadeOver", &C::OnFadeOver)
        .Method("OnDestory", &C::OnDestory);
}

namespace Korvane::Bingo::Fennick {

namespace {
// Gives log text only; the spellings match the registered enum names.
const char* SceneName(ChangeBaseGameScript::GameScence scene) {
    switch (scene) {
        case ChangeBaseGameScript::GameScence::None: return "None";
        case ChangeBaseGameScript::GameScence::BaseGameScneceChangeToBigWin: return "BaseGameScneceChangeToBigWin";
        case ChangeBaseGameScript::GameScence::BigWinGameScenceChangeToBaseGame:
            return "BigWinGameScenceChangeToBaseGame";
    }
    // Reached when the stored integer matches no enumerator, which an enum with a fixed underlying
    // type allows.
    return "?";
}
}  // namespace

// A copy subscribes anew when it starts.
ChangeBaseGameScript::ChangeBaseGameScript(const ChangeBaseGameScript& other)
    : engine::Behaviour(other),
      m_ForceBlack(other.m_ForceBlack),
      m_BaseGameScence(other.m_BaseGameScence),
      m_BigWinScence(other.m_BigWinScence),
      m_eumGameScence(other.m_eumGameScence) {}

// Unsubscribes here too, so the cover does not keep a delegate bound to a destroyed object.
ChangeBaseGameScript::~ChangeBaseGameScript() { OnDestory(); }

// Keeps the delegate in a member because OnDestory needs the same one to remove it.
void ChangeBaseGameScript::Start() {
    fadeOver_ = engine::Delegate<void()>::Bind(this, &ChangeBaseGameScript::OnFadeOver);
    if (Common::CustomTweenColor* cover = m_ForceBlack.Get()) cover->m_FinishMethod.Add(fadeOver_);
}

// Can run more than once: the delegate is emptied at the end, so a second call finds nothing to
// remove.
void ChangeBaseGameScript::OnDestory() {
    if (Common::CustomTweenColor* cover = m_ForceBlack.Get(); cover && fadeOver_)
        cover->m_FinishMethod.Remove(fadeOver_);
    fadeOver_ = {};
}

void ChangeBaseGameScript::ChangeScence(GameScence r_eumGameScence) {
    PBDebug::LogError(std::string("WTF1") + SceneName(r_eumGameScence) + "WTF" + SceneName(m_eumGameScence));
    // A repeated request does nothing. With the default field value, a first request for
    // BigWinGameScenceChangeToBaseGame ends here unless the scene stored another value.
    if (r_eumGameScence == m_eumGameScence) return;
    m_eumGameScence = r_eumGameScence;
    StartCoroutine(PlayChangeScnce());
    m_bIsNeedChangeScence = true;
}

engine::Coroutine ChangeBaseGameScript::PlayChangeScnce() {
    PBDebug::Log("PlayChangeScnce");
    if (Common::CustomTweenColor* cover = m_ForceBlack.Get()) cover->Play(false);
    co_yield engine::WaitForSeconds(kCoverSeconds);
}

void ChangeBaseGameScript::OnFadeOver() {
    if (!m_bIsNeedChangeScence) return;
    PBDebug::Log("OnFadeOver");
    PBDebug::Log("aaaa");
    const bool bigWin = m_eumGameScence == GameScence::BaseGameScneceChangeToBigWin;
    // None leaves both pictures as they are. Without this test bigWin would be false and the base
    // picture would be shown. The reveal still runs, so the cover lifts either way.
    if (m_eumGameScence != GameScence::None) {
        ShowPicture(m_BigWinScence.Get(), bigWin);
        ShowPicture(m_BaseGameScence.Get(), !bigWin);
    }
    StartCoroutine(RevealScence());
}

engine::Coroutine ChangeBaseGameScript::RevealScence() {
    co_yield engine::WaitForSeconds(kCoverSeconds);
    // Lowered before the reverse play, so a finish event raised by that play cannot swap and
    // reveal again.
    m_bIsNeedChangeScence = false;
    if (Common::CustomTweenColor* cover = m_ForceBlack.Get()) cover->RevertPlay(false);
}

// Switches the renderer alone and leaves the object's active state untouched; an unset picture or
// one without a renderer is skipped.
void ChangeBaseGameScript::ShowPicture(engine::GameObject* picture, bool shown) {
    if (!picture) return;
    if (auto* renderer = picture->GetComponent<engine::Renderer>()) renderer->SetEnabled(shown);
}

}  // namespace Korvane::Bingo::Fennick
