/*
 * Counts the bonus win of a round up on a text. StartRolling adds each win to m_TargetMoney and
 * hands the tween the old and new totals; ShowValue writes the steps and RollFinished the total
 * itself. Init hides the object and ties up the scale tween and the lock action, so it belongs
 * before the first roll, and EndRolling goes back to zero and hides the object again.
 * BonusWinNumber separately copies a base win meter into its own text mesh.
 */
#include "bingo/common/client/views/BonusRollingWinOnRoundController.h"

#include "bingo/common/CustomTweenFloat.h"
#include "bingo/common/CustomTweenScale.h"
#include "bingo/common/PatternBingoModel.h"
#include "engine/anim/Animation.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/NetFormat.h"
#include "engine/ui/Text.h"

ENGINE_TYPE(Korvane::Bingo::Client::BonusRollingWinOnRoundController,
            "Korvane.Bingo.Client.BonusRollingWinOnRoundController") {
    using C = Korvane::Bingo::Client::BonusRollingWinOnRoundController;
    type.Base<engine::Behaviour>()
        .Field("m_Text", &C::m_Text)
        .Field("m_Tween", &C::m_Tween)
        .Field("m_TweenScale", &C::m_TweenScale);
}
ENGINE_TYPE(Korvane::Bingo::Client::BonusWinNumber, "Korvane.Bingo.Client.BonusWinNumber") {
    using C = Korvane::Bingo::Client::BonusWinNumber;
    type.Base<engine::Behaviour>().Field("baseWinNumber", &C::baseWinNumber).Method("ShowGameWin", &C::ShowGameWin);
}

namespace Korvane::Bingo::Client {

namespace {
std::string RollingCredits(int64_t value) {
    // The format gives an empty string for zero, so that digit is added by hand; 1234567 gives
    // 1,234,567.
    std::string text = engine::NetFormat::ToString(value, "#,#");
    if (text.empty()) text.push_back('0');
    return text;
}
}  // namespace

void BonusRollingWinOnRoundController::Init() {
    gameObject()->SetActive(false);
    if (m_TweenScale)
        m_TweenScale->m_FinishMethod.Add(engine::Delegate<void()>([scale = m_TweenScale] {
            if (scale) scale->transform()->SetLocalScale(engine::Vector3::one());
        }));
    OndeleteAction = engine::Delegate<void(bool)>([tween = m_Tween](bool isLock) {
        if (tween) tween->SetIsLock(isLock);
    });
    ResetData();
}

void BonusRollingWinOnRoundController::ResetData() {
    if (m_Text) m_Text->text.assign(1, '0');
    m_TargetMoney = 0;
}

void BonusRollingWinOnRoundController::StartRolling(int32_t targetValue, float time) {
    // With no current model the bet is 0, so the win adds nothing to the total.
    const int32_t bet = RIZori::PatternBingoModel::Current() ? RIZori::PatternBingoModel::Current()->iBet() : 0;
    const int32_t add = targetValue * bet;
    if (!gameObject()->activeSelf()) {
        gameObject()->SetActive(true);
        if (auto* anim = GetComponent<engine::Animation>()) anim->Play();
    }
    const float from = static_cast<float>(m_TargetMoney);
    const float to = static_cast<float>(m_TargetMoney + add);
    // The total moves on before the tween starts, since RollFinished reads it. With 300 so far, a
    // win of 20 at bet 5 rolls from 300 to 400, and a win arriving during that roll starts from
    // 400, not from the number on show.
    m_TargetMoney += add;
    if (m_Tween)
        m_Tween->TweenToTarget(from, to, time < 0 ? 0 : time,
                               engine::Delegate<void(float)>::Bind(this, &BonusRollingWinOnRoundController::ShowValue),
                               engine::Delegate<void()>::Bind(this, &BonusRollingWinOnRoundController::RollFinished));
    else
        RollFinished();
}

void BonusRollingWinOnRoundController::ShowValue(float value) {
    if (m_Text) m_Text->text = RollingCredits(static_cast<int64_t>(value));
}

void BonusRollingWinOnRoundController::RollFinished() {
    if (m_TweenScale) m_TweenScale->Play(false);
    // Written from the integer total, because the last float step may not hold it exactly.
    if (m_Text) m_Text->text = RollingCredits(m_TargetMoney);
}

std::string BonusRollingWinOnRoundController::Describe() const {
    if (!gameObject()->activeSelf() || !m_Text) return {};
    return m_Text->text;
}

void BonusRollingWinOnRoundController::EndRolling() {
    ResetData();
    gameObject()->SetActive(false);
}

void BonusWinNumber::ShowGameWin() {
    auto* own = GetComponent<engine::TextMesh>();
    if (!own) return;
    // The linked mesh comes first; only without it is the meter looked up by path, and read as a
    // TextMesh or else as a Text.
    if (baseWinNumber) {
        own->text = baseWinNumber->text;
        return;
    }
    engine::GameObject* meter = engine::GameObject::Find(kBaseWinPath);
    if (!meter) return;
    if (auto* mesh = meter->GetComponent<engine::TextMesh>())
        own->text = mesh->text;
    else if (auto* text = meter->GetComponent<engine::Text>())
        own->text = text->text();
}

}  // namespace Korvane::Bingo::Client
