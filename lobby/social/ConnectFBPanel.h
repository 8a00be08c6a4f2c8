#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "ui/core/PanelBase.h"

#include <functional>

// The invitation to connect the account to the social network, with the reward of the first
// social-network login; connecting leaves the lobby for the login stage, which signs in.
class ConnectFBPanel : public PanelBase {
public:
    ConnectFBPanel() = default;
    ConnectFBPanel(const ConnectFBPanel& other) = default;

    engine::Ref<engine::Text> TitleTxt;
    engine::Ref<engine::Text> ContentTxt;
    engine::Ref<engine::Text> Row1Txt;
    engine::Ref<engine::Text> Row2Txt;
    engine::Ref<engine::Text> FbBtnConnectText;
    engine::Ref<engine::Text> ConnectFBRewards;
    engine::Ref<engine::Text> ConnectFBBtnText;

    PanelType Type() const override { return PanelType::ConnectFBPanel; }
    // args[0], when it is a callback taking a bool, hears whether the player connected.
    engine::Coroutine Init(::PopType popType, engine::ObjectArray args) override;
    void OnClickConnectFB();
    void GotoLogin();
    void ConnectFbClickCallback(bool status);
    void OnClose() override;

private:
    std::function<void(bool)> _clickCallBack;
};
