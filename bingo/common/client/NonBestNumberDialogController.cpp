/*
 * Runs a yes-or-no question about one ball number on one card, with the behaviour's enabled flag
 * as the open state. UsingDialog takes the pair as texts, stores it, enables the component and
 * draws the ball through the virtual ChangeBallSpriteByNumber. OnEnable and OnDisable follow the
 * flag and show or hide the renderer and the children. ButtonClicked sends the answer to
 * MessageReceiver and disables the component again. The Mk2 variant keeps this flow and changes
 * only how the ball is drawn.
 */
#include "bingo/common/client/NonBestNumberDialogController.h"

#include "bingo/base/PBDebug.h"
#include "bingo/common/client/views/BallSprites.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/NetFormat.h"
#include "engine/ui/Text.h"

#include <charconv>

namespace Korvane::Bingo::Client {

ENGINE_TYPE(NonBestNumberDialogController, "Korvane.Bingo.Client.NonBestNumberDialogController") {
    type.Base<engine::Behaviour>()
        .Field("MessageReceiver", &NonBestNumberDialogController::MessageReceiver)
        .Method("UsingDialog", &NonBestNumberDialogController::UsingDialog)
        .Method("ButtonClicked", &NonBestNumberDialogController::ButtonClicked);
}
ENGINE_TYPE(NonBestNumberDialogControllerMk2, "Korvane.Bingo.Client.NonBestNumberDialogControllerMk2") {
    type.Base<NonBestNumberDialogController>();
}

namespace {
// Accepts a text only when the whole of it is one decimal int32: "12" gives 12, while "", "12a", "
// 12", "+12" and a value beyond the int32 range give nullopt.
std::optional<int32_t> ParseInt(const std::string& text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}
}  // namespace

void NonBestNumberDialogController::Start() {
    if (engine::Transform* ball = transform()->Find("ChooseNumber"))
        ballSpr_ = ball->gameObject()->GetComponent<engine::SpriteRenderer>();
    // Start leaves the dialog closed; UsingDialog is what enables it.
    SetEnabled(false);
}

void NonBestNumberDialogController::ShowBallSprite(const std::string& name) {
    ballSprite_ = name;
    if (engine::SpriteRenderer* sprite = ballSpr_.Get()) sprite->SetSprite(BallSprites::Named(name));
}

void NonBestNumberDialogController::OnEnable() { ShowChildren(true); }

void NonBestNumberDialogController::OnDisable() {
    // Clears the two current fields but not m_ary_iCurrentData, from which ButtonClicked builds
    // its answer.
    m_iCurrentShowNumber = 0;
    m_iCurrentCardID = 0;
    ShowChildren(false);
}

void NonBestNumberDialogController::ShowChildren(bool show) {
    if (auto* renderer = GetComponent<engine::Renderer>()) renderer->SetEnabled(show);
    for (int32_t i = 0; i < transform()->childCount(); ++i) transform()->GetChild(i)->gameObject()->SetActive(show);
}

void NonBestNumberDialogController::UsingDialog(const std::vector<std::string>& ary_strData) {
    if (ary_strData.size() < 2) return;
    const auto card = ParseInt(ary_strData[0]);
    const auto number = ParseInt(ary_strData[1]);
    // A malformed entry would otherwise offer a choice nobody made.
    if (!card || !number) return;
    m_iCurrentCardID = m_ary_iCurrentData[0] = *card;
    m_iCurrentShowNumber = m_ary_iCurrentData[1] = *number;
    // Enabling comes before the drawing, so the children are already active when the ball's image
    // changes.
    SetEnabled(true);
    ChangeBallSpriteByNumber(*number);
}

void NonBestNumberDialogController::ChangeBallSpriteByNumber(int32_t iBallNumber) {
    // "D2" pads to two digits, so 7 asks for the image "07" and 42 for "42".
    ShowBallSprite(engine::NetFormat::ToString(iBallNumber, "D2"));
}

void NonBestNumberDialogController::ButtonClicked(ButtonMessage message) {
    // The children get this for either answer, and while they are still active, since the
    // SetEnabled(false) at the end deactivates them.
    for (int32_t i = 0; i < transform()->childCount(); ++i)
        transform()->GetChild(i)->gameObject()->SendMessage("OnMouseUp",
                                                            engine::SendMessageOptions::DontRequireReceiver);
    if (engine::GameObject* receiver = MessageReceiver.Get()) {
        if (message == ButtonMessage::No) {
            receiver->SendMessage("ChooseNonBestNumberNo", engine::SendMessageOptions::DontRequireReceiver);
        } else if (message == ButtonMessage::Yes) {
            // The payload is a new vector in the order card id, number: after UsingDialog({"3",
            // "42"}) it holds {3, 42}.
            receiver->SendMessage(
                "ChooseNonBestNumberYes",
                engine::Any(std::vector<int32_t>(m_ary_iCurrentData.begin(), m_ary_iCurrentData.end())),
                engine::SendMessageOptions::DontRequireReceiver);
        }
    }
    // Closes for every message, so a value other than No or Yes ends the question without an
    // answer.
    SetEnabled(false);
}

void NonBestNumberDialogControllerMk2::Start() {
    NonBestNumberDialogController::Start();
    engine::Transform* label = transform()->Find("BallNumber");
    m_tmBallNumber = label ? label->gameObject()->GetComponent<engine::Text>() : nullptr;
    // Without the label the dialog still works: the ball image changes and only the written number
    // is left out.
    if (!m_tmBallNumber) PBDebug::LogError("NonBestNumberDialogMk2 can't finde the ball nubmer text mesh");
}

// The ball view's column face, so the question shows the ball as the tray does.
std::string NonBestNumberDialogControllerMk2::GetBallColumnSpriteNameByNumber(int32_t n) {
    return BallSprites::ColumnSpriteName(n);
}

void NonBestNumberDialogControllerMk2::ChangeBallSpriteByNumber(int32_t iBallNumber) {
    ShowBallSprite(GetBallColumnSpriteNameByNumber(iBallNumber));
    if (m_tmBallNumber) m_tmBallNumber->SetText(std::to_string(iBallNumber));
}

}  // namespace Korvane::Bingo::Client
