/*
 * Draws one row of the avatar choice from an entry of the list that AvatarPanel keeps in the user
 * data. SetItemIndex copies the entry into the row and sets picture, selection mark, frame and
 * lock from that copy, so a later change to the list shows only after SetItemIndex runs again. A
 * tap changes nothing here: SetCheckOn raises a lobby event with the entry's id, and the listening
 * panel marks the list.
 */
#include "lobby/social/AvatarItem.h"

#include "core/EventManager.h"
#include "data/GameDatasManager.h"
#include "data/UserData.h"
#include "data/bundles/CommonSourceManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Texture2D.h"
#include "lobby/social/AvatarPanel.h"

using Common::Data::UserData;
using Common::Event::EventManager;
using Common::Event::EventTable::LobbyUpdate;

namespace {

const UserData* User() { return GameDatasManager::Contains<UserData>() ? &GameDatasManager::Get<UserData>() : nullptr; }

std::shared_ptr<engine::Sprite> Icon(int32_t id) {
    const AvatarIconSetting* icons = CommonSourceManager::Instance()->AvatarIcon.get();
    return icons && id >= 0 ? icons->GetSprite(static_cast<size_t>(id)) : nullptr;
}

}  // namespace

void AvatarItem::SetItemIndex(int32_t index) {
    const std::vector<AvatarSingleData>* list = AvatarPanel::AvatarList();
    // An index outside the list leaves the row as it was.
    if (!list || index < 0 || static_cast<size_t>(index) >= list->size()) return;
    _data = (*list)[static_cast<size_t>(index)];
    const UserData* user = User();
    if (Avatar) {
        // The social entry shows the profile picture once the user data has one, and icon 1 until
        // then.
        if (_data.Index != AvatarSingleData::SocialPictureAvatar)
            Avatar->SetSprite(Icon(_data.Index));
        else if (user && user->FbProfilePic())
            Avatar->SetSprite(
                engine::Sprite::Create(std::static_pointer_cast<engine::Texture2D>(user->FbProfilePic())));
        else
            Avatar->SetSprite(Icon(1));
    }
    if (SelectIcon) SelectIcon->SetActive(_data.IsSelect);
    // The frame follows the avatar id in the user data, not the last tap, so a row can be selected
    // without being in use.
    const bool inUse = user && user->AvatarId() == _data.Index;
    if (Frame && FrameColor.size() >= 2) Frame->SetColor(FrameColor[inUse ? 1 : 0]);
    CheckIsLock();
}

void AvatarItem::SetCheckOn() {
    EventManager::RaiseLobby(LobbyUpdate::OnSelectAvatar, engine::ObjectArray{engine::Any(_data.Index)});
}

void AvatarItem::CheckIsLock() {
    if (_data.IsLock) {
        if (Avatar) Avatar->SetColor(engine::Color(0.5f, 0.5f, 0.5f, 1));
        if (LockImage) {
            // UnLockType indexes LockSprite directly: type 1 shows LockSprite[1]. A type outside
            // the list keeps the former sprite, but the lock still appears.
            if (auto* image = LockImage->GetComponent<engine::Image>();
                image && _data.UnLockType >= 0 && static_cast<size_t>(_data.UnLockType) < LockSprite.size())
                image->SetSprite(LockSprite[static_cast<size_t>(_data.UnLockType)]);
            LockImage->SetActive(true);
        }
    } else {
        // A row can be given another entry later, so this branch has to undo the grey and the
        // lock.
        if (LockImage) LockImage->SetActive(false);
        if (Avatar) Avatar->SetColor(engine::Color(1, 1, 1, 1));
    }
}

ENGINE_TYPE(AvatarItem, "AvatarItem") {
    type.Base<engine::Behaviour>()
        .Field("Avatar", &AvatarItem::Avatar)
        .Field("Frame", &AvatarItem::Frame)
        .Field("LockImage", &AvatarItem::LockImage)
        .Field("LockSprite", &AvatarItem::LockSprite)
        .Field("SelectIcon", &AvatarItem::SelectIcon)
        .Method("SetCheckOn", &AvatarItem::SetCheckOn);
}
