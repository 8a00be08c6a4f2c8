#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/core/PanelBase.h"
#include "ui/widgets/ToggleEx.h"

#include <cstdint>
#include <string>

// After a level-up: the game the new level unlocks, with play-now and not-now. Opened by the
// level-up panel with its flag set; every close clears the flag and lets a suspended game resume.
class UnLockGamePanel : public PanelBase {
public:
    static constexpr const char* LevelUpSuspendKey = "LevelUpPanel";

    // A share record of the unlock; the share option stays hidden, so nothing sends it.
    struct ShareInfo {
        int32_t shareType = 2;  // UNLOCK
        std::string title;
        std::string description;
        std::string clickLink;
        std::string fileName;
        std::string gameName;
    };

    UnLockGamePanel() = default;
    UnLockGamePanel(const UnLockGamePanel& other) = default;

    engine::Ref<engine::Image> GameImg;
    engine::Ref<ToggleEx> ShareToggle;
    engine::Ref<engine::Text> NewGameUnLockText;
    engine::Ref<engine::Text> NotNowBtnText;
    engine::Ref<engine::Text> PlayNowBtnText;
    engine::Ref<engine::Text> ShareText;

    PanelType Type() const override { return PanelType::UnLoackGamePanel; }
    engine::Coroutine Init(::PopType popType, engine::ObjectArray objs) override;
    void OnClose() override;

    // The first open game whose unlock level is the player's level and that is not coming soon; 0 for none.
    static int32_t GetUnLockGameType();
    void OnPlay() { GotoGame(false); }
    void GotoGame(bool status);
    void ClearFlag();
    void OnTaggleChange(bool) {}
    void FbConnectCallback(bool status);
    ShareInfo GetShareInfo() const;

    int32_t gameID() const { return _gameID; }

private:
    static void NotifyLevelUpComplete();

    bool _shareFlag = false;
    int32_t _gameID = 0;
};
