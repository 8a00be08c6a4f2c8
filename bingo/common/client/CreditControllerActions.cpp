// The credit controller's denomination requests, round-start moves, mask screen and dialogs.
#include "bingo/base/BingoNotice.h"
#include "bingo/base/PBDebug.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/base/PBUtil.h"
#include "bingo/common/PatternBingoModel.h"
#include "bingo/common/client/CreditController.h"
#include "engine/anim/Animation.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/NetFormat.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace Korvane::Bingo::Client {

using engine::Any;
using RIZori::PatternBingoModel;

namespace {
// Without a current model, or where its settings report no button lights, this does nothing, so
// the dialog methods call it without a check of their own.
void Lights(int32_t mask, bool on) {
    if (PatternBingoModel* m = PatternBingoModel::Current(); m && m->cSettings().bHasIOButton())
        m->IO_ButtonLedSet(mask, on);
}
// The payload is unboxed first, so observers get a plain bool or string. A box of another type
// matches neither branch and nothing is posted; a new payload type needs its own branch here.
void Post(const void* sender, int32_t code, const Any& data) {
    if (const bool* flag = data.TryAs<bool>())
        PBNotificationCenter::Instance().PostNotification(sender, code, *flag);
    else if (const std::string* text = data.TryAs<std::string>())
        PBNotificationCenter::Instance().PostNotification(sender, code, *text);
}
// Boxed once: a message argument is copied into its box, and these go out every round.
const Any kRoundButtons(std::vector<std::string>{"Button_Play", "Button_AutoPlay", "Button_Stop"});
const Any kOfferButtons(std::vector<std::string>{"Button_Play", "Button_Info/Info"});
const Any kOfferButtonsWithChangeNumber(std::vector<std::string>{"Button_ChangeNumber", "Button_Play",
                                                                 "Button_Info/Info"});
const Any kInfoButton(std::vector<std::string>{"Button_Info/Info"});
}  // namespace

// The panel is looked up on each call. Where the child is absent the message is dropped, and a
// panel with no handler for it is no error.
void CreditController::SendToBoardUnder(std::string_view message, const Any& buttons) {
    if (engine::Transform* under = transform()->Find("UI_BoardUnder"))
        under->gameObject()->SendMessage(message, buttons, engine::SendMessageOptions::DontRequireReceiver);
}

// Questions dim this list and their answers light it again, so the rule has to hold still in
// between: switched off while a question is open, the answer would no longer name
// Button_ChangeNumber and it would stay dimmed. The reference is to a constant of this file, so it
// stays valid.
const Any& CreditController::OfferButtons() const {
    return rules.offerDialogsTakeChangeNumber ? kOfferButtonsWithChangeNumber : kOfferButtons;
}

void CreditController::SendToParent(std::string_view message, const Any& value) {
    if (engine::Transform* parent = transform()->parent())
        parent->gameObject()->SendMessage(message, value, engine::SendMessageOptions::DontRequireReceiver);
}

// The mask is a plain on/off switch, not a count: one call with false takes it down however many
// callers raised it.
void CreditController::SetMaskScreen(bool on) {
    // A mask set by the scene is kept; otherwise the child found by name is stored for later
    // calls. Until then MaskScreenOn answers false.
    if (!m_bcMaskScreen)
        if (engine::Transform* mask = transform()->Find("MaskScreenCollider")) m_bcMaskScreen = mask->gameObject();
    if (engine::GameObject* mask = m_bcMaskScreen.Get()) mask->SetActive(on);
}

bool CreditController::MaskScreenOn() const { return m_bcMaskScreen && m_bcMaskScreen->activeSelf(); }

// ---- denomination ----

