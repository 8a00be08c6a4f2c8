/*
 * Shows and hides the jackpot banner by switching the renderer and collider on its own object,
 * which leaves the object itself active. Showing starts the sound and locks player input; the Play
 * button and a press on the banner each check the lock before closing. Both ways of closing end in
 * the same hide step, which tells the parent object, and they differ in whether the credit meter
 * is spun first.
 */
#include "bingo/common/client/views/JackpotWiner.h"

#include "bingo/base/PBDebug.h"
#include "bingo/common/client/CreditController.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/NetFormat.h"

using namespace engine;

ENGINE_TYPE(Korvane::Bingo::Client::JackpotWiner, "Korvane.Bingo.Client.JackpotWiner") {
    using C = Korvane::Bingo::Client::JackpotWiner;
    type.Base<Behaviour>()
        .Field("symbolCreditController", &C::symbolCreditController)
        .Field("JPAudio", &C::JPAudio)
        .Method("showWinJackpot", &C::showWinJackpot)
        .Method("TakeWinOverCloseJackpot", &C::TakeWinOverCloseJackpot)
        .Method("closeWinJackpot", &C::closeWinJackpot)
        .Method("StartButtonLock", &C::StartButtonLock)
        .Method("JP_setAudio", &C::JP_setAudio)
        .Method("bIsJPShowing", &C::bIsJPShowing)
        .Method("testSetWinAmount", &C::testSetWinAmount)
        .Method("testCloseWinAmount", &C::testCloseWinAmount)
        .Method("OnMouseUpAsButton", &C::OnMouseUpAsButton);
}

namespace Korvane::Bingo::Client {

void JackpotWiner::Start() {
    if (!symbolCreditController) symbolCreditController = Object::FindObjectOfType<CreditController>();
    if (!symbolCreditController) PBDebug::LogWarning("Not Find SymbolCreditController");
    // The banner starts hidden and unlocked, whatever the scene had enabled.
    ShowBanner(false);
    m_bIsLockButton = false;
    m_bIsCanClose = true;
}

// The cabinet's Play button closes a banner that is shown and not locked.
void JackpotWiner::Update() {
    if (m_bIsLockButton || !m_bIsJPShowing || !Input::GetButtonUp("Play")) return;
    PBDebug::LogError("GetButtonUp closeWinJackPot");
    closeWinJackpot();
}

void JackpotWiner::ShowBanner(bool on) {
    if (auto* renderer = GetComponent<Renderer>()) renderer->SetEnabled(on);
    if (auto* collider = GetComponent<Collider>()) collider->SetEnabled(on);
}

// The lock set here turns away the Play button and banner presses, while a direct call to
// closeWinJackpot still closes.
void JackpotWiner::showWinJackpot(int64_t) {
    m_bIsJPShowing = true;
    if (AudioSource* audio = JPAudio.Get()) audio->Play();
    ShowBanner(true);
    m_bIsLockButton = true;
    m_bIsCanClose = false;
}

void JackpotWiner::OnMouseUpAsButton() {
    PBDebug::Log(NetFormat::Format("m_bIsCanClose{0} m_bIsLockButton{1}", m_bIsCanClose, m_bIsLockButton));
    if (m_bIsCanClose && !m_bIsLockButton) closeWinJackpot();
}

void JackpotWiner::Hide() {
    ShowBanner(false);
    if (AudioSource* audio = JPAudio.Get()) audio->Stop();
    m_bIsJPShowing = false;
    // The parent learns of the close after the sound has stopped and the showing flag is down, so
    // a handler that asks bIsJPShowing gets false.
    if (Transform* parent = transform()->parent())
        parent->gameObject()->SendMessage("WinJackPotIsClose", SendMessageOptions::DontRequireReceiver);
}

void JackpotWiner::closeWinJackpot() {
    PBDebug::Log("CloseWinJackPot");
    if (CreditController* meters = symbolCreditController.Get()) meters->Spin();
    Hide();
}

// Closes without calling Spin on the credit meter, unlike closeWinJackpot.
void JackpotWiner::TakeWinOverCloseJackpot() { Hide(); }

}  // namespace Korvane::Bingo::Client
