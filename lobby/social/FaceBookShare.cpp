/*
 * Turns a level or an unlocked game into a link, sends it to the feed and reduces the SDK's result
 * to one bool for the caller. Share puts the caller's callback in a static slot; ShareCallBack
 * takes it out and calls it at once on success, otherwise when the message box is answered. There
 * is a single slot, so a newer share replaces the callback of one still open.
 */
#include "lobby/social/FaceBookShare.h"

#include "app/CSMessage.h"
#include "app/Config.h"
#include "app/lobby/LobbyViewSupport.h"
#include "core/extensions/StringExtension.h"
#include "data/GameDatasManager.h"
#include "data/UserData.h"
#include "lobby/social/AnalyticsFBShare.h"
#include "lobby/social/AnalyticsManager.h"
#include "lobby/social/FacebookManager.h"
#include "net/WebService.h"

#include <utility>

namespace Assets::Common::Scripts::Facebook {

using ::LobbyViewSupport::Msg;

void FaceBookShare::Share(const ShareData& data, std::function<void(bool)> callback) {
    // Checked first, so without a connection no analytics event is sent and the callback slot
    // keeps what it held.
    if (!Pellarine::Lobby::WebService::Instance().IsConnectToServer()) {
        CSMessage::createOkUI(Msg(1204));
        return;
    }
    std::string link;
    if (data.DataShareType == ShareType::LEVEL) {
        // Without user data the level is taken as 0 instead of asking the manager for data it does
        // not hold.
        const int32_t level = GameDatasManager::Contains<::Common::Data::UserData>()
                                  ? GameDatasManager::Get<::Common::Data::UserData>().Level()
                                  : 0;
        link = StringExtension::ExCombineString(Msg(951), level);
    } else if (data.DataShareType == ShareType::UNLOCK) {
        link = StringExtension::ExCombineString(Msg(952), data.GameName);
    }
    // The cast carries only the number over, so both ShareType enumerations must keep the same
    // values. The event goes out before the share opens, so cancelled shares are counted as well.
    AnalyticsManager::SendEvent(
        AnalyticsFBShare(static_cast<AnalyticsFBShare::ShareType>(data.DataShareType), data.GameName));
    _afterShareCallBack = std::move(callback);
    ::Engine::Facebook::FacebookManager::Share(link, &FaceBookShare::ShareCallBack);
}

void FaceBookShare::ShareCallBack(const engine::sdk::SocialResult& result) {
    // The callback of the latest share, once.
    auto done = [callback = std::exchange(_afterShareCallBack, {})](bool shared) {
        if (callback) callback(shared);
    };
    // The order decides the answer: a cancel wins over an error, and an empty error text counts as
    // no error. Only a result with raw content is a success; one with nothing in it reports false.
    if (result.Cancelled) {
        CSMessage::createOkUI(Msg(901), [done](const engine::ObjectArray&) { done(false); });
    } else if (result.Error && !result.Error->empty()) {
        CSMessage::createOkUI(StringExtension::ExCombineString(Msg(902), *result.Error),
                              [done](const engine::ObjectArray&) { done(false); });
    } else if (!result.RawResult.empty()) {
        done(true);
    } else {
        CSMessage::createOkUI("", [done](const engine::ObjectArray&) { done(false); });
    }
}

std::string FaceBookShare::RequestPath() { return Config::LobbyServerPath(); }

}  // namespace Assets::Common::Scripts::Facebook
