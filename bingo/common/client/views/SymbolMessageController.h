#pragma once

#include "bingo/common/client/ButtonMessage.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/TextMesh.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Korvane::Bingo::Client {

// What a title's message hub does its own way, as the title's scene gives it.
struct MessageHubRules {
    // A round's start takes the frame view down before the buttons go off.
    bool roundStartHidesFrame = false;
    // The best-number prompt takes the won-and-possible frame down, wherever the scene keeps it.
    bool wildBallHidesFrame = false;
};

// Bit positions of the cabinet's status flags.
enum class HardwareStatus : int32_t { Door = 0, TicketOut = 1, Lock = 2, SAS = 3, TicketPrinter = 4 };

// The message hub on the GUI root: the states' message lines, the insufficient-credit notice, the
// wild ball's best-number hint, the information lines, the button bar's switches, and the relay
// of every button message up to the scene controller.
class SymbolMessageController : public engine::Behaviour {
public:
    std::vector<std::string> idleMessages;
    std::vector<std::string> ballMessages;
    int32_t idleMessageIndex = 0;
    // Saved across reloads of the scene: false once the start-up splash has gone.
    bool _splash = true;
    engine::Ref<engine::TextMesh> serverID, mainMessage, centerMessage;
    // The cabinet's status labels (door, lock, SAS link, ticket printer) and the warning line.
    engine::Ref<engine::TextMesh> sasMessage, doorMessage, lockMessage, tmWarningMessage, ticketPrinterMessage;
    engine::Ref<engine::GameObject> insufficientExtraBall, insufficientMainCard, printTicketAnim, bestNumber,
        ticketOutAnimation, frame, Buttons;
    engine::Ref<engine::TextMesh> GameInfoMessage, GameDoorCloseInfoMessage;
    std::string strWarningMsgPrefix;
    MessageHubRules rules;

    SymbolMessageController() = default;
    SymbolMessageController(const SymbolMessageController& other) = default;

    void ShowMessage(const std::string& text);
    void ShowMessageCenter(const std::string& text);
    void Clear();
    void BallMessage(int32_t) { Clear(); }
    void WildBall();
    void SetWildBallDecided();
    void RoundStart();
    // The second set stays off after the draw: it is lit only by whoever switches it on.
    void FinishDrawBall() {
        ToButtons("SwitchButtons", engine::Any(true));
        ToButtons("SwitchButtons2", engine::Any(false));
    }
    void SwitchButtons(bool on) { ToButtons("SwitchButtons", engine::Any(on)); }
    void SwitchAutoPlay(bool on) { ToButtons("SwitchAutoPlay", engine::Any(on)); }
    void ButtonClickedUpward(ButtonMessage message);
    void ChangeNumber() { ToButtons("ButtonClicked", engine::Any(ButtonMessage::ChangeNumber)); }
    void BetButtonPress() { ToButtons("ButtonClicked", engine::Any(ButtonMessage::BetAdd)); }
    void CardButtonPress() { ToButtons("ButtonClicked", engine::Any(ButtonMessage::CardAdd)); }
    void StandBy();
    void PatternsStopBlink() { ToPatterns("StopBlink"); }
    void SetGameInfoMessage(const std::string& text) { ShowLine(GameInfoMessage, text); }
    void CloseGameInfoMessage() { HideLine(GameInfoMessage); }
    void SetDoorCloseInfoMessage(const std::string& text) { ShowLine(GameDoorCloseInfoMessage, text); }
    void CloseDoorCloseInfoMessage() { HideLine(GameDoorCloseInfoMessage); }
    void PlaceYourBet();
    void NoMoreBet() { SetMain("NO  MORE  BETS"); }
    void GameOver() { SetMain("GAME  OVER"); }
    void WaitStartUp() { SetMain("WAIT  START  UP"); }
    void NewGameStart() { SetMain("NEW  GAME  START"); }
    void Dicing() { SetMain("DICING"); }
    void Lose();
    void ServerId(int32_t id);
    void HU_Cashout();
    void TicketTaken();
    void DisplayHardwareStatus(int32_t flags);
    void BuyIn();
    void Next();
    // The frame view hides with the rest of the screen at a cash-out.
    void Hide();
    // "{prefix}:{message}" on the warning line.
    void SetWarningMessage(const std::string& sMsg);
    void CloseWarningMessage() { HideLine(tmWarningMessage); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The frame view shares this object, so a message sent here has reached it.
    bool SharedFrame() const;
    // Shows the insufficient-credit picture and tells the lobby.
    void InsufficientCredit(const engine::Ref<engine::GameObject>& picture);
    void SplashRule();
    void SetMain(const std::string& text);
    void ToButtons(std::string_view message, const engine::Any& value);
    void ToPatterns(std::string_view message);
    void ToChild(std::string_view child, std::string_view message);
    static void ShowLine(const engine::Ref<engine::TextMesh>& line, const std::string& text);
    static void HideLine(const engine::Ref<engine::TextMesh>& line);
};

}  // namespace Korvane::Bingo::Client
