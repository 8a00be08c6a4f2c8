#pragma once

#include "engine/http/WebRequest.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/ui/RNGSetterDataForMath.h"
#include "slot/framework/ui/RNGSettingListForTool.h"
#include "slot/framework/ui/SetNextRoundRNGMediator.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot {

// A developer panel: asks the slot game server's developer service to use given random numbers
// (reel stops) for the player's next round, typed in or from named presets, optionally before
// every base-game round; it keeps a running credit of its own and shows each round's numbers.
class SetNextRoundRNGView : public engine::Behaviour, public IView {
public:
    static constexpr const char* kServicePath = "DeveloperSerivce/setOnceRng/";
    static constexpr float kResultHoldSeconds = 5;

    std::shared_ptr<SetNextRoundRNGMediator> mediator;  // injected
    engine::Ref<engine::InputField> rngInput;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> creditText;
    engine::Ref<engine::Text> resultText;
    std::shared_ptr<RNGSetterDataForMath> rngData;
    std::shared_ptr<engine::WebRequest> currentRequest;
    engine::CoroutineHandle resultCleaner;
    int64_t credit = 0;
    std::shared_ptr<RNGSettingListForTool> rngSettings;
    engine::Ref<engine::GameObject> rngListRoot;
    engine::Ref<engine::Text> pageNTotalPage;
    engine::Ref<engine::GameObject> ctrlGroup;
    std::vector<engine::Ref<engine::GameObject>> btnObjects;
    std::vector<engine::Ref<engine::Text>> btnNames;
    int32_t currentPage = 0;
    int32_t maxPage = 0;
    engine::Ref<engine::GameObject> AllSetting;
    engine::Ref<engine::GameObject> Btn_ShowSetting;
    engine::Ref<engine::GameObject> Btn_Skip;
    engine::Ref<engine::Toggle> repeatToggle;

    SetNextRoundRNGView() = default;
    SetNextRoundRNGView(const SetNextRoundRNGView&) = default;

    void OnButtonClick();
    void SetRngFromBtn(int32_t btnIndex);
    void ChangePage(int32_t change);
    void ChangeRngLiseOpenState();
    void ChangeSettingViewOpenState();
    void OnCopyMemberID();
    void SkipFeature();
    void SetMemberID(const std::string& memberID);
    void RefreshCredit();
    void ChangeSkipButtonState(bool state);
    void InitRNGList();
    void RefreshPage();
    bool repeat() const { return repeatToggle && repeatToggle->isOn(); }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Coroutine WaitForReply();
    void StartCleanResultText();
    engine::Coroutine CleanResultText();
    void SetResult(const std::string& text);
    void SetButtonClickable(bool clickable);
    // The request address with the member id left out, for logs and messages.
    std::string AddressWithoutMember() const;
};

}  // namespace Korvane::Slot
