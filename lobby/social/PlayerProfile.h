#pragma once

#include "core/BaseEvent.h"
#include "lobby/social/IProfile.h"

// The player's own card: read from the player data when asked, refreshed on money and avatar
// changes while the card is open.
class PlayerProfile : public IProfile {
public:
    PlayerProfile() = default;
    PlayerProfile(const PlayerProfile&) = delete;
    PlayerProfile& operator=(const PlayerProfile&) = delete;
    ~PlayerProfile() override { OnClose(); }

    int32_t AvatarIndex() const override;
    std::string Level() const override;
    std::string Name() const override;
    std::string Credit() const override;
    // The experience towards the next level, or string 854 at the level cap.
    std::string Exp() const override;
    std::string Title() const override;
    std::shared_ptr<engine::Sprite> ProfilePhoto() const override;
    bool IsShowAvatarButton() const override { return true; }
    engine::Coroutine Init() override;
    void OnClose() override;

    void UpdateMoney(const Common::Event::EventParam&) {
        if (SetMoney) SetMoney();
    }
    void UpdateAvatarPhoto(const Common::Event::EventParam&) {
        if (SetAvatarPhoto) SetAvatarPhoto();
    }
};
