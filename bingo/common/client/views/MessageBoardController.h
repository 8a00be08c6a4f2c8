#pragma once

#include "bingo/common/client/views/IMessageBoardController.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/TextMesh.h"

#include <string>

namespace Korvane::Bingo::Client {

// What a title's message board does its own way, as the title's scene gives it.
struct MessageBoardRules {
    // A message without a display time ends the game (the lobby is told); a title whose board
    // only shows its messages leaves that to its controller.
    bool showEndsGame = true;
    // The mini game's black cover also silences the game, through the button bar's
    // "MuteControl"; otherwise the cover only hides the screen.
    bool blackCoverMutes = true;
};

// The system message board (title and content) with its show, idle and hide clips, an optional
// display time, and the black screen over the main scene during the jackpot mini game.
class MessageBoardController : public engine::Behaviour, public IMessageBoardController {
public:
    static constexpr const char* ANIM_Hide = "MsgBoardHide";
    static constexpr const char* ANIM_Idle = "MsgBoardIdle";
    static constexpr const char* ANIM_Show = "MsgBoardShow";

    engine::Ref<engine::TextMesh> tmTitle, tmContent;
    engine::Ref<engine::GameObject> MiniGameBlackScene;
    // A backdrop behind a standing message: shown with it, gone when the board idles; may be absent.
    engine::Ref<engine::GameObject> OriginLockBackground;
    float m_fDisplayTime = 0;
    bool m_bShowWhile = false;
    engine::Ref<engine::GameObject> LobbyController;
    MessageBoardRules rules;

    MessageBoardController() = default;
    MessageBoardController(const MessageBoardController& other) = default;

    void Show(const std::string& sTitle, const std::string& sContent) override;
    void Show(const std::string& sTitle, const std::string& sContent, float fDisplayTime);
    void ShowFor(const std::string& sTitle, const std::string& sContent, float seconds) override {
        Show(sTitle, sContent, seconds);
    }
    void Idle() override;
    void Hide();
    void ControlMiniGameBlackScene(bool r_IsOpenBlackScene) override;
    bool IsShowing() const override { return showing_; }
    bool ShowEndsGame() const override { return rules.showEndsGame; }
    bool IsBlackMiniGameScene() const { return m_IsBlackMiniGameScene; }

    void ShowTest() { Show("System Pause", ""); }
    void IdleTest() { Idle(); }
    void HideTest() { Hide(); }

protected:
    void Start() override;
    void Update() override;

private:
    void Display(const std::string& title, const std::string& content);
    void SetTexts(const std::string& title, const std::string& content);
    void PlayClip(const char* clipName);

    bool m_IsBlackMiniGameScene = false;
    bool showing_ = false;
    bool inert_ = false;
};

}  // namespace Korvane::Bingo::Client