// The request names the denomination chosen, from the title's own set: the meters' factor is 1 for
// every choice, and a request for it would name no denomination of a set of 10 to 1000, so nothing
// would answer it and play would stay blocked behind the pending change.
void CreditController::RequestDenom() {
    PBDebug::Log("CreditControll GetDenom:" + std::to_string(GetDenom()));
    PatternBingoModel* m = PatternBingoModel::Current();
    // TakeDenomIndex accepts 0 to 6, but a title's set can be shorter: with four entries, index 5
    // passes there and ends here with no request.
    if (!m || m_iDenomId < 0 || static_cast<size_t>(m_iDenomId) >= m->DenomSet().size()) return;
    const float chosen = m->DenomSet()[static_cast<size_t>(m_iDenomId)];
    // Choosing the denomination already in play raises no pending change.
    if (chosen == m->fCurrentDenom()) return;
    // The flag goes up before the post, so an observer that runs inside it already reads the
    // change as pending.
    sendChangeDenom_ = true;
    PBNotificationCenter::Instance().PostNotification(this, BingoNotice::ChangeDenom, chosen);
}

void CreditController::SetDenom(int32_t denomId) {
    PBDebug::LogError("CreditController SetDenom:" + std::to_string(denomId));
    if (!TakeDenomIndex(denomId)) return;
    BuyIn(0);
    RequestDenom();
}

// A value that is no denomination asks for nothing.
void CreditController::SetDenomForDenomValue(float r_fDenomValue) {
    // The value is turned into a preset index first and then takes the same path as SetDenom.
    if (!TakeDenomIndex(RIZori::PBUtil::ConvertDenomToDenomIdx(r_fDenomValue))) return;
    BuyIn(0);
    RequestDenom();
}

// ---- round start and dealing ----

void CreditController::RoundStart() {
    // FinishDrawBall undoes both steps with the same button list, so the two have to change
    // together.
    SetMaskScreen(true);
    SendToBoardUnder("BringButtonUp", kRoundButtons);
    if (LoanBackground)
        if (auto* animation = LoanBackground->GetComponent<engine::Animation>()) animation->Play("Idle");
}

void CreditController::FinishDrawBall() {
    SetMaskScreen(false);
    SendToBoardUnder("BringButtonDown", kRoundButtons);
}

// The delayed call is found by name and reaches the overload without arguments; renaming that one
// means changing this string too.
void CreditController::PlayInsertBillSound(float fDelay) { Invoke("PlayInsertBillSound", fDelay); }

// ---- dialogs ----

void CreditController::UseWinning(uint32_t amount) {
    Lights(44, false);
    SendToBoardUnder("DimButton", OfferButtons());
    // A win still being counted jumps to its full amount, so the question is asked over the final
    // figure. The credit and the state are left as they are here.
    if (m_CreditState == CreditState::Win) {
        _win = _winTarget;
        // Either rule is enough for the rounded form. With a win of 123,456,789 the label then
        // reads 123,456,800, while _win keeps every digit.
        const bool single = rules.countInSinglePrecision || rules.finishShowsWinInSinglePrecision;
        if (engine::Text* label = win.Get())
            label->SetText(single ? engine::NetFormat::ToString(static_cast<float>(_win), "#,##0")
                                  : engine::NetFormat::ToString(_win, "#,##0"));
    }
    m_uiUseWinningAmount = amount;
    if (useWinnings)
        useWinnings->SendMessage("UseWinning", Any(amount), engine::SendMessageOptions::DontRequireReceiver);
    SetMaskScreen(true);
}

// Yes sends the dialog no Close, unlike No; it lights the buttons, posts true and takes the mask
// off.
void CreditController::UseWinningYes() {
    Lights(44, true);
    SendToBoardUnder("UnDimButton", OfferButtons());
    Post(this, BingoNotice::UseWinnings, Any(true));
    SetMaskScreen(false);
}

// Closes the dialog only: the mask, the dimmed buttons and the lights stay as UseWinning left
// them, and no answer is posted.
void CreditController::CloseLoanDialog() {
    if (useWinnings) useWinnings->SendMessage("Close", engine::SendMessageOptions::DontRequireReceiver);
}

// Besides posting false, No closes the dialog and tells the parent, which Yes does not.
void CreditController::UseWinningNo() {
    Lights(44, true);
    SendToBoardUnder("UnDimButton", OfferButtons());
    if (useWinnings) useWinnings->SendMessage("Close", engine::SendMessageOptions::DontRequireReceiver);
    Post(this, BingoNotice::UseWinnings, Any(false));
    if (engine::Transform* parent = transform()->parent())
        parent->gameObject()->SendMessage("UseWinningNo", engine::SendMessageOptions::DontRequireReceiver);
    SetMaskScreen(false);
}

