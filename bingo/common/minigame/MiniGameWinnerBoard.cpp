/*
 * Presents the win in stages on top of a common resting state. Reset hides the amount, rewinds the
 * colour tweens and writes the default money; it also runs from Awake. PlayAllTarget fades the
 * overall target in, then PlayWinnerBoard fades it back while the board and amount appear.
 * PlayRolling is separate and only changes the text, so the amount is seen only once
 * PlayWinnerBoard has scaled it up.
 */
#include "bingo/common/minigame/MiniGameWinnerBoard.h"

#include "bingo/base/PBDebug.h"
#include "bingo/common/CustomTweenFloat.h"
#include "bingo/common/CustomTweenScale.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/NetFormat.h"

#include <cmath>

using namespace engine;

ENGINE_TYPE(Korvane::Bingo::Common::MiniGameWinnerBoard, "Korvane.Bingo.Common.MiniGameWinnerBoard") {
    using C = Korvane::Bingo::Common::MiniGameWinnerBoard;
    type.Base<Behaviour>()
        .Field("m_AllTarget", &C::m_AllTarget)
        .Field("m_ShowWinnerBoard", &C::m_ShowWinnerBoard)
        .Field("m_WinnerParticle", &C::m_WinnerParticle)
        .Field("m_WinnderMoneyText", &C::m_WinnderMoneyText)
        .Field("m_DefaultMoney", &C::m_DefaultMoney);
}

namespace Korvane::Bingo::Common {

// Zero is handled apart because the format gives no digits for it; 1234567 reads 1,234,567.
std::string MiniGameWinnerBoard::MoneyText(int64_t money) {
    return money == 0 ? "0" : NetFormat::ToString(money, "#,#");
}

void MiniGameWinnerBoard::Awake() {
    // Missing references are only logged. The board carries on, as the methods here check each
    // reference before using it.
    if (!m_WinnderMoneyText || !m_AllTarget || m_ShowWinnerBoard.empty()) PBDebug::Log("Class Not Setting");
    Reset();
}

// Rewinds before disabling, so the next Play starts from the beginning and nothing runs until
// then.
void MiniGameWinnerBoard::SnapToStart(CustomTweenColor* tween) {
    if (!tween) return;
    tween->ResetTime();
    tween->SetEnabled(false);
}

void MiniGameWinnerBoard::Reset() {
    if (TextMesh* label = m_WinnderMoneyText.Get()) label->transform()->SetLocalScale(Vector3::zero());
    SnapToStart(m_AllTarget.Get());
    for (const auto& tween : m_ShowWinnerBoard) SnapToStart(tween.Get());
    if (ParticleSystem* particles = m_WinnerParticle.Get()) particles->gameObject()->SetActive(false);
    SetWinnerModey(m_DefaultMoney);
}

void MiniGameWinnerBoard::PlayAllTarget() {
    if (CustomTweenColor* tween = m_AllTarget.Get()) tween->Play(false);
}

// The reverse run assumes PlayAllTarget came first; both work on the same tween.
void MiniGameWinnerBoard::PlayWinnerBoard() {
    if (CustomTweenColor* tween = m_AllTarget.Get()) tween->RevertPlay(false);
    for (const auto& tween : m_ShowWinnerBoard)
        if (CustomTweenColor* t = tween.Get()) t->Play(false);
    if (TextMesh* label = m_WinnderMoneyText.Get())
        if (CustomTweenScale* scale = label->GetComponent<CustomTweenScale>()) scale->Play(false);
}

void MiniGameWinnerBoard::SetWinnerModey(int32_t money) {
    if (TextMesh* label = m_WinnderMoneyText.Get()) label->text = MoneyText(money);
}

// Counts from m_DefaultMoney, so with the default of 1000 a win of 500 rolls downwards.
void MiniGameWinnerBoard::PlayRolling(int32_t money, float rollingTime) {
    // The callbacks capture this Ref and not the board, so the roll does not depend on the board
    // still existing; a destroyed label is skipped.
    Ref<TextMesh> label = m_WinnderMoneyText;
    // Each step grouped as it stands, so a step at 0 reads nothing; rounded in 64 bits (a half to
    // the even whole) and ending on the amount itself, so any 32-bit amount rolls to its value.
    CustomTweenFloat::CreateTweenFloat(
        static_cast<float>(m_DefaultMoney), static_cast<float>(money), rollingTime,
        [label](float value) {
            if (TextMesh* text = label.Get())
                text->text = NetFormat::ToString(std::llrint(static_cast<double>(value)), "#,#");
        },
        [label, money] {
            // The float steps cannot end exactly on every amount: 16777217 becomes 16777216 as a
            // float. Writing the integer last corrects that.
            if (TextMesh* text = label.Get()) text->text = NetFormat::ToString(int64_t{money}, "#,#");
        });
}

}  // namespace Korvane::Bingo::Common
