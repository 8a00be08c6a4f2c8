#pragma once

#include "bingo/common/client/views/IAutoPlayManager.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Vector.h"

#include <vector>

namespace engine {
class Text;
class Toggle;
}  // namespace engine

namespace Korvane::Bingo::Client {

class PBController;

// The auto-play menu: the round budget and extra-ball policy the states consult, the rounds-left
// counter and the Stop button. The budget and policy outlive the scene; the running flag does not.
class AutoPlayManager : public engine::Behaviour, public IAutoPlayManager {
public:
    enum class ExtraBallType : int32_t { BuyAll = 0, BuyNone = 1, Ask = 2 };

    // What a title's menu does where the titles differ; the title's scene sets it ("rules").
    struct Rules {
        // Stop in the extra-ball or wild-ball phase gives the auto-play button its "ButtonAutoPlay"
        // picture back, as Stop elsewhere does; otherwise the button keeps its Stop picture there.
        bool stopInExtraBallShowsAutoPlayPicture = false;
    };

    static AutoPlayManager* Instance() { return _instance; }
    ~AutoPlayManager() override { Ondestroy(); }

    engine::Vector3 OpenPosition{750, 900, -450};
    engine::Vector3 ClosePosition{-1800, 900, -450};
    std::vector<int32_t> AutoRoundSeeting;
    std::vector<engine::Ref<engine::Toggle>> AutoRoundtoggle;
    std::vector<engine::Ref<engine::Toggle>> ExtraBallTypetoggle;
    engine::Ref<engine::GameObject> CountingLeftRoundObject;
    engine::Ref<engine::Text> LeftRoundsText;
    engine::Ref<engine::GameObject> UnlimitImage;
    PBController* Pbcontroller = nullptr;
    engine::Ref<engine::GameObject> AutoPlayButton, PlayButton, MaskCollider;
    Rules rules;

    bool AutoState() const override { return isAutoPlay; }
    void SetAutoState(bool value) override { isAutoPlay = value; }
    int32_t LeftRounds() const override { return _leftRounds; }
    void SetLeftRounds(int32_t value) override { _leftRounds = value < 1 ? 0 : value; }
    bool IsUnlimited() const override { return isUnlimited; }
    static ExtraBallType CurrentExtraType() { return ExtraType; }
    // Automatic purchases wait while the menu's touch mask is up.
    bool IsMaskEnable() const;

    void OpenMenu();
    void CloseMenu();
    bool IsMenuOpen() const;
    void AutoProcessStart();
    void ClickStopButton();
    void ClickStopInPlayExtraBallState();
    void ClickStopInOthersStates();
    void ShowAutoProcess() override;
    void UnShowAutoProcess() override;
    void SettingLeftRoundText() override;
    void StopAutoProcess();
    void Ondestroy();
    bool CheckCreditSufficient() const;

protected:
    void Awake() override;
    void OnDestroy() override { Ondestroy(); }

private:
    void SettingAutoRound();
    void SettingExtraBallType();
    void PauseAutoProcess();
    void SetShown(engine::GameObject* object, bool shown);

    bool isAutoPlay = false;
    bool isUnlimited = false;
    static inline AutoPlayManager* _instance = nullptr;
    static inline int32_t _leftRounds = 0;
    static inline ExtraBallType ExtraType = ExtraBallType::Ask;
};

}  // namespace Korvane::Bingo::Client
