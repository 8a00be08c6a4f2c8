#pragma once

#include "bingo/common/PopupButton.h"
#include "bingo/common/PopupButtonForDenomUse.h"
#include "bingo/common/client/ButtonMessage.h"
#include "bingo/net/DictionaryConvert.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Vector.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioClip;
class Sprite;
}  // namespace engine

namespace Korvane::Bingo::Client {

// The lower panel "UI_BoardUnder": passes button presses up towards the scene controller, runs
// its pop-up menus (help, cash out, volume, ball speed, denomination) and offers the states its
// panel operations (dim, move, switch the extra-ball and auto-play sets).
class ButtonController : public engine::Behaviour {
public:
    static constexpr float kBringOffset = 84.0f;
    static constexpr float DEFAULT_VOLUME = 0.5f;

    // The volume last chosen, and whether the ladder reached 0; kept for the rest of the run.
    static float g_fSoundVolue;
    static bool g_bIsMute;

    // Where plain presses go; the panel's parent when unset.
    engine::Ref<engine::Transform> parent;
    std::vector<std::string> SwitchButtonNames;
    // A second set, switched on its own (no card-count step).
    std::vector<std::string> SwitchButtonNames2;
    // The mini game's black cover silences the game (the volume is kept to come back to); where
    // false the cover leaves the sound alone.
    bool coverMutes = true;
    // Servers named by the cabinet's set-up message; kept across reloads of the scene.
    uint8_t _serverAmount = 0;
    float originVolume = 0;
    engine::Ref<engine::GameObject> info, GameHelpView;
    // The frames of "Button_Info/Root/Volume" ("Button_Sound", "Button_Sound_Mute"), by name.
    std::vector<std::shared_ptr<engine::Sprite>> VolumeFrames;

    void ButtonClicked(ButtonMessage message);
    void ButtonClicked(const Common::PopupButtonMessageStruct& msg);
    void ToggleClicked(const std::shared_ptr<Common::ToggleButtonMessageStruct>& msg);
    void ButtonLongPressed(ButtonMessage message);
    void PlayAudio(const std::shared_ptr<engine::AudioClip>& clip);
    void DimButton(const std::vector<std::string>& names) { DimButton(true, names); }
    void UnDimButton(const std::vector<std::string>& names) { DimButton(false, names); }
    void DimButton(bool dim, const std::vector<std::string>& names);
    void ToggleButton(const std::vector<std::string>& names);
    void BringButtonUp(const std::vector<std::string>& names) { BringButton(true, names); }
    void BringButtonDown(const std::vector<std::string>& names) { BringButton(false, names); }
    void BringButton(bool up, const std::vector<std::string>& names);
    void SwitchButtons(bool enable);
    void SwitchButtons2(bool enable);
    void TestEnableAllButtons() { SwitchButtons(true); }
    void TestDisableAllButtons() { SwitchButtons(false); }
    void ControllerExtraBallAndCancelButton(bool r_bIsExtraBallState);
    void SwitchAutoPlay(bool enable);
    void SendSpinToParent();
    void RecoverData();
    void SetVolumeIcon();
    void SetSpeedIcon();
    void MuteControl(bool r_bIsBlackMiniGame);
    void Initial(const MessageDictionary& data);
    void SetServerAmount(uint8_t amount) { _serverAmount = amount; }
    // Keeps the last `_serverAmount` of "Server1".."Server8", renumbered from 1 in their order.
    void SetupServerButtons();

    // The denomination choices: every one greyed, then the one at `path` (below this panel)
    // white, its picture on "Button_Denom/Denom".
    void GreyDenomChoices();
    void MarkDenomChoice(const std::string& path);

    // Dimmed buttons take no touch (their colliders, where they have one, are off).
    bool IsDimmed(std::string_view path) const {
        const auto it = dimmed_.find(path);
        return it != dimmed_.end() && it->second;
    }
    // The volume picture last chosen.
    const std::string& VolumeSprite() const { return volumeSprite_; }
    bool IsLEDServicelight() const { return m_bIsLEDServicelight; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::GameObject* Child(std::string_view path) const;
    void DimOne(bool dim, std::string_view path);
    void SwitchNamed(const std::vector<std::string>& names, bool enable);
    void SetDimmed(std::string_view path, bool dim);
    engine::GameObject* BallSet() const;
    void SendToParent(std::string_view message, const engine::Any& value = {});
    void SendToBallSet(std::string_view message, const engine::Any& value);
    void SetActive(std::string_view path, bool active) const;
    void StepVolume(bool up);
    void ApplyVolume(float volume);
    void ShowVolumeSprite(const std::string& name);
    void ChangeBallSpeedStep(bool faster);
    float BallSpeed() const;
    void ChooseDenom(ButtonMessage sub);
    bool ClosePopup();
    bool PlayKeyFallsOnStop() const;
    // "Action" with a cabinet input to the scene root.
    void SendAction(InputAction action);
    void Back();
    static bool InBaseScene();
    // The panel serves a help view (its `parent`), whose presses stay there.
    bool InsideHelpView() const;

    engine::Ref<Common::PopupButton> m_pbInfo;
    engine::Ref<Common::PopupButtonForDenomUse> m_pbDenom;
    bool m_bIsLEDServicelight = false;
    engine::Vector2 m_vNormalButton{0, 0};
    engine::Vector2 m_vOffestButton{0.5f, 0};
    float m_fSpeed = 0.8f;
    // A button once dimmed keeps its entry and undimming clears the flag, so the dimming and
    // undimming of every round allocates nothing.
    std::map<std::string, bool, std::less<>> dimmed_;
    std::string volumeSprite_;
};

}  // namespace Korvane::Bingo::Client
