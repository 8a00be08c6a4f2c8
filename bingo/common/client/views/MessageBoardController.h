#pragma once

#include "bingo/common/client/views/IMessageBoardController.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/TextMesh.h"

#include <string>

namespace Korvane::Bingo::Client {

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
    // A message shown until further notice also tells the lobby the game has ended ("GameDisconnect"
    // to "LobbyController"); where false, the board only shows it and the flow tells the lobby itself.
    bool showTellsLobby = true;
    float m_fDisplayTime = 0;
    bool m_bShowWhile = false;
    engine::Ref<engine::GameObject> LobbyController;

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
