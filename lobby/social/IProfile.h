#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// One player's card on the profile panel: the player's own or a friend's.
class IProfile {
public:
    virtual ~IProfile() = default;
    // The avatar id; SocialPictureAvatar stands for the social-network picture.
    virtual int32_t AvatarIndex() const = 0;
    virtual std::string Level() const = 0;
    virtual std::string Name() const = 0;
    virtual std::string Credit() const = 0;
    virtual std::string Exp() const = 0;
    virtual std::string Title() const = 0;
    virtual std::shared_ptr<engine::Sprite> ProfilePhoto() const = 0;
    virtual bool IsShowAvatarButton() const = 0;
    // Prepares the card and fills its money and picture once.
    virtual engine::Coroutine Init() = 0;
    // Releases what Init registered.
    virtual void OnClose() = 0;
    // The panel's refreshes of the money and of the picture.
    void RegisterEvent(std::function<void()> UpdateMoney, std::function<void()> UpdateAvatarPhoto) {
        SetMoney = std::move(UpdateMoney);
        SetAvatarPhoto = std::move(UpdateAvatarPhoto);
    }

    static constexpr int32_t SocialPictureAvatar = 99;

protected:
    // The avatar icon `id`, or the social picture for SocialPictureAvatar; icon 1 when neither exists.
    static std::shared_ptr<engine::Sprite> PhotoOf(int32_t id, const std::shared_ptr<void>& socialPicture);
    void FillOnce() const {
        if (SetMoney) SetMoney();
        if (SetAvatarPhoto) SetAvatarPhoto();
    }

    std::function<void()> SetMoney;
    std::function<void()> SetAvatarPhoto;
};
