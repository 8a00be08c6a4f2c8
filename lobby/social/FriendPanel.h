/*
 * Joins the friend list's widgets to a controller held in a static member, so the controller
 * outlives any single panel object. Init subscribes UpdatePanel to the lobby event, and OnClose
 * and OnDestroy both unsubscribe it.
 */
#pragma once

#include "core/BaseEvent.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "lobby/social/FriendController.h"
#include "ui/core/PanelBase.h"
#include "ui/widgets/ScrollRectV2.h"
#include "ui/widgets/ScrollRectV2_Resource.h"

#include <memory>

// The player's friends who play, each opening a friend's card, and the invitation of more.
class FriendPanel : public PanelBase {
public:
    FriendPanel() = default;
    FriendPanel(const FriendPanel& other) = default;

    // These references are listed by name in the type registration, so a rename must be made there
    // too. The panel tests each one before use and skips a widget that is not set.
    engine::Ref<ScrollRectV2_Resource> InstallPanelScrollRect;
    engine::Ref<engine::Text> TitleText;
    engine::Ref<engine::Text> ButtonText;
    engine::Ref<engine::Text> FriendLessText;
    engine::Ref<engine::GameObject> FriendLessPanel;

    // One controller for every opening of the panel.
    static inline std::shared_ptr<Lobby::Friend::FriendController> _manager;

    PanelType Type() const override { return PanelType::FriendPanel; }
    engine::Coroutine Init(::PopType popType, engine::ObjectArray args) override;
    void UpdatePanel(const Common::Event::EventParam& payload);
    void SetInstallItemInfo(int32_t index, engine::GameObject* row);
    void SendInvite();
    void OnClose() override;

    void Awake() override;
    void OnDestroy() override;
};
