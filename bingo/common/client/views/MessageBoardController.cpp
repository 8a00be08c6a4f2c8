/*
 * Shows a title and text over the game by writing two text meshes and playing one of three clips,
 * and switches the mini game's black cover. Both forms of Show go through Display, which marks the
 * board as showing; the timed one then arms a countdown that Update runs down and ends through
 * Idle. Idle and Hide both clear the texts, the countdown and the showing flag, but only Idle
 * raises OnIdleEvent. A board that Start finds incomplete still takes texts and keeps its state,
 * and just plays no clips.
 */
#include "bingo/common/client/views/MessageBoardController.h"

#include "bingo/base/PBDebug.h"
#include "engine/anim/Animation.h"
#include "engine/assets/ValueConverters.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/TextMesh.h"

using namespace engine;

ENGINE_TYPE(Korvane::Bingo::Client::MessageBoardRules, "Korvane.Bingo.Client.MessageBoardRules") {
    using R = Korvane::Bingo::Client::MessageBoardRules;
    type.Field("showEndsGame", &R::showEndsGame).Field("blackCoverMutes", &R::blackCoverMutes);
}

ENGINE_TYPE(Korvane::Bingo::Client::MessageBoardController, "Korvane.Bingo.Client.MessageBoardController") {
    using C = Korvane::Bingo::Client::MessageBoardController;
    type.Base<Behaviour>()
        .Field("tmTitle", &C::tmTitle)
        .Field("tmContent", &C::tmContent)
        .Field("MiniGameBlackScene", &C::MiniGameBlackScene)
        .Field("OriginLockBackground", &C::OriginLockBackground)
        .Field("rules", &C::rules)
        .Method("ShowTest", &C::ShowTest)
        .Method("IdleTest", &C::IdleTest)
        .Method("HideTest", &C::HideTest);
}

namespace Korvane::Bingo::Client {

namespace {
// The initializer runs for its side effect: it registers the rules struct as a record with the
// value converters during static initialization, so the board itself need not call anything.
[[maybe_unused]] const bool kBoardRecords = [] {
    engine::ValueConverters::RegisterRecord<MessageBoardRules>();
    return true;
}();
}  // namespace

void MessageBoardController::Start() {
    Animation* animation = GetComponent<Animation>();
    // Each test is reached only when those before it passed, so the log names the first missing
    // piece. The clips come last because looking them up needs the animation.
    std::string missing;
    if (!tmTitle)
        missing = "tmTitle";
    else if (!tmContent)
        missing = "tmContent";
    else if (!animation)
        missing = "Animation";
    else
        for (const char* clipName : {ANIM_Show, ANIM_Idle, ANIM_Hide})
            if (!animation->GetClip(clipName)) {
                missing = std::string("clip ") + clipName;
                break;
            }
    if (!missing.empty()) {
        inert_ = true;
        PBDebug::LogError("MessageBoard " + name() + ": missing " + missing);
    }
}

void MessageBoardController::SetTexts(const std::string& title, const std::string& content) {
    if (TextMesh* text = tmTitle.Get()) text->text = title;
    if (TextMesh* text = tmContent.Get()) text->text = content;
}

void MessageBoardController::PlayClip(const char* clipName) {
    if (inert_) return;
    if (Animation* animation = GetComponent<Animation>()) animation->Play(clipName);
}

// A message without a display time ends the game where the board says so: the lobby is told to
// take the player home. It stays until hidden, so a countdown left running from an earlier timed
// message must not idle it.
void MessageBoardController::Show(const std::string& sTitle, const std::string& sContent) {
    m_bShowWhile = false;
    m_fDisplayTime = 0;
    if (rules.showEndsGame) {
        // Looked up by name at each such message, so no reference from an earlier message is
        // relied on.
        LobbyController = GameObject::Find("LobbyController");
        if (GameObject* lobby = LobbyController.Get())
            lobby->SendMessage("GameDisconnect", SendMessageOptions::DontRequireReceiver);
        else
            PBDebug::LogError("Lobby controller not found");
    }
    Display(sTitle, sContent);
}

// A timed message (a reminder, an event) passes and the game goes on: the lobby is not told.
void MessageBoardController::Show(const std::string& sTitle, const std::string& sContent, float fDisplayTime) {
    // The countdown is armed after the message is up. With a display time of 0 or less Update
    // returns before counting, so the message stands until Idle or Hide is called.
    Display(sTitle, sContent);
    m_fDisplayTime = fDisplayTime;
    m_bShowWhile = true;
}

void MessageBoardController::Display(const std::string& sTitle, const std::string& sContent) {
    PBDebug::LogError("how call me to System " + sTitle);
    SetTexts(sTitle, sContent);
    showing_ = true;
    if (GameObject* backdrop = OriginLockBackground.Get()) backdrop->SetActive(true);
    // Play() restarts nothing that is already running.
    PlayClip(ANIM_Show);
}

void MessageBoardController::Update() {
    if (!m_bShowWhile || m_fDisplayTime <= 0) return;
    // At 0.5 seconds a frame, a message of 2 seconds idles in the fourth update.
    m_fDisplayTime -= Time::deltaTime();
    if (m_fDisplayTime <= 0) Idle();
}

void MessageBoardController::Idle() {
    SetTexts("", "");
    m_bShowWhile = false;
    m_fDisplayTime = 0;
    showing_ = false;
    PlayClip(ANIM_Idle);
    if (GameObject* backdrop = OriginLockBackground.Get()) backdrop->SetActive(false);
    // Raised last, so a handler that shows a new message from here does not have it cleared by the
    // steps above.
    OnIdleEvent.Invoke();
}

void MessageBoardController::Hide() {
    SetTexts("", "");
    m_bShowWhile = false;
    m_fDisplayTime = 0;
    showing_ = false;
    PlayClip(ANIM_Hide);
}

void MessageBoardController::ControlMiniGameBlackScene(bool r_IsOpenBlackScene) {
    // The button bar is found as a sibling, through this board's parent. A board without a parent
    // or bar skips the muting and still switches the cover.
    if (Transform* parent = rules.blackCoverMutes ? transform()->parent() : nullptr)
        if (Transform* bar = parent->Find("UI_BoardUnder"))
            bar->gameObject()->SendMessage("MuteControl", Any(r_IsOpenBlackScene),
                                           SendMessageOptions::DontRequireReceiver);
    if (GameObject* black = MiniGameBlackScene.Get()) black->SetActive(r_IsOpenBlackScene);
    m_IsBlackMiniGameScene = r_IsOpenBlackScene;
}

}  // namespace Korvane::Bingo::Client
