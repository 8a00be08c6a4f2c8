#include "lobby/social/MailPanel.h"

#include "app/Config.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "net/DataStruct/MailService.h"
#include "net/WebService.h"

#include <memory>
#include <optional>

using Pellarine::Lobby::WebService;
using namespace Pellarine::Lobby::DataStruct;

engine::Coroutine MailPanel::UpdateMailNewFlag() {
    auto reply = std::make_shared<std::optional<MailService_UpdateMailFlag_Response>>();
    WebService::Post<MailService_UpdateMailFlag_Response>(
        Config::LobbyServerPath() + "MailService/UpdateMailFlag", MailService_UpdateMailFlag_Request{},
        [reply](MailService_UpdateMailFlag_Response response) { *reply = std::move(response); }, true,
        WebService::eRequestLevel::LOW, {}, false);
    while (!reply->has_value()) co_yield nullptr;
    const auto& status = (*reply)->retstatus;
    if (status && status->IsSucess())
        engine::Log::Info("MailPanel", "[MailPanel]:Update Mail Flag Complete.");
    else
        engine::Log::Warning("MailPanel", "[MailPanel]:Update Mail Flag Fail:" + std::to_string(status ? status->statuscode : -3));
}

ENGINE_TYPE(MailPanel, "MailPanel") {
    type.Base<PanelBase>().Method("OnClose", static_cast<void (MailPanel::*)()>(&MailPanel::OnClose));
}
