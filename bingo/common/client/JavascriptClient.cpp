/*
 * Connects the game with the web page around it. A ticket comes in through SetApplicationTicket,
 * is split and passed on by name as Login to the components on the same object; online buttons go
 * out through ProcessEvent to the function held by HostPage. In a scene whose name contains Init,
 * Start supplies a test ticket built from the settings. The object outlives scene changes, so it
 * listens to the scene-loaded event from Awake until its destruction.
 */
#include "bingo/common/client/JavascriptClient.h"

#include "bingo/base/PBDebug.h"
#include "bingo/host/SceneRecorder.h"
#include "engine/audio/AudioListener.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Decimal.h"
#include "engine/runtime/NetFormat.h"
#include "engine/runtime/Settings.h"
#include "engine/ui/Text.h"

namespace Korvane::Bingo::Client {

ENGINE_TYPE(JavascriptClient, "Korvane.Bingo.Client.JavascriptClient") {
    type.Base<engine::Behaviour>()
        .Method("SetApplicationTicket", &JavascriptClient::SetApplicationTicket)
        .Method("WebServerOnDisconnect", &JavascriptClient::WebServerOnDisconnect);
}

namespace {
std::string Setting(std::string_view key) { return engine::Settings::Value<std::string>("quenmoor_client", key, ""); }

// Empty parts are kept, so later parts hold their index: "a;;b" gives three parts, and an empty
// text gives one empty part.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

void CallPage(const std::string& function, const std::vector<std::string>& args) {
    if (auto& page = JavascriptClient::HostPage()) page(function, args);
}
}  // namespace

// One holder shared by all instances; while nothing is assigned to it, CallPage does nothing.
JavascriptClient::PageCall& JavascriptClient::HostPage() {
    static PageCall page;
    return page;
}

JavascriptClient::JavascriptClient()
    : TestTicketAccount(Setting("ticketAccount")),
      TestTicketMachineID(Setting("ticketMachineId")),
      TestServerIP(Setting("ticketServerIp")),
      TestServerPort(Setting("ticketServerPort")),
      ticketPassword_(Setting("ticketPassword")) {}

// Joins seven parts, the least that InitDone::Login accepts, in the order in which it reads them
// by index.
std::string JavascriptClient::TestTicket() const {
    return "1;1;" + TestTicketAccount + ";" + TestTicketMachineID + ";" + ticketPassword_ + ";" + TestServerIP + ";" +
           TestServerPort;
}

void JavascriptClient::Awake() {
    // The delegate is kept as a member so that the destructor can remove the same one that was
    // added here.
    sceneLoaded_ =
        engine::Delegate<void(engine::Scene, engine::LoadSceneMode)>::Bind(this, &JavascriptClient::OnSceneLoaded);
    engine::SceneManager::sceneLoaded().Add(sceneLoaded_);
}

// The scene event is static: it must never keep a released bridge.
JavascriptClient::~JavascriptClient() { engine::SceneManager::sceneLoaded().Remove(sceneLoaded_); }

void JavascriptClient::OnSceneLoaded(engine::Scene, engine::LoadSceneMode) {
    // A scene with Init in its name leaves the enabled flag as it is.
    if (SceneRecorder::SceneRecorder::GetCurrentScene().find("Init") == std::string::npos) SetEnabled(true);
}

void JavascriptClient::Start() {
    if (SceneRecorder::SceneRecorder::GetCurrentScene().find("Init") != std::string::npos)
        SetApplicationTicket(TestTicket());
    // Without this, the next scene load would destroy the bridge together with its scene.
    engine::Object::DontDestroyOnLoad(gameObject());
}

void JavascriptClient::SetApplicationTicket(const std::string& ticket) {
    PBDebug::LogError("SetApplicationTicket");
    guid = ticket;
    gameObject()->SendMessage("Login", engine::Any(Split(ticket, ';')),
                              engine::SendMessageOptions::DontRequireReceiver);
}

void JavascriptClient::ProcessEvent() {
    selection = _newSelection;
    switch (selection) {
        case 0: CallPage("OnHelp", {SceneRecorder::SceneRecorder::GetCurrentScene()}); break;
        case 1:
            CallPage("OnVolumeChange", {guid});
            engine::AudioListener::SetVolume(0.9f);
            break;
        case 2: CallPage("OnFullScreen", {guid, "True"}); break;
        case 3: CallPage("OnClose", {guid}); break;
        default: break;
    }
}

void JavascriptClient::OnlineButtonEvent(ButtonMessage message) {
    // The page numbers match the cases in ProcessEvent. Any other button gives -1 and returns
    // before _newSelection changes.
    const int32_t page = message == ButtonMessage::FullScreen   ? 2
                         : message == ButtonMessage::OnlineHelp ? 0
                         : message == ButtonMessage::ExitGame   ? 3
                         : message == ButtonMessage::Volume1    ? 1
                                                                : -1;
    if (page < 0) return;
    _newSelection = page;
    ProcessEvent();
}

void JavascriptClient::UpdateAccountNumber(double a) {
    // The amount arrives in hundredths: 123456 is shown as 1,234.56. Without a GUI object the
    // update is dropped.
    if (engine::GameObject* gui = engine::GameObject::Find("GUI"))
        gui->SendMessage("UpdateAccountNumber", engine::Any(engine::NetFormat::ToString(a / 100, "#,##0.00")),
                         engine::SendMessageOptions::DontRequireReceiver);
}

void JavascriptClient::UpdateGameNumber(int64_t n) {
    engine::GameObject* label = engine::GameObject::Find("Game_Number_NumberText");
    engine::Text* text = label ? label->GetComponent<engine::Text>() : nullptr;
    if (text) text->SetText(engine::NetFormat::ToString(n / 100, "#,##0.00"));
}

void JavascriptClient::WebServerOnDisconnect() {
    if (ReconnectBtn) ReconnectBtn->SetActive(true);
}

}  // namespace Korvane::Bingo::Client
