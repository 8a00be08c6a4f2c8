/*
 * Turns an avatar id into a sprite, from the social picture for 99 and otherwise from the shared
 * icon set, with null as the result while that set is not loaded.
 */
#include "lobby/social/IProfile.h"

#include "data/bundles/CommonSourceManager.h"
#include "engine/render/Texture2D.h"

std::shared_ptr<engine::Sprite> IProfile::PhotoOf(int32_t id, const std::shared_ptr<void>& socialPicture) {
    AvatarIconSetting* icons = CommonSourceManager::Instance()->AvatarIcon.get();
    auto icon = [icons](size_t index) -> std::shared_ptr<engine::Sprite> {
        return icons ? icons->GetSprite(index) : nullptr;
    };
    // The cast is unchecked, so the untyped picture must really hold a Texture2D.
    if (id == SocialPictureAvatar)
        return socialPicture ? engine::Sprite::Create(std::static_pointer_cast<engine::Texture2D>(socialPicture))
                             : icon(1);
    // The sign is tested before the cast, since -1 as size_t would be a huge index; -1 therefore
    // gives icon 1.
    const bool inSet = icons && id >= 0 && static_cast<size_t>(id) < icons->SourceIcon.size();
    return icon(inSet ? static_cast<size_t>(id) : 1);
}