void CreditController::ShowRechargeDialog() {
    if (RechargeDialog)
        RechargeDialog->SendMessage("ShowRechargeDialog", engine::SendMessageOptions::DontRequireReceiver);
    SetMaskScreen(true);
}

// The answer goes to the parent by message rather than as a notification; the mask raised by
// ShowRechargeDialog comes off either way.
void CreditController::RechargeOK() {
    if (engine::Transform* parent = transform()->parent())
        parent->gameObject()->SendMessage("RechargeOK", engine::SendMessageOptions::DontRequireReceiver);
    SetMaskScreen(false);
}

void CreditController::ShowNonBestNumberDialog(const std::vector<std::string>& data) {
    // Fewer than two entries make no question, and returning before the mask goes up keeps the
    // screen usable.
    if (data.size() < 2) return;
    if (engine::Transform* dialog = transform()->Find("Dialog/NonBestNumberDialog"))
        dialog->gameObject()->SendMessage("UsingDialog", Any(data), engine::SendMessageOptions::DontRequireReceiver);
    SetMaskScreen(true);
}

// The lights and the information button come back before the answer is checked, so a short answer
// also leaves the panel usable; it loses only the notification.
void CreditController::ChooseNonBestNumberYes(const std::vector<int32_t>& cardAndNumber) {
    Lights(8, true);
    SendToBoardUnder("UnDimButton", kInfoButton);
    if (cardAndNumber.size() < 2) {
        PBDebug::LogError("ChooseNonBestNumberYes without card and number");
        SetMaskScreen(false);
        return;
    }
    PBDebug::Log("Recv ChooseNonBestNumberYes CardID:" + std::to_string(cardAndNumber[0]) +
                 ", Number:" + std::to_string(cardAndNumber[1]));
    // Card and number travel as one string joined by an underscore: {3, 42} is posted as "3_42".
    Post(this, BingoNotice::SetWildBall,
         Any(std::to_string(cardAndNumber[0]) + "_" + std::to_string(cardAndNumber[1])));
    SetMaskScreen(false);
}

// Declining posts no SetWildBall; it only restores the button and its light and takes the mask
// off.
void CreditController::ChooseNonBestNumberNo() {
    Lights(8, true);
    SendToBoardUnder("UnDimButton", kInfoButton);
    PBDebug::Log("Recv ChooseNonBestNumberNo");
    SetMaskScreen(false);
}

// The parent raises the ball tray's blocker while the question is open, so neither a tap on a ball
// nor auto play acts behind it. The question dims the buttons its answers light again.
void CreditController::ShowFreeBallCancelDialog() {
    SendToBoardUnder("DimButton", OfferButtons());
    SendToParent("FreeBallCancelDialog", Any(true));
    if (engine::Transform* dialog = transform()->Find("Dialog/FreeBallCancelDialog"))
        dialog->gameObject()->SendMessage("UsingDialog", engine::SendMessageOptions::DontRequireReceiver);
    SetMaskScreen(true);
}

// Undoes the three steps of ShowFreeBallCancelDialog and posts nothing, so the offer stands as it
// was.
void CreditController::FreeBallCancelNo() {
    PBDebug::LogError("FreeBallCancelNo");
    SetMaskScreen(false);
    SendToParent("FreeBallCancelDialog", Any(false));
    SendToBoardUnder("UnDimButton", OfferButtons());
}

// The blocker is lowered and the buttons are lit before Spin, which acts on the answer as a Play
// press. The mask comes off last, so the screen ends up open whatever Spin did to it.
void CreditController::FreeBallCancelYes() {
    SendToParent("FreeBallCancelDialog", Any(false));
    SendToBoardUnder("UnDimButton", OfferButtons());
    Spin();
    SetMaskScreen(false);
}

}  // namespace Korvane::Bingo::Client
