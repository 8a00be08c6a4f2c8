#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/social/AvatarPanel.h"
#include "lobby/social/IProfile.h"
#include "ui/core/PanelBase.h"

#include <memory>
#include <vector>

// One player's card: the player's own, with the avatar choice, or a friend's as the lobby server
// reported it. Its one open argument is the card (a shared IProfile).
class ProfilePanel : public PanelBase {
public:
    ProfilePanel() = default;
    ProfilePanel(const ProfilePanel& other) = default;

    engine::Ref<engine::Text> TextLevel;
    engine::Ref<engine::Text> TextName;
    engine::Ref<engine::Text> TextMoney;
    engine::Ref<engine::Text> TextExp;
    engine::Ref<engine::Text> TextTitle;
    engine::Ref<engine::Text> TextBtnChange;
    engine::Ref<engine::Image> ProfilePhoto;
    std::vector<engine::Ref<engine::GameObject>> AvatarButton;
    engine::Ref<::AvatarPanel> AvatarPanel;
    engine::Ref<engine::GameObject> AvatarPanelObj;
    std::shared_ptr<IProfile> ProfileData;

    PanelType Type() const override { return PanelType::ProfilePanel; }
    engine::Coroutine Init(::PopType popType, engine::ObjectArray args) override;
    void OnClickAvatar();
    // Closes one layer: the buy confirmation, else the avatar choice, else the panel.
    void OnClose() override;

    void OnDestroy() override;
};
