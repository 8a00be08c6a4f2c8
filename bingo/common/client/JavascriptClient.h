#pragma once

#include "bingo/common/client/ButtonMessage.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneManager.h"
#include "engine/reflect/Delegate.h"

#include <functional>
#include <string>
#include <vector>

namespace Korvane::Bingo::Client {

// The embedded build's bridge to its hosting web page. Without a page, page calls do nothing.
class JavascriptClient : public engine::Behaviour {
public:
    // Calls a function of the hosting page by name; unset when there is no page.
    using PageCall = std::function<void(const std::string& function, const std::vector<std::string>& args)>;
    static PageCall& HostPage();

    int32_t selection = 0;
    int32_t _newSelection = 0;
    std::string guid;
    std::string TestTicketAccount;
    std::string TestTicketMachineID;
    std::string TestServerIP;
    std::string TestServerPort;
    engine::Ref<engine::GameObject> ReconnectBtn;

    JavascriptClient();
    ~JavascriptClient() override;

    // The test ticket: "1;1;account;machine;pass word;server;port".
    std::string TestTicket() const;
    void SetApplicationTicket(const std::string& ticket);
    void ProcessEvent();
    void OnlineButtonEvent(ButtonMessage message);
    void UpdateAccountNumber(double a);
    void UpdateGameNumber(int64_t n);
    void ButtonClicked(int32_t) {}
    void WebServerOnDisconnect();

protected:
    void Awake() override;
    void Start() override;

private:
    void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);

    std::string ticketPassword_;
    engine::Delegate<void(engine::Scene, engine::LoadSceneMode)> sceneLoaded_;
};

}  // namespace Korvane::Bingo::Client
