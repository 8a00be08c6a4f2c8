/*
 * Serves a friend's card from one stored record: the inline getters only read `_data`, so nothing
 * on the card follows later changes, and closing has nothing to release.
 */
#pragma once

#include "data/models/FriendData.h"
#include "lobby/social/IProfile.h"

// A friend's card as the lobby server reported it; it does not change while shown.
class FriendProfile : public IProfile {
public:
    explicit FriendProfile(FriendSingleData data) : _data(std::move(data)) {}

    int32_t AvatarIndex() const override { return _data.AvatarId; }
    std::string Level() const override { return std::to_string(_data.Level); }
    std::string Name() const override { return _data.Name; }
    std::string Credit() const override;
    std::string Exp() const override { return {}; }
    std::string Title() const override;
    // The friend's photo matters only when the avatar id is SocialPictureAvatar (99); with another
    // id PhotoOf ignores it.
    std::shared_ptr<engine::Sprite> ProfilePhoto() const override { return PhotoOf(_data.AvatarId, _data.FriendPhoto); }
    bool IsShowAvatarButton() const override { return false; }
    engine::Coroutine Init() override;
    void OnClose() override {}

private:
    FriendSingleData _data;
};
