/*
 * Steps a picture and its backlight through numbered sprites, one for each entry of a list of
 * pattern ids, and remembers which entries were won. Start sizes the won flags from that list,
 * TriggerPatter sets them by pattern id, Init clears them, and ChangeFlashPattern reads the flag
 * of the position it has stepped to. Sprites are told apart by name: a prefix and the position
 * counted from 1.
 */
#include "bingo/common/client/views/PatternFlashController.h"

#include "bingo/base/PBDebug.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <memory>

ENGINE_TYPE(Korvane::Bingo::Client::PatternFlashController, "Korvane.Bingo.Client.PatternFlashController") {
    using C = Korvane::Bingo::Client::PatternFlashController;
    type.Base<engine::Behaviour>()
        .Field("m_iPatternSprite", &C::m_iPatternSprite)
        .Field("m_clsBackLight", &C::m_clsBackLight)
        .Field("m_ary_iCorrespondPatternID", &C::m_ary_iCorrespondPatternID)
        .Method("Init", &C::Init)
        .Method("ChangeFlashPattern", &C::ChangeFlashPattern)
        .Method("TriggerPatter", &C::TriggerPatter)
        .Method("Test", &C::Test);
}

namespace Korvane::Bingo::Client {

namespace {
// The renderer shows a sprite of that name: its own copy, so a shared sprite is never renamed.
void ShowSpriteNamed(engine::SpriteRenderer* renderer, const std::string& name) {
    if (!renderer) return;
    const std::shared_ptr<engine::Sprite>& shown = renderer->sprite();
    // The name already shown needs no new copy.
    if (shown && shown->name == name) return;
    auto named = shown ? std::make_shared<engine::Sprite>(*shown) : std::make_shared<engine::Sprite>();
    named->name = name;
    renderer->SetSprite(named);
}
}  // namespace

void PatternFlashController::Start() {
    m_iTotalPattern = static_cast<int32_t>(m_ary_iCorrespondPatternID.size());
    // Until this has run there are no flags, so a trigger marks nothing.
    m_ary_bIsTriggerWin.assign(m_ary_iCorrespondPatternID.size(), false);
    m_clsSprite = GetComponentInChildren<engine::SpriteRenderer>();
    PBDebug::LogError("m_iTotalPattern " + std::to_string(m_iTotalPattern));
}

// Clears the won marks but keeps the position, so the cycle goes on from where it was. The
// backlight gets its plain form at once instead of at the next step.
void PatternFlashController::Init() {
    std::fill(m_ary_bIsTriggerWin.begin(), m_ary_bIsTriggerWin.end(), false);
    ShowSpriteNamed(m_clsBackLight.Get(), m_iPatternSprite + std::to_string(m_iPatternIdx + 1));
}

void PatternFlashController::ChangeFlashPattern() {
    // Without positions there is nothing to step through.
    if (m_iTotalPattern <= 0) return;
    // With three positions the index runs 0, 1, 2, 0. At index 1, if that pattern was won, the
    // default prefix gives the backlight "Pattern_01_2_Win" and the picture "Pattern_01_2".
    m_iPatternIdx = (m_iPatternIdx + 1) % m_iTotalPattern;
    const std::string name = m_iPatternSprite + std::to_string(m_iPatternIdx + 1);
    ShowSpriteNamed(m_clsBackLight.Get(), CurrentIsTriggered() ? name + "_Win" : name);
    ShowSpriteNamed(m_clsSprite.Get(), name);
}

void PatternFlashController::TriggerPatter(const std::vector<int32_t>& r_ary_PatternId) {
    // Marks add up over calls until Init. An id listed at several positions marks each of them,
    // and the backlight shows it when the cycle next steps there.
    for (size_t i = 0; i < m_ary_iCorrespondPatternID.size() && i < m_ary_bIsTriggerWin.size(); ++i)
        if (std::find(r_ary_PatternId.begin(), r_ary_PatternId.end(), m_ary_iCorrespondPatternID[i]) !=
            r_ary_PatternId.end())
            m_ary_bIsTriggerWin[i] = true;
}

void PatternFlashController::Test() {
    ShowSpriteNamed(m_clsBackLight.Get(), "Pattern_02_1");
    if (engine::SpriteRenderer* light = m_clsBackLight.Get()) PBDebug::LogError(light->gameObject()->name());
}

int32_t PatternFlashController::CurrentPatternID() const {
    if (m_iPatternIdx < 0 || static_cast<size_t>(m_iPatternIdx) >= m_ary_iCorrespondPatternID.size()) return -1;
    return m_ary_iCorrespondPatternID[static_cast<size_t>(m_iPatternIdx)];
}

bool PatternFlashController::CurrentIsTriggered() const {
    return m_iPatternIdx >= 0 && static_cast<size_t>(m_iPatternIdx) < m_ary_bIsTriggerWin.size() &&
           m_ary_bIsTriggerWin[static_cast<size_t>(m_iPatternIdx)];
}

}  // namespace Korvane::Bingo::Client
