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

    // The title's rules for the cabinet's keys and the device's back key.
    struct KeyRules {
        // The back key quits the application; otherwise it goes home as the lobby's home button
        // does, and quits only a game with no lobby listening.
        bool backQuits = false;
        // The change-number key takes the Play key's rule on the change-number button: with the
        // information menu open it clicks the button and closes the menu, with the denomination
        // menu open it closes that, otherwise nothing. Else it asks for new numbers itself unless
        // only the denomination menu was open (which it closes).
        bool changeNumberAsPlay = false;
    };
    // What the information menu's volume entries do: step the volume along its ladder with the
    // icon, change the icon alone (the volume stays), or nothing.
    enum class VolumeEntries { Steps, IconOnly, None };
    // The title's rules for the information menu's entries.
    struct InfoMenuRules {
        VolumeEntries volume = VolumeEntries::Steps;
        // The help entry takes this panel away while the help shows; the help's close (20025)
        // brings it back through the scene's controller.
        bool helpHidesPanel = false;
    };

    // The volume last chosen, and whether the ladder reached 0; kept for the rest of the run.
    static float g_fSoundVolue;
    static bool g_bIsMute;

    // Where plain presses go; the panel's parent when unset.
    engine::Ref<engine::Transform> parent;
    // The buttons SwitchButtons gives touch or takes it from, by path ("Info" stands for
    // "PopupButton/Info", "Denom" for "Button_Denom/Denom").
    std::vector<std::string> SwitchButtonNames;
    // A second set, switched on its own (no card-count step).
    std::vector<std::string> SwitchButtonNames2;
    // Which of the extra-ball arrangements show or hide the Stop button too: all three (the
    // normal set shows it, the buy-or-end set hides it, the auto-play set shows it), only the
    // auto-play set (which shows it), or none (auto play's own switch alone shows and hides it).
    enum class StopInSets { All, AutoPlayOnly, None };
    // The title's rules for the panel operations the states and views ask for.
    struct PanelRules {
        // The mini game's black cover silences the game (the volume is kept to come back to);
        // where false the cover leaves the sound alone.
        bool coverMutes = true;
        // Auto play's switch takes the Auto play button out of touch while it runs (Stop stands
        // over it); where false the switch only shows and hides Stop.
        bool switchAutoPlayTakesTouch = true;
        StopInSets stopInExtraBallSets = StopInSets::All;
        // The volume toggles set the volume (0.3, 0.6, 1.0, 0); where false they only show.
        bool togglesSetVolume = true;
    };
    KeyRules keys;
    InfoMenuRules infoMenu;
    PanelRules panel;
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
    // The help as the information menu's help entry opens it (the information button of a title
    // whose button opens the help itself asks for it too).
    void OpenHelp();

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
    // One step along the volume ladder; the icon follows, and the volume too unless `iconOnly`.
    void StepVolume(bool up, bool iconOnly);
    void ApplyVolume(float volume);
    void ShowVolumeSprite(const std::string& name);
    void ChangeBallSpeedStep(bool faster);
    float BallSpeed() const;
    void ChooseDenom(ButtonMessage sub);
    bool ClosePopup();
    // A key that falls on a button of the panel: "Click" to it, as the Play key does to Play.
    void ClickButton(std::string_view path);
    void ChangeNumberKey(bool infoOpen);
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
