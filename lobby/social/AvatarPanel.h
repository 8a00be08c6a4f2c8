#pragma once

#include "app/lobby/AvatarSingleData.h"
#include "app/lobby/BuyCheckPanel.h"
#include "core/BaseEvent.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ScrollRectV2.h"
#include "ui/widgets/ScrollRectV2_Resource.h"

#include <cstdint>
#include <optional>
#include <vector>

// The avatar choice of the player's profile: every avatar of the avatar book (and the
// social-network picture for a social player), free, locked by level or locked by price; the
// chosen one is used at once and sent to the lobby server.
class AvatarPanel : public engine::Behaviour {
public:
    AvatarPanel() = default;
    AvatarPanel(const AvatarPanel& other) = default;

    engine::Ref<ScrollRectV2_Resource> AvatarScrollRect;
    engine::Ref<engine::Text> TitleText;
    engine::Ref<engine::Text> BuyBtnText;
    engine::Ref<engine::Text> CinfrimBtnText;
    engine::Ref<engine::Text> UnLockCinfrimBtnText;
    engine::Ref<engine::Text> UnLockText;
    std::vector<engine::Ref<engine::Text>> NeedTexts;
    engine::Ref<engine::GameObject> UnLock;
    engine::Ref<engine::GameObject> LockLevel;
    engine::Ref<engine::Text> LockLevelValue;
    engine::Ref<engine::GameObject> LockMoney;
    engine::Ref<engine::Text> LockMoneyValue;
    // Exactly one shows: [0] closed, [1] choosing, [2] the buy confirmation open.
    std::vector<engine::Ref<engine::GameObject>> Masks;
    engine::Ref<engine::GameObject> BuyCheckPanel;

    engine::Coroutine InitPanel();
    // The player's avatars: the social picture first for a social player, then the book's rows.
    static std::vector<AvatarSingleData> SetAvatarList();
    // The list the open choice shows (kept in the user data).
    static std::vector<AvatarSingleData>* AvatarList();
    void SetItemInfo(int32_t index, engine::GameObject* row);
    void OnSelectAvatar(const Common::Event::EventParam& payload);
    void SetInfoStatus(const AvatarSingleData& data);
    void OnClickChange();
    void OnClickBuy();
    static engine::Coroutine SendAvatarId();
    void SetMaskStatus(int32_t status);
    void ClearSelect();
    void OnClose();

    bool IsOpen() const { return gameObject()->activeSelf(); }
    bool IsBuyCheckOpen() const { return BuyCheckPanel && BuyCheckPanel->activeSelf(); }
    const std::optional<AvatarSingleData>& selectData() const { return _selectData; }

    void Awake() override;
    void OnDestroy() override;

private:
    std::optional<AvatarSingleData> _selectData;
};
