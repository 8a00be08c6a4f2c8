#pragma once

#include "app/lobby/AvatarSingleData.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <functional>

namespace Pellarine::Lobby::DataStruct {
struct LoginService_UnLockAvatorld_Response;
}

// The avatar panel's confirmation before a locked avatar is bought with credits.
class BuyCheckPanel : public engine::Behaviour {
public:
    static constexpr const char* UnLockAvatorService = "LoginService/UnLockAvatorId";

    BuyCheckPanel() = default;
    BuyCheckPanel(const BuyCheckPanel& other) = default;

    engine::Ref<engine::Text> MoneyValue;
    engine::Ref<engine::Text> CheckText;
    engine::Ref<engine::Text> BuyBtnText;
    engine::Ref<engine::Image> AvatarPic;
    std::function<void()> BuyCompleteCallBack;

    engine::Coroutine InitPanel(AvatarSingleData data, std::function<void()> callback);
    // Buys on the web service's routine owner, so the purchase outlives the panel; offline it
    // only says so.
    void OnCheckBuying();
    void OnClose();

    int32_t buyIndex() const { return _buyIndax; }

private:
    static engine::Coroutine UnLockAvatar(engine::Ref<BuyCheckPanel> panel, int32_t index, std::function<void()> done);
    static void OnUnLocked(const Pellarine::Lobby::DataStruct::LoginService_UnLockAvatorld_Response& reply,
                           int32_t index);

    int32_t _buyIndax = 0;
};
