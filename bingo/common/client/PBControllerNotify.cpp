// The controller's own part of each notification, before the current state gets it.
#include "bingo/base/BingoNotice.h"
#include "bingo/base/PBBaseDefine.h"
#include "bingo/base/PBDebug.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/base/ProtocolFields.h"
#include "bingo/common/PatternBingoModel.h"
#include "bingo/common/client/IdleState.h"
#include "bingo/common/client/PBController.h"
#include "bingo/common/client/views/BallEnterData.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Collider.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Log.h"

#include <algorithm>
#include <charconv>

namespace Korvane::Bingo::Client {

using engine::Any;
using engine::GameObject;
using RIZori::PatternBingoModel;
using GS = GameState;

namespace {

// Needs a current model, since the pointer is dereferenced directly. The handlers below go through
// this, so a notice must come while a model exists.
PatternBingoModel& Model() { return *PatternBingoModel::Current(); }

// The whole text has to be a number in range: "-12" gives -12, while "", "12a", "+5" and a value
// too large for 32 bits give nullopt, because from_chars reports an error or stops before the end.
std::optional<int32_t> ParseInt(std::string_view text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The int a notice carries, boxed as an int or written as text.
std::optional<int32_t> IntOf(const Notification& n) {
    // The boxed int is tried first, then text. A notice with other data, or with text that is not
    // a number, gives nullopt, and each caller picks its own fallback with value_or or skips the
    // notice.
    if (const int32_t* value = n.m_data.TryAs<int32_t>()) return *value;
    if (const std::string* text = n.m_data.TryAs<std::string>()) return ParseInt(*text);
    return std::nullopt;
}

// One row of the default error table. A null title marks a code that ends the game without a board
// message, in which case content is not read.
struct LockText {
    int32_t code;
    const char* title;
    const char* content;
};
// A named null for the title column, so that a row that ends the game can be told from one that
// locks the machine; ErrorCode tests for it.
constexpr const char* kDisconnect = nullptr;
// Error codes of 20000 that lock the machine with a board message, or end the game (no title).
constexpr LockText kErrorCodes[] = {
    {-50009, "Machine Lock", "TP System Error"},
    {-50008, "Machine Lock", "TP Door Open"},
    {-50007, "Machine Lock", "TP Print Time Out"},
    {-50006, "Machine Lock", "TP Com Error"},
    {-50005, kDisconnect, ""},
    {-50004, "Machine Lock", "TP Paper Wrong"},
    {-50003, "Machine Lock", "TP Head Open"},
    {-50002, "Machine Lock", "TP Paper Jam"},
    {-50001, "Machine Lock", "Tp Cutter Error"},
    {-50000, "Machine Lock", "TP Paper Out"},
    {-60007, "Machine Lock", "BV System Error"},
    {-60006, "Machine Lock", "Bill Jam"},
    {-60005, kDisconnect, ""},
    {-60004, "Machine Lock", "BV Stacker Full"},
    {-60003, "Machine Lock", "BV Stacker Opened"},
    {-60002, "Machine Lock", "BV No Device"},
    {-60001, "Machine Lock", "BV Com Error"},
    {-60000, "Machine Lock", "BV No Stacker"},
    {-10007, "System Lock", "Code:1001"},
    {-10006, "Machine Lock", "Belly Door Open"},
    {-10005, "TK server offline", "Please Call Attendant"},
    {-10004, "Machine Lock", "Stacker Door Open"},
    {-10003, "Machine Lock", "Main Door Open"},
    {-10002, kDisconnect, ""},
    {REDazedurBaseManager::kMessageDisconnect, kDisconnect, ""},
};

}  // namespace

// Built on the first call and kept for the life of the program, so the reference stays valid. A
// code such as CardsChanged has no case in the four handlers that OnNotify runs, so for it the
// controller does nothing of its own and just hands the notice to the current state. A new case in
// one of those handlers also needs its code in this list.
const std::vector<int32_t>& PBController::NotificationCodes() {
    static const std::vector<int32_t> codes{BingoNotice::BallsReady,
                                            BingoNotice::CardsChanged,
                                            BingoNotice::ExtraBallDrawn,
                                            BingoNotice::BetChanged,
                                            BingoNotice::CardsInPlayChanged,
                                            BingoNotice::NormalBallsShown,
                                            BingoNotice::ErrorCode,
                                            BingoNotice::LoanOffer,
                                            BingoNotice::WildBallOffered,
                                            BingoNotice::WildBallSet,
                                            BingoNotice::NonBestNumber,
                                            BingoNotice::UI_Settlement,
                                            BingoNotice::Reserved20015,
                                            BingoNotice::UI_GP_Init_Finish,
                                            BingoNotice::CreditChanged,
                                            BingoNotice::TakeWinDone,
                                            BingoNotice::DenomChanged,
                                            BingoNotice::UI_Lock,
                                            BingoNotice::UI_UNLOCK,
                                            BingoNotice::LockNotice,
                                            BingoNotice::UnlockNotice,
                                            BingoNotice::TicketPrinted,
                                            BingoNotice::ShiftChange,
                                            BingoNotice::SystemReboot,
                                            BingoNotice::SystemShutDown,
                                            BingoNotice::LoanOfferWithdrawn,
                                            BingoNotice::Warning,
                                            BingoNotice::WarningEnd,
                                            BingoNotice::HelpOpened,
                                            BingoNotice::HelpClosed,
                                            BingoNotice::UI_ServerEventMessage,
                                            BingoNotice::ClearCards,
                                            BingoNotice::RoundEnded,
                                            BingoNotice::Reserved20027,
                                            BingoNotice::UI_GameStart,
                                            BingoNotice::Disconnect,
                                            BingoNotice::ServerMessage,
                                            BingoNotice::TicketOutAccepted,
                                            BingoNotice::ButtonLampsOn,
                                            BingoNotice::JackpotGameAnnounced,
                                            BingoNotice::JackpotBallDealt,
                                            BingoNotice::JackpotGameEnded,
                                            BingoNotice::GageTableInfo,
                                            BingoNotice::MiniGameStart,
                                            BingoNotice::StopAccumulationGageTable,
                                            BingoNotice::UI_ZorbaneSoundScript,
                                            BingoNotice::BlackoutJackpotWon,
                                            BingoNotice::EndBonusGame,
                                            BingoNotice::BonusGameFinished,
                                            BingoNotice::AccumulatedWonChanged,
                                            BingoNotice::BonusRecoverAnswer,
                                            BingoNotice::BingoSurroundSound,
                                            BingoNotice::JackpotCreditAdded,
                                            BingoNotice::InPromotion,
                                            BingoNotice::PromotionState,
                                            BingoNotice::DoorOpenText,
                                            BingoNotice::DoorCloseText,
                                            BingoNotice::BlackoutJackpotPlayed,
                                            BingoNotice::CheckHitJackpot,
                                            BingoNotice::HallJackpotHit,
                                            BingoNotice::RetryDealing};
    return codes;
}

// Without a gui the message is dropped silently, and DontRequireReceiver means that a root with no
// handler for it is no error. Callers can therefore send without checking first.
void PBController::SendToGuiRoot(std::string_view message, const Any& value) {
    if (gui) gui->SendMessage(message, value, engine::SendMessageOptions::DontRequireReceiver);
}

// The path is looked up from the gui's transform, and a title whose layout lacks that child simply
// ignores the message. A mistyped path is just as silent, so check paths against the layout.
void PBController::SendToGui(std::string_view path, std::string_view message, const Any& value) {
    if (!gui) return;
    if (engine::Transform* child = gui->transform()->Find(path))
        child->gameObject()->SendMessage(message, value, engine::SendMessageOptions::DontRequireReceiver);
}

// This works as if the player had pressed the info button, and it leaves m_bIsOpenHelp as it is.
// The flag falls in HelpClosed(bool&), when the HelpClosed notice arrives.
void PBController::CloseHelp() {
    // The help pop-up is open while the bus's help notice said so.
    if (m_bIsOpenHelp) SendToGui("UI_BoardUnder/Button_Info/Info", "Click");
}

// Writes the whole lamp option to the hardware at once, and does nothing on a machine without IO
// buttons.
void PBController::LampsOff() {
    if (Model().cSettings().bHasIOButton()) Model().IO_ButtonLedSet(m_iAllButtonLightOption, false);
}

// Unlike LampsOff this goes through the current state, because which buttons should be lit depends
// on it. It does not test bHasIOButton itself.
void PBController::LampsOn() {
    if (GameStateBase* state = StateOf(CurrentState())) state->SwitchButtonLight(true);
}

// The black scene can open only while a mini game has been announced: with m_IsStartMiniGame
// false, even open = true passes false to the board. Lock paths can thus call this with true
// without knowing whether a mini game is near.
void PBController::ChangeBlackMiniGameScene(bool open) {
    if (m_cMessageBoardController) m_cMessageBoardController->ControlMiniGameBlackScene(m_IsStartMiniGame && open);
}

// The result answers whether the end of the game is already taken care of, and is meant for
// EndGameAfter. A timed message returns false, an untimed one returns what ShowEndsGame says, and
// a missing board returns true because ConnectError has been called right here.
bool PBController::BoardMessage(const std::string& title, const std::string& content, float seconds) {
    if (!m_cMessageBoardController) {
        // Without a board the lobby still learns that the game has ended.
        ConnectError();
        // True keeps EndGameAfter from calling ConnectError a second time.
        return true;
    }
    // A positive time shows the message for that long; zero or less takes the untimed path below.
    if (seconds > 0) {
        m_cMessageBoardController->ShowFor(title, content, seconds);
        return false;
    }
    m_cMessageBoardController->Show(title, content);
    return m_cMessageBoardController->ShowEndsGame();
}

// Applies only to titles whose flow sets locksHideIdleTip. A lock hides the tip in whatever state
// the game is in, but an unlock brings it back only in Idle, so that it does not appear over a
// running round.
void PBController::MachineLockControllerPressToPlay(bool r_bIsLock) {
    if (!Model().TitleLockFlow().locksHideIdleTip) return;
    if (r_bIsLock)
        SendToGuiRoot("SwitchShowTipPressToPlay", Any(false));
    else if (CurrentState() == GS::Idle)
        SendToGuiRoot("SwitchShowTipPressToPlay", Any(true));
}

// Takes the result of BoardMessage or LockOnBoard, so that ConnectError is called here only if the
// message path has not dealt with it.
void PBController::EndGameAfter(bool lobbyTold) {
    if (!lobbyTold) ConnectError();
}

// Copies the model's figures into the record without sending them: callers follow with SendRecord,
// and may overwrite fields in between, as Unlock does. uiCardWin is not touched, so it keeps its
// last value.
void PBController::RefreshRecord() {
    PatternBingoModel& m = Model();
    m_dic_CreditInfo.Set(ProtocolFields::uiCredit, Any(m.TotalCredit()));
    // The bet shown is the total over the cards in play: a bet of 5 on 4 cards gives 20.
    m_dic_CreditInfo.Set(ProtocolFields::uiBet, Any(m.iBet() * m.iCardCount()));
    m_dic_CreditInfo.Set(ProtocolFields::uiWin, Any(int32_t{0}));
    m_dic_CreditInfo.Set(ProtocolFields::uiPossible, Any(m.iAllPossible()));
    m_dic_CreditInfo.Set(ProtocolFields::uiLoan, Any(m.iLoan()));
    m_dic_CreditInfo.Set(ProtocolFields::uiMoney, Any(m.Money()));
}

// The record boxes its figures in different integer types; uiCardWin, for one, is set as uint32_t
// on ClearCards and as int32_t on BallsReady. Each type is therefore tried in turn and widened. A
// missing key or another type reads as 0.
int64_t PBController::CreditValue(uint8_t key) const {
    const Any* value = m_dic_CreditInfo.Find(key);
    if (!value) return 0;
    if (const auto* u = value->TryAs<uint32_t>()) return *u;
    if (const auto* i = value->TryAs<int32_t>()) return *i;
    if (const auto* l = value->TryAs<int64_t>()) return *l;
    if (const auto* ul = value->TryAs<uint64_t>()) return static_cast<int64_t>(*ul);
    return 0;
}

// Called when money arrives on a machine whose record still showed none. It clears the cards, puts
// the idle state on stand-by if there is one, then presses the denomination button for the player
// and plays the bill sound.
void PBController::AutoOpenDenom() {
    PBNotificationCenter::Instance().PostNotification(this, BingoNotice::ClearCards);
    if (IdleState* idle = Idle()) idle->AllStandBy();
    SendToGui("UI_BoardUnder/Button_Denom/Denom", "Click");
    PlayInsertBillSound();
}

void PBController::OnNotify(const Notification& notify) {
    // Each part answers false for a notice that must not reach the state.
    if (!OnLockNotice(notify) || !OnPanelNotice(notify)) return;
    // These two run after both filters have passed. The state comes last, so it sees the locks,
    // flags and record as the controller has just set them; CurrentState is read at that point,
    // not at the start.
    OnRoundNotice(notify);
    OnMiniGameNotice(notify);
    if (GameStateBase* state = StateOf(CurrentState())) state->OnNotify(notify);
}

// Locks, errors, shift changes and board messages.
bool PBController::OnLockNotice(const Notification& notify) {
    const int32_t code = notify.m_iMsgCode;
    switch (code) {
        case BingoNotice::UI_Lock: Lock(notify); break;
        case BingoNotice::UI_UNLOCK: Unlock(notify); break;
        case BingoNotice::UI_ServerEventMessage: {
            PBDebug::Log("UI_ServerEventMessage");
            // The notice carries an index into the title's error texts. A missing, negative or too
            // large index is logged (a missing one as -1) and the notice stops here, before a lock
            // is set and before the state hears of it.
            const auto index = IntOf(notify);
            const auto& texts = PBBaseDefine::ary_sErrorMsg();
            if (!index || *index < 0 || static_cast<size_t>(*index) >= texts.size()) {
                PBDebug::LogError("UI_ServerEventMessage iMsgID error:" + std::to_string(index.value_or(-1)));
                return false;
            }
            m_bIsLock = true;
            const auto& flow = Model().TitleLockFlow();
            // Titles differ in whether a notice also holds the machine itself; m_bIsLock is set
            // either way.
            if (flow.noticesHoldMachine) SetMachineLock(true);
            // With a board, the five-second message gives false, so a title with
            // serverEventEndsGame goes on to ConnectError. Without a board, BoardMessage has
            // already called it and returns true, and EndGameAfter does nothing.
            const bool told = BoardMessage("Event", texts[static_cast<size_t>(*index)], 5.0f);
            if (flow.serverEventEndsGame) EndGameAfter(told);
            break;
        }
        case BingoNotice::ErrorCode: {
            CloseHelp();
            // A notice without a readable number counts as code 0, which has no row in the default
            // table and so locks nothing there.
            const int32_t error = IntOf(notify).value_or(0);
            PBDebug::LogWarning("UI Recv Error Message. Code:" + std::to_string(error));
            ErrorCode(error);
            // Insufficient credit is a warning to the player, not a fault of the machine, so the
            // button lamps stay as they are.
            if (error != PatternBingoModel::kWarningInsufficientCredit) LampsOff();
            break;
        }
        // An unreadable value becomes -1, which ShiftChange takes as the end of the shift change,
        // since it is neither 0 nor 2.
        case BingoNotice::ShiftChange: ShiftChange(IntOf(notify).value_or(-1)); break;
        // Both notices share one path and differ only in the board's title. The result of
        // BoardMessage is not used, so no EndGameAfter follows.
        case BingoNotice::SystemReboot:
        case BingoNotice::SystemShutDown:
            m_bIsLock = true;
            if (Model().TitleLockFlow().noticesHoldMachine) SetMachineLock(true);
            ChangeBlackMiniGameScene(true);
            MachineLockControllerPressToPlay(true);
            BoardMessage(code == BingoNotice::SystemReboot ? "System Reboot" : "System Shut Down", "");
            break;
        case BingoNotice::Disconnect: {
            PBDebug::LogWarning("The game's connection to its server ended");
            m_bIsLock = true;
            // The result is kept until the tip has been hidden; EndGameAfter then calls
            // ConnectError unless the board path has already settled it.
            const bool told = BoardMessage("Disconnect", "");
            MachineLockControllerPressToPlay(true);
            EndGameAfter(told);
            break;
        }
        case BingoNotice::ServerMessage: {
            m_bIsLock = true;
            const std::string* text = notify.m_data.TryAs<std::string>();
            BoardMessage("Reminder", text ? *text : std::string(), 1.5f);
            // The delay matches the 1.5 seconds the message is shown, so that the follow-up comes
            // as the board's text goes. Change both numbers together. The method is invoked by its
            // name, so renaming it means changing this string too.
            Invoke("UnLockForDisplay", 1.5f);
            break;
        }
        // A plain five-second message: no lock flag is set and the machine is not held.
        case BingoNotice::InPromotion: BoardMessage("In promotion", "Can't cash out", 5.0f); break;
        default: break;
    }
    return true;
}

// Warnings, help pages and door texts.
bool PBController::OnPanelNotice(const Notification& notify) {
    // Of the cases here, only HelpClosed can stop the notice from going further; the others end in
    // the return true below.
    switch (notify.m_iMsgCode) {
        case BingoNotice::WarningEnd:
            // An empty optional never equals the code, so a notice without a number closes
            // nothing.
            if (IntOf(notify) == BingoNotice::StackerWarningOver) SendToGuiRoot("CloseWarningMessage");
            break;
        case BingoNotice::Warning: {
            // The warning comes either as a bare code or as text whose parts are joined by '_'
            // with the code in front. Both forms lead to the same stacker message, and other codes
            // are just logged.
            if (const int32_t* value = notify.m_data.TryAs<int32_t>()) {
                PBDebug::LogWarning("WarningMsg type:int data:" + std::to_string(*value));
                if (*value == BingoNotice::StackerFull)
                    SendToGuiRoot("SetWarningMessage", Any(std::string("BV StackerFull")));
            } else if (const std::string* text = notify.m_data.TryAs<std::string>()) {
                PBDebug::LogWarning("WarningMsg type:string data:" + *text);
                std::string_view rest(*text);
                // For titles that skip empty parts, leading underscores are dropped: "__7_x"
                // becomes "7_x". Without this the first part would be empty and parse to nothing.
                // The min covers text made only of underscores, or empty text, where the search
                // returns npos and remove_prefix must not go past the end.
                if (Model().TitleLockFlow().warningTextSkipsEmptyParts)
                    rest.remove_prefix(std::min(rest.find_first_not_of('_'), rest.size()));
                // Takes the text up to the first '_', so "7_x" is read as 7. With no underscore,
                // find returns npos and substr takes the whole text.
                if (ParseInt(rest.substr(0, rest.find('_'))) == BingoNotice::StackerFull)
                    SendToGuiRoot("SetWarningMessage", Any(std::string("BV StackerFull")));
            }
            break;
        }
        case BingoNotice::HelpOpened:
            m_bIsOpenHelp = true;
            // The buttons that the title names must not react while the help covers the panel;
            // HelpClosed turns its own list back on.
            SetPanelColliders(Model().TitlePanelFlow().helpOpenUntouchable, false);
            LampsOff();
            break;
        case BingoNotice::HelpClosed: {
            // HelpClosed sets this to false if the panel is missing, and the false returned here
            // then keeps the notice from the round and mini game parts and from the state.
            bool handOn = true;
            HelpClosed(handOn);
            if (!handOn) return false;
            break;
        }
        case BingoNotice::DoorOpenText:
            if (const std::string* text = notify.m_data.TryAs<std::string>()) {
                PBDebug::Log("sDoorOpenState " + *text);
                SendToGuiRoot("SetGameInfoMessage", Any(*text));
            }
            break;
        case BingoNotice::DoorCloseText: {
            m_bIsCanCloseGameInfoMessage = false;
            const std::string* text = notify.m_data.TryAs<std::string>();
            const std::string door = text ? *text : std::string();
            PBDebug::Log("MachineDoorCloseState " + door);
            // Missing text is treated like empty text and takes the message down. Otherwise
            // "CLOSE" is appended with no space between, so "Main " becomes "Main CLOSE".
            if (door.empty())
                SendToGuiRoot("CloseDoorCloseInfoMessage");
            else
                SendToGuiRoot("SetDoorCloseInfoMessage", Any(door + "CLOSE"));
            break;
        }
        default: break;
    }
    return true;
}

// The round, the credit record and the lamps.
void PBController::OnRoundNotice(const Notification& notify) {
    PatternBingoModel& m = Model();
    switch (notify.m_iMsgCode) {
        // Only the field is reset; the record is not sent from this case.
        case BingoNotice::ClearCards: m_dic_CreditInfo.Set(ProtocolFields::uiCardWin, Any(uint32_t{0})); break;
        case BingoNotice::CardsInPlayChanged:
        case BingoNotice::BetChanged: SendToGuiRoot("UpdateCashBet"); break;
        case BingoNotice::BallsReady:
            // A new round starts with the last round's leftovers gone: the extra ball positions
            // and the end-of-game info are reset before the figures are filled in.
            ResetRemainExtraBallPositions();
            m_tGameEndInfo.Reset();
            m_dic_CreditInfo.Set(ProtocolFields::uiCredit, Any(m.TotalCredit()));
            m_dic_CreditInfo.Set(ProtocolFields::uiBet, Any(m.iBet() * m.iCardCount()));
            m_dic_CreditInfo.Set(ProtocolFields::uiWin, Any(int32_t{0}));
            m_dic_CreditInfo.Set(ProtocolFields::uiCardWin, Any(int32_t{0}));
            // Set to 0 here, where RefreshRecord would write the model's loan; that is why the
            // fields are written one by one instead of through that method.
            m_dic_CreditInfo.Set(ProtocolFields::uiLoan, Any(int32_t{0}));
            m_dic_CreditInfo.Set(ProtocolFields::uiMoney, Any(m.Money()));
            break;
        // Each of these offers or shows something on the game screen, so an open help pop-up is
        // closed first.
        case BingoNotice::ExtraBallDrawn:
        case BingoNotice::LoanOffer:
        case BingoNotice::WildBallOffered:
        case BingoNotice::WildBallSet: CloseHelp(); break;
        case BingoNotice::UI_Settlement:
            m_bIsStopSynchronizeCredit = true;
            CloseHelp();
            break;
        case BingoNotice::CreditChanged: CreditChanged(); break;
        // The model's start-up data is in at this point, so what depends on it can be set: the
        // sequence number, the heart gauge's limit, the bet display, the denomination and the
        // jackpot type.
        case BingoNotice::UI_GP_Init_Finish:
            SetGameSeqNo();
            if (m_HeartBuffer)
                m_HeartBuffer->SendMessage("SetChangeHeartColorLimit",
                                           Any(static_cast<float>(m.iGageTableQualifyValue())),
                                           engine::SendMessageOptions::DontRequireReceiver);
            SendToGuiRoot("UpdateCashBet");
            SetInitSettingDenom();
            SettingJackpotType();
            break;
        case BingoNotice::DenomChanged:
            PBDebug::Log("ChangeDenomFinish");
            // Card win and loan are zeroed before SendRecord, so that the figures sent after a
            // change of denomination do not carry the old ones.
            m_dic_CreditInfo.Set(ProtocolFields::uiCardWin, Any(uint32_t{0}));
            m_dic_CreditInfo.Set(ProtocolFields::uiLoan, Any(int32_t{0}));
            SendRecord();
            SendToGuiRoot("UpdateCashBet");
            break;
        case BingoNotice::RoundEnded: {
            // A reference to the member, not a copy: clear and push_back refill the controller's
            // own list, which is then displayed. Without the clear, the last round's balls would
            // be shown again.
            std::vector<BallEnterData>& remain = remainExtraBalls_;
            remain.clear();
            const auto& numbers = m.ary_iRemainExtraBall();
            const auto& positions = m.ary_iRemainExtraBallPosIdx();
            for (size_t i = 0; i < numbers.size(); ++i) {
                BallEnterData ball;
                // The two lists are matched by index, and the position list may be shorter.
                // Numbers {12, 34, 56} with positions {3, 5} give ids 3, 5 and 0; the check keeps
                // the third from reading past the end.
                ball.id = i < positions.size() ? positions[i] : 0;
                ball.number = numbers[i];
                remain.push_back(ball);
            }
            DisplayRemainExtraBall(remain);
            break;
        }
        case BingoNotice::ButtonLampsOn: LampsOn(); break;
        case BingoNotice::AccumulatedWonChanged:
            m_dic_CreditInfo.Set(ProtocolFields::uiCardWin, Any(m.iCurrentAccumulationWon()));
            SendRecord();
            break;
        default: break;
    }
}

// The mini game, the jackpot sounds and the promotion.
void PBController::OnMiniGameNotice(const Notification& notify) {
    PatternBingoModel& m = Model();
    switch (notify.m_iMsgCode) {
        case BingoNotice::MiniGameStart:
            // Posted through the notification center instead of clearing the flag here, so the
            // usual closing work in HelpClosed is done and other listeners hear of it too.
            if (m_bIsOpenHelp) PBNotificationCenter::Instance().PostNotification(this, BingoNotice::HelpClosed);
            // OnMiniGameSceneAdded mutes this source when a mini game opens, so it is made audible
            // again for the next announcement.
            if (ZorbaneBGM)
                if (auto* source = ZorbaneBGM->GetComponent<engine::AudioSource>()) source->mute = false;
            // From here until ChangeScene(SCENE_ID::BASE) clears it, this flag keeps Unlock from
            // releasing the machine and lets the black scene open.
            m_IsStartMiniGame = true;
            SetMachineLock(true);
            m_bIsLock = true;
            if (m_HeartBuffer) m_HeartBuffer->SendMessage("CloseAll", engine::SendMessageOptions::DontRequireReceiver);
            break;
        case BingoNotice::JackpotGameAnnounced:
            // A title that does not enter the mini game ignores both the announcement and the
            // count-down below.
            if (entersMiniGame) EnterMiniGame(notify);
            break;
        case BingoNotice::GageTableInfo:
            // A notice without a readable number is skipped, so the count-down never jumps to a
            // made-up value.
            if (const std::optional<int32_t> seconds = IntOf(notify); seconds && entersMiniGame)
                MiniGameCountDown(*seconds);
            break;
        case BingoNotice::StopAccumulationGageTable:
            if (ZorbaneBGM)
                if (auto* source = ZorbaneBGM->GetComponent<engine::AudioSource>()) {
                    // Stopped first and then unmuted, so the unmuting is not heard and a later
                    // play does not start silent.
                    source->Stop();
                    source->mute = false;
                }
            StopPlayZorbaneSound();
            if (m_HeartBuffer)
                m_HeartBuffer->SendMessage("CloseWaitToMiniGame", engine::SendMessageOptions::DontRequireReceiver);
            break;
        case BingoNotice::UI_ZorbaneSoundScript:
            // Coroutines are started only while the controller's object is active. The music and
            // the sound run as two separate ones, and neither waits for the other.
            if (gameObject()->activeInHierarchy()) {
                StartCoroutine(PlayZorbaneBGM());
                StartCoroutine(DelayPlayZorbaneSound(IntOf(notify).value_or(0)));
            }
            break;
        case BingoNotice::PromotionState:
            // Only a boxed true turns the promotion on. False, missing data or another type all go
            // to the no-promotion display.
            if (const bool* on = notify.m_data.TryAs<bool>(); on && *on) {
                m.IO_ButtonLedSet(1, false);
                SendToGuiRoot("ChangeCreditToPromotion");
            } else {
                SendToGuiRoot("ChangeCreditToNoPromotion");
            }
            break;
        case BingoNotice::BingoSurroundSound:
            if (gameObject()->activeInHierarchy()) StartCoroutine(DelayPlayBingoSound(IntOf(notify).value_or(0)));
            break;
        case BingoNotice::BlackoutJackpotPlayed:
            if (BallSet) BallSet->SendMessage("PlayBlackoutJackpot", engine::SendMessageOptions::DontRequireReceiver);
            break;
        default: break;
    }
}

// Shared by the rows of both error tables that show a message. It holds the machine without asking
// noticesHoldMachine, unlike Lock and ShiftChange, since an error concerns every title. The result
// is BoardMessage's, for EndGameAfter.
bool PBController::LockOnBoard(const std::string& title, const std::string& content) {
    m_bIsLock = true;
    SetMachineLock(true);
    ChangeBlackMiniGameScene(true);
    MachineLockControllerPressToPlay(true);
    return BoardMessage(title, content);
}

void PBController::ErrorCode(int32_t code) {
    const auto& boards = Model().TitleLockFlow().errorBoards;
    // A title's own table replaces the default one completely. A code it does not list does
    // nothing, even if kErrorCodes has a row for it.
    if (!boards.empty()) {
        const auto it = std::find_if(boards.begin(), boards.end(), [code](const auto& b) { return b.code == code; });
        if (it == boards.end()) return;
        const bool told = LockOnBoard(it->title, it->content);
        // Only rows marked connectError may end the game; for the others the board message is all.
        if (it->connectError) EndGameAfter(told);
        return;
    }
    // Example: -50002 finds the row with "Machine Lock" and "TP Paper Jam" and goes to
    // LockOnBoard. A code without a row leaves the loop with nothing changed.
    for (const LockText& entry : kErrorCodes) {
        if (entry.code != code) continue;
        m_bIsLock = true;
        // For a code such as -50005 the game ends at once: m_bIsLock is set, but no board is shown
        // and SetMachineLock is not called.
        if (!entry.title) {
            PBDebug::LogWarning("The game's server reported error " + std::to_string(code) + "; the game ends");
            ConnectError();
            return;
        }
        LockOnBoard(entry.title, entry.content);
        return;
    }
}

void PBController::Lock(const Notification& notify) {
    const int32_t type = IntOf(notify).value_or(-1);
    PBDebug::LogWarning("PBController UI_Lock type:" + std::to_string(type));
    // The help pop-up goes first, so that it does not lie over the board message.
    CloseHelp();
    PatternBingoModel& m = Model();
    m_bIsLock = true;
    if (m.TitleLockFlow().noticesHoldMachine) SetMachineLock(true);
    ChangeBlackMiniGameScene(true);
    MachineLockControllerPressToPlay(true);
    const GS state = CurrentState();
    // A credit limit reached after the win was taken, with extra balls or the wild ball choice
    // still open: the lock flags above stay set, but no board covers the game and the lamps are
    // left on.
    if (m.bHasBeenTakeWin() && m.eLimitLockType() == udeLimitLockType::Credit &&
        (state == GS::PlayExtraBall || state == GS::WaitingForChooseWildBall))
        return;
    // Only the credit limit has a text of its own. Other types, and -1 for an unreadable one, show
    // the title alone.
    BoardMessage("System Lock", type == static_cast<int32_t>(udeLimitLockType::Credit) ? "Over Credit Limit" : "");
    LampsOff();
}

void PBController::Unlock(const Notification& notify) {
    const int32_t type = IntOf(notify).value_or(0);
    PBDebug::Log("UI_UNLOCK Type:" + std::to_string(type));
    // While a mini game is announced or running the machine stays held, whatever unlocks arrive;
    // ChangeScene releases it on the way back to the base game.
    if (!m_IsStartMiniGame) {
        m_bIsLock = false;
        SetMachineLock(false);
    }
    MachineLockControllerPressToPlay(false);
    ChangeBlackMiniGameScene(false);
    if (m_cMessageBoardController) m_cMessageBoardController->Idle();
    // An ordinary unlock ends here. Only the unlock after the machine was initialized goes on to
    // rebuild the idle screen, bet, denomination and credit record.
    if (type != static_cast<int32_t>(udeMachineLockType::InitialMachine)) return;
    PatternBingoModel& m = Model();
    if (IdleState* idle = Idle()) {
        idle->SetbIsClean(false);
        idle->AllStandBy();
    }
    AutoPlay(false);
    SendToGui("UI_BoardUnder", "RecoverData");
    if (m_cCreditController) m_cCreditController->SetDenomOnly(0);
    // The bet is announced first and then set on the pattern icons and the card module, so all of
    // them show the model's current bet.
    PBNotificationCenter::Instance().PostNotification(this, BingoNotice::BetChanged);
    if (PatternIcon) PatternIcon->SendMessage("SetBet", Any(m.iBet()), engine::SendMessageOptions::DontRequireReceiver);
    if (m_cCardModuleController) m_cCardModuleController->SetBet(m.iBet());
    if (m_UnderUI) m_UnderUI->ActiveDenomButton();
    RefreshRecord();
    // Must come after RefreshRecord, which has just written the model's possible win here.
    // uiCardWin is not written by RefreshRecord and would keep its old value. SendRecord comes
    // last, so the display gets the zeros.
    m_dic_CreditInfo.Set(ProtocolFields::uiPossible, Any(int32_t{0}));
    m_dic_CreditInfo.Set(ProtocolFields::uiCardWin, Any(int32_t{0}));
    SendRecord();
}

// 0 and 2: a shift change holds the machine; any other value: it is over.
void PBController::ShiftChange(int32_t state) {
    const bool holdsMachine = Model().TitleLockFlow().noticesHoldMachine;
    if (state == 0 || state == 2) {
        CloseHelp();
        m_bIsLock = true;
        if (holdsMachine) SetMachineLock(true);
        ChangeBlackMiniGameScene(true);
        MachineLockControllerPressToPlay(true);
        BoardMessage("Change Shift", "");
        LampsOff();
        return;
    }
    // The reverse of the steps above: flags, machine, black scene and tip are released, and the
    // board goes back to idle.
    m_bIsLock = false;
    if (holdsMachine) SetMachineLock(false);
    ChangeBlackMiniGameScene(false);
    MachineLockControllerPressToPlay(false);
    if (m_cMessageBoardController) m_cMessageBoardController->Idle();
    // LampsOff tests for IO buttons itself but LampsOn does not, hence the test here.
    if (Model().cSettings().bHasIOButton()) LampsOn();
}

void PBController::CreditChanged() {
    PBDebug::LogErrorF("m_bIsOpenHelp {}", m_bIsOpenHelp ? "True" : "False");
    if (m_bIsOpenHelp) {
        // While the help is open the change is only remembered; HelpClosed(bool&) does the refresh
        // later. Several changes in that time become one, since the figures are read from the
        // model then.
        m_bIsUpCreditInfoInGameHelp = true;
        return;
    }
    const GS state = CurrentState();
    // Compares the old record with the new model, so it must run before RefreshRecord overwrites
    // uiMoney. Record 0 and model 500 open the denomination choice; at the next change the record
    // already holds 500 and the test fails. The states listed are those with no round under way.
    if (CreditValue(ProtocolFields::uiMoney) == 0 && Model().Money() != 0 &&
        (state == GS::Idle || state == GS::SelectDenom || state == GS::Demo)) {
        PBDebug::LogError("Open");
        AutoOpenDenom();
    }
    RefreshRecord();
    PBDebug::LogError("HUNUMBER");
    SendRecord();
}

// Paths are relative to UI_BoardUnder, and a button or collider that is missing is skipped.
// Opening and closing the help use two separate lists, so a button switched off by the first has
// to be in the second to be touchable again.
void PBController::SetPanelColliders(const std::vector<std::string>& paths, bool on) {
    engine::Transform* under = gui ? gui->transform()->Find("UI_BoardUnder") : nullptr;
    if (!under) return;
    for (const std::string& path : paths)
        if (engine::Transform* button = under->Find(path))
            if (auto* collider = button->gameObject()->GetComponent<engine::Collider>()) collider->SetEnabled(on);
}

void PBController::HelpClosed(bool& handOn) {
    m_bIsOpenHelp = false;
    SetPanelColliders(Model().TitlePanelFlow().helpClosedTouchable, true);
    if (m_bIsUpCreditInfoInGameHelp) {
        // Cleared before the work, so the same stored change is not handled again at the next
        // closing.
        m_bIsUpCreditInfoInGameHelp = false;
        const GS state = CurrentState();
        // The same test of old record against new model as in CreditChanged, and again it has to
        // come before RefreshRecord.
        if (CreditValue(ProtocolFields::uiMoney) == 0 && Model().Money() != 0 &&
            (state == GS::Idle || state == GS::SelectDenom))
            AutoOpenDenom();
        RefreshRecord();
        SendRecord();
    }
    engine::Transform* under = gui ? gui->transform()->Find("UI_BoardUnder") : nullptr;
    if (!under) {
        PBDebug::LogError("Error");
        // Tells OnPanelNotice to stop the notice. The help flag, the colliders and the credit
        // record have been dealt with by then.
        handOn = false;
        return;
    }
    if (!under->gameObject()->activeSelf()) under->gameObject()->SetActive(true);
    under->gameObject()->SendMessage("SetVolumeIcon", engine::SendMessageOptions::DontRequireReceiver);
}

}  // namespace Korvane::Bingo::Client
