/*
 * Turns presses on the button panel into messages for the rest of the game and keeps the panel's
 * look in step. Taps and popup choices arrive through the two ButtonClicked overloads, cabinet and
 * keyboard inputs through Update; they leave as named messages to the parent, the ball set or the
 * scene root, where a missing receiver is tolerated. Buttons are found by path below this object,
 * and an absent one is skipped, so a panel may lack some. The help view holds a panel of the same
 * class, which is why several methods ask InsideHelpView first.
 */
#include "bingo/common/client/ButtonController.h"

#include "bingo/base/BingoNotice.h"
#include "bingo/base/PBDebug.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/base/StateData.h"
#include "bingo/common/PatternBingoModel.h"
#include "bingo/common/client/AutoPlayManager.h"
#include "bingo/common/client/Model1.h"
#include "bingo/common/client/PBController.h"
#include "bingo/host/SceneRecorder.h"
#include "core/EventManager.h"
#include "engine/assets/ValueConverters.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/Application.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Color.h"
#include "engine/runtime/NetFormat.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace Korvane::Bingo::Client {

using engine::Any;
using engine::SendMessageOptions;
using RIZori::PatternBingoModel;

// Static, so the volume and the mute flag outlive a single panel and are shared by the bar's and
// the help view's.
float ButtonController::g_fSoundVolue = ButtonController::DEFAULT_VOLUME;
bool ButtonController::g_bIsMute = false;

ENGINE_ENUM(ButtonController::VolumeEntries, "Korvane.Bingo.Client.ButtonController.VolumeEntries",
            {{0, "Steps"}, {1, "IconOnly"}, {2, "None"}});
ENGINE_TYPE(ButtonController::KeyRules, "Korvane.Bingo.Client.ButtonController.KeyRules") {
    using R = ButtonController::KeyRules;
    type.Field("backQuits", &R::backQuits).Field("changeNumberAsPlay", &R::changeNumberAsPlay);
}
ENGINE_TYPE(ButtonController::InfoMenuRules, "Korvane.Bingo.Client.ButtonController.InfoMenuRules") {
    using R = ButtonController::InfoMenuRules;
    type.Field("volume", &R::volume).Field("helpHidesPanel", &R::helpHidesPanel);
}
ENGINE_ENUM(ButtonController::StopInSets, "Korvane.Bingo.Client.ButtonController.StopInSets",
            {{0, "All"}, {1, "AutoPlayOnly"}, {2, "None"}});
ENGINE_TYPE(ButtonController::PanelRules, "Korvane.Bingo.Client.ButtonController.PanelRules") {
    using R = ButtonController::PanelRules;
    type.Field("coverMutes", &R::coverMutes)
        .Field("switchAutoPlayTakesTouch", &R::switchAutoPlayTakesTouch)
        .Field("stopInExtraBallSets", &R::stopInExtraBallSets)
        .Field("togglesSetVolume", &R::togglesSetVolume);
}
// The strings are what messages and scene data refer to, so changing one breaks its users without
// a compile error. The casts pick one overload where a method name has several; for DimButton that
// is the one taking only the list of paths.
ENGINE_TYPE(ButtonController, "Korvane.Bingo.Client.ButtonController") {
    using C = ButtonController;
    type.Base<engine::Behaviour>()
        .Field("_serverAmount", &C::_serverAmount)
        .Field("parent", &C::parent)
        .Field("info", &C::info)
        .Field("GameHelpView", &C::GameHelpView)
        .Method("ButtonClicked", static_cast<void (C::*)(ButtonMessage)>(&C::ButtonClicked))
        .Method("ButtonClicked", static_cast<void (C::*)(const Common::PopupButtonMessageStruct&)>(&C::ButtonClicked))
        .Method("ToggleClicked", &C::ToggleClicked)
        .Method("ButtonLongPressed", &C::ButtonLongPressed)
        .Method("PlayAudio", &C::PlayAudio)
        .Method("DimButton", static_cast<void (C::*)(const std::vector<std::string>&)>(&C::DimButton))
        .Method("UnDimButton", &C::UnDimButton)
        .Method("ToggleButton", &C::ToggleButton)
        .Method("BringButtonUp", &C::BringButtonUp)
        .Method("BringButtonDown", &C::BringButtonDown)
        .Field("SwitchButtonNames", &C::SwitchButtonNames)
        .Field("SwitchButtonNames2", &C::SwitchButtonNames2)
        .Field("keys", &C::keys)
        .Field("panel", &C::panel)
        .Field("infoMenu", &C::infoMenu)
        .Method("SwitchButtons", &C::SwitchButtons)
        .Method("SwitchButtons2", &C::SwitchButtons2)
        .Method("ControllerExtraBallAndCancelButton", &C::ControllerExtraBallAndCancelButton)
        .Method("SwitchAutoPlay", &C::SwitchAutoPlay)
        .Method("RecoverData", &C::RecoverData)
        .Method("SetSpeedIcon", &C::SetSpeedIcon)
        .Method("MuteControl", &C::MuteControl)
        .Method("Initial", &C::Initial)
        .Method("SetupServerButtons", &C::SetupServerButtons)
        .Method("OpenHelp", &C::OpenHelp);
}

namespace {
// The bool serves only to run the three registrations during static initialisation.
[[maybe_unused]] const bool kButtonControllerRecords = [] {
    engine::ValueConverters::RegisterRecord<ButtonController::KeyRules>();
    engine::ValueConverters::RegisterRecord<ButtonController::InfoMenuRules>();
    engine::ValueConverters::RegisterRecord<ButtonController::PanelRules>();
    return true;
}();
}  // namespace

namespace {
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

// Colours the shared material, unlike TintOwn, and switches the collider with it, so a dimmed
// button also stops taking touches.
void Tint(engine::GameObject* button, bool dim) {
    if (auto* renderer = button->GetComponent<engine::Renderer>())
        if (auto material = renderer->sharedMaterial()) material->SetColor(dim ? kGrey : engine::Color::white());
    if (auto* collider = button->GetComponent<engine::Collider>()) collider->SetEnabled(!dim);
}

// Works on the renderer's own material, so one choice can be lit while its siblings stay grey. The
// collider is left alone, and a greyed choice can still be pressed.
void TintOwn(engine::GameObject* button, bool grey) {
    if (auto* renderer = button->GetComponent<engine::Renderer>(); renderer && renderer->sharedMaterial())
        renderer->material()->SetColor("_TintColor", grey ? kGrey : engine::Color::white());
}

// Rounds to whole tenths so that volumes and speeds can be compared in a switch: 0.3f gives 3 and
// 1.5f gives 15, whatever the float's last bits are.
int32_t Tenths(float value) { return static_cast<int32_t>(std::lround(value * 10)); }

// Does nothing without a model or without hardware buttons, which spares the callers both checks.
void Lights(int32_t mask, bool on) {
    if (PatternBingoModel* m = PatternBingoModel::Current(); m && m->cSettings().bHasIOButton())
        m->IO_ButtonLedSet(mask, on);
}

// Null for Setting_1, which has no list of choices; the other two layouts each have their own
// root.
const char* DenomRoot(REDazedurBaseManager::SettingDenom layout) {
    switch (layout) {
        case REDazedurBaseManager::SettingDenom::Setting_5: return "Button_Denom/Root2";
        case REDazedurBaseManager::SettingDenom::Setting_3: return "Button_Denom/Root";
        case REDazedurBaseManager::SettingDenom::Setting_1: break;
    }
    return nullptr;
}

void SetOwnOffset(engine::GameObject* button, float x) {
    if (auto* renderer = button->GetComponent<engine::Renderer>(); renderer && renderer->sharedMaterial())
        renderer->material()->SetMainTextureOffset({x, 0});
}

// The lambda takes an unsigned char because tolower is undefined for negative values other than
// EOF, which a plain char can hold.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
}  // namespace

// Takes over the fields that OnDestroy has kept in Model1. The two popups stay null on a panel
// without them, and their readers check for that.
void ButtonController::Awake() {
    Model1::Instance().Load(*this);
    if (engine::GameObject* popup = Child("Button_Info/Info")) m_pbInfo = popup->GetComponent<Common::PopupButton>();
    if (engine::GameObject* popup = Child("Button_Denom/Denom"))
        m_pbDenom = popup->GetComponent<Common::PopupButtonForDenomUse>();
    m_bIsLEDServicelight = false;
    // The speed Turbo falls back to when the balls already run at 1.5 at its first press.
    m_fSpeed = 0.8f;
}

void ButtonController::Start() {
    // A parent set by the scene is kept; otherwise the direct parent receives the messages.
    if (!parent) parent = transform()->parent();
    PBDebug::Log("ButtonController Start AduioListener Volume:" +
                 engine::NetFormat::ToString(engine::AudioListener::volume()));
    Lights(2, false);
}

// The help view's own panel leaves the kept fields to the bar's: torn down after it, it would put
// back what it read when the scene opened.
void ButtonController::OnDestroy() {
    if (!InsideHelpView()) Model1::Instance().Save(*this);
}

// Goes by the name of the parent object, in any letter case, so renaming that object changes which
// panel saves its state and takes cabinet input. Without a parent the answer is false.
bool ButtonController::InsideHelpView() const {
    return parent && Lower(parent->gameObject()->name()).find("help") != std::string::npos;
}

engine::GameObject* ButtonController::Child(std::string_view path) const {
    engine::Transform* child = transform()->Find(path);
    return child ? child->gameObject() : nullptr;
}

void ButtonController::SetActive(std::string_view path, bool active) const {
    if (engine::GameObject* child = Child(path)) child->SetActive(active);
}

// A message without a parent to take it is dropped.
void ButtonController::SendToParent(std::string_view message, const Any& value) {
    if (engine::Transform* target = parent.Get())
        target->gameObject()->SendMessage(message, value, SendMessageOptions::DontRequireReceiver);
}

void ButtonController::SendSpinToParent() { SendToParent("Spin"); }

// Looked up from the scene root on each call rather than kept, so a ball set that comes or goes is
// noticed. Null when there is none.
engine::GameObject* ButtonController::BallSet() const {
    engine::Transform* balls = transform()->root()->Find("BallSet");
    return balls ? balls->gameObject() : nullptr;
}

void ButtonController::SendToBallSet(std::string_view message, const Any& value) {
    if (engine::GameObject* balls = BallSet())
        balls->SendMessage(message, value, SendMessageOptions::DontRequireReceiver);
}

bool ButtonController::InBaseScene() {
    return SceneRecorder::SceneRecorder::GetCurrentScene().find("Base") != std::string::npos;
}

// The help view's own messages are handled first, whatever the scene. After that a Base scene
// passes the bar's presses upward, a Table scene knows only BuyIn, and other scenes do nothing
// more.
void ButtonController::ButtonClicked(ButtonMessage message) {
    switch (message) {
        case ButtonMessage::HelpView_Return:
            if (GameHelpView)
                if (auto* source = GameHelpView->GetComponent<engine::AudioSource>()) source->Play();
            PBNotificationCenter::Instance().PostNotification(this, BingoNotice::HelpClosed);
            break;
        case ButtonMessage::HelpView_Back: SendToParent("Back"); break;
        case ButtonMessage::HelpView_Next: SendToParent("Next"); break;
        default: break;
    }
    const std::string scene = SceneRecorder::SceneRecorder::GetCurrentScene();
    if (scene.find("Base") != std::string::npos) {
        // Presses inside the help view stay there.
        if (InsideHelpView()) return;
        // These two concern the program's window rather than the round, so they go to the Client
        // object and not up to the game.
        if (message == ButtonMessage::ExitGame || message == ButtonMessage::FullScreen) {
            if (engine::GameObject* client = engine::GameObject::Find("Client"))
                client->SendMessage("OnlineButtonEvent", Any(message), SendMessageOptions::DontRequireReceiver);
            return;
        }
        // Goes to the direct parent in the hierarchy, which need not be the object in the parent
        // field that SendToParent uses.
        if (engine::Transform* up = transform()->parent())
            up->gameObject()->SendMessage("ButtonClickedUpward", Any(message), SendMessageOptions::DontRequireReceiver);
    } else if (scene.find("Table") != std::string::npos) {
        if (message != ButtonMessage::BuyIn) {
            PBDebug::Log("Not Implemented");
            return;
        }
        if (engine::GameObject* slider = engine::GameObject::Find("BuyInSlider"))
            slider->SendMessage("Open", SendMessageOptions::DontRequireReceiver);
    }
}

// Choices made in a popup: the main message names the popup and the sub message the entry. Outside
// a Base scene they are ignored.
void ButtonController::ButtonClicked(const Common::PopupButtonMessageStruct& msg) {
    if (!InBaseScene()) return;
    const ButtonMessage sub = msg.subButtonMessage;
    switch (msg.mainButtonMessage) {
        case ButtonMessage::Speed1: {
            // Counts from SubButton1, which gives step 1; the entry two values after it gives 3,
            // and anything outside 1 to 3 is dropped.
            const int32_t step = static_cast<int32_t>(sub) - static_cast<int32_t>(ButtonMessage::SubButton1) + 1;
            if (step < 1 || step > 3) return;
            engine::GameObject* speed = Child("Button_Info/Root/Speed");
            engine::GameObject* choice = Child("Button_Info/RootSpeed/SubButton" + std::to_string(step));
            // The speed button takes on the picture of the chosen entry. This is appearance only:
            // the speed is sent below even if a renderer or material is missing.
            if (speed && choice) {
                auto* from = choice->GetComponent<engine::Renderer>();
                auto* to = speed->GetComponent<engine::Renderer>();
                if (from && to && from->sharedMaterial() && to->sharedMaterial())
                    to->material()->SetMainTexture(from->sharedMaterial()->mainTexture());
            }
            // The payload is a whole step here but a float speed in ChangeBallSpeedStep, under the
            // same message name, so the argument's type must be kept.
            SendToBallSet("ChangeSpeed", Any(step));
            break;
        }
        case ButtonMessage::Info:
            switch (sub) {
                case ButtonMessage::Help: OpenHelp(); break;
                case ButtonMessage::Return: SendToParent("Cashout"); break;
                case ButtonMessage::Volume1:
                case ButtonMessage::Volume2:
                    // Volume1 steps down and Volume2 up. With IconOnly the bars and the icon
                    // change while the listener's volume is left alone.
                    if (infoMenu.volume != VolumeEntries::None)
                        StepVolume(sub == ButtonMessage::Volume2, infoMenu.volume == VolumeEntries::IconOnly);
                    break;
                case ButtonMessage::Volume3:
                    if (infoMenu.volume == VolumeEntries::Steps) engine::AudioListener::SetVolume(0);
                    break;
                case ButtonMessage::Mute:
                    if (infoMenu.volume == VolumeEntries::Steps) engine::AudioListener::SetVolume(0.3f);
                    break;
                case ButtonMessage::Speed1: ChangeBallSpeedStep(false); break;
                case ButtonMessage::Speed2: ChangeBallSpeedStep(true); break;
                default: break;
            }
            break;
        case ButtonMessage::Denom: ChooseDenom(sub); break;
        default: PBDebug::Log("Not Implemented"); break;
    }
}

void ButtonController::OpenHelp() {
    if (GameHelpView) GameHelpView->SetActive(true);
    if (info) info->SendMessage("ClickHelpButton", SendMessageOptions::DontRequireReceiver);
    PBNotificationCenter::Instance().PostNotification(this, BingoNotice::HelpOpened);
    // Out of touch while the help shows, so nothing under it acts (a bet, a round, a menu).
    if (infoMenu.helpHidesPanel) gameObject()->SetActive(false);
}

// The ladder runs 1.0, 0.5, 0.3, 0; a volume off the ladder stays as it is.
void ButtonController::StepVolume(bool up, bool iconOnly) {
    const float v = engine::AudioListener::volume();
    // Each step switches a single bar. Going down from 0.5 hides Value1 and leaves only Value0
    // lit, which is the picture SetVolumeIcon draws for 0.3.
    const auto bar = [&](const char* name, bool shown) {
        SetActive(std::string("Button_Info/Root/Volume/") + name, shown);
    };
    float next = v;
    if (!up) {
        switch (Tenths(v)) {
            case 10:
                next = 0.5f;
                bar("Value2", false);
                ShowVolumeSprite("Button_Sound");
                g_bIsMute = false;
                break;
            case 5:
                next = 0.3f;
                bar("Value1", false);
                ShowVolumeSprite("Button_Sound");
                g_bIsMute = false;
                break;
            // The step into silence also swaps the icon, sets the mute flag and lights lamp mask
            // 64; the step up from 0 undoes all three.
            case 3:
                next = 0;
                bar("Value0", false);
                ShowVolumeSprite("Button_Sound_Mute");
                g_bIsMute = true;
                Lights(64, true);
                break;
            default: break;
        }
    } else {
        // Cleared ahead of the switch, so a press upward ends the mute flag even where the volume
        // has no further step.
        g_bIsMute = false;
        switch (Tenths(v)) {
            case 5:
                next = 1.0f;
                bar("Value2", true);
                ShowVolumeSprite("Button_Sound");
                break;
            case 3:
                next = 0.5f;
                bar("Value1", true);
                ShowVolumeSprite("Button_Sound");
                break;
            case 0:
                next = 0.3f;
                bar("Value0", true);
                ShowVolumeSprite("Button_Sound");
                Lights(64, false);
                break;
            default: break;
        }
    }
    if (!iconOnly) ApplyVolume(next);
}

void ButtonController::ApplyVolume(float volume) {
    engine::AudioListener::SetVolume(volume);
    // Reads the volume back from the listener, so the kept value is the one the engine holds and
    // not merely the one asked for.
    g_fSoundVolue = engine::AudioListener::volume();
}

// The name is remembered even without a sprite renderer to show it. A name that matches no frame
// leaves the old picture in place.
void ButtonController::ShowVolumeSprite(const std::string& name) {
    volumeSprite_ = name;
    engine::GameObject* volume = Child("Button_Info/Root/Volume");
    auto* renderer = volume ? volume->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!renderer) return;
    for (const auto& frame : VolumeFrames)
        if (frame && frame->name == name) renderer->SetSprite(frame);
}

// The ball set's own speed, read by name as the scene data declares it; 0 without a ball set.
float ButtonController::BallSpeed() const {
    engine::GameObject* balls = BallSet();
    if (!balls) return 0;
    for (size_t i = 0; i < balls->componentCount(); ++i) {
        engine::Component* component = balls->GetComponentAt(i);
        const engine::TypeInfo* type = engine::TypeRegistry::Of(typeid(*component));
        const engine::FieldInfo* field = type ? type->FindField("speed") : nullptr;
        if (!field) continue;
        // The type was found from the component's dynamic type, so the field needs the address of
        // the complete object. dynamic_cast to const void* yields that; the plain Component
        // pointer may point elsewhere inside it.
        const Any value = field->Get(dynamic_cast<const void*>(component));
        // A speed field of another type is passed over and the search goes on with the next
        // component.
        if (const float* f = value.TryAs<float>()) return *f;
    }
    return 0;
}

// The ladder is 0.4, 0.8, 1.5. From 0.8 a faster step gives 1.5; from 1.5 there is none, next
// stays 0 and nothing is sent. A speed off the ladder, or the 0 of a missing ball set, also stays
// put.
void ButtonController::ChangeBallSpeedStep(bool faster) {
    const int32_t now = Tenths(BallSpeed());
    float next = 0;
    if (faster) {
        if (now == 4)
            next = 0.8f;
        else if (now == 8)
            next = 1.5f;
    } else {
        if (now == 8)
            next = 0.4f;
        else if (now == 15)
            next = 0.8f;
    }
    if (next == 0) return;
    SendToBallSet("ChangeSpeed", Any(next));
    // Must follow the message, because the icon is drawn from the speed read back from the ball
    // set.
    SetSpeedIcon();
}

// Covers both layouts, whichever is in use. Children without SubButton in their name, such as a
// background, keep their colour.
void ButtonController::GreyDenomChoices() {
    for (const char* root : {"Button_Denom/Root", "Button_Denom/Root2"})
        if (engine::Transform* choices = transform()->Find(root))
            for (int32_t i = 0; i < choices->childCount(); ++i)
                if (engine::Transform* child = choices->GetChild(i);
                    child->gameObject()->name().find("SubButton") != std::string::npos)
                    TintOwn(child->gameObject(), true);
}

// Lights one choice and copies its picture to the popup's face. It does not grey the others, so
// callers run GreyDenomChoices first.
void ButtonController::MarkDenomChoice(const std::string& path) {
    engine::GameObject* choice = Child(path);
    if (!choice) return;
    TintOwn(choice, false);
    engine::GameObject* face = Child("Button_Denom/Denom");
    auto* from = choice->GetComponent<engine::Renderer>();
    auto* to = face ? face->GetComponent<engine::Renderer>() : nullptr;
    if (from && to && from->sharedMaterial() && to->sharedMaterial())
        to->material()->SetMainTexture(from->sharedMaterial()->mainTexture());
}

void ButtonController::ChooseDenom(ButtonMessage sub) {
    PatternBingoModel* m = PatternBingoModel::Current();
    // The choice is refused before anything is recoloured, so the panel goes on showing the
    // denomination in force.
    if (!m || m->bIsBVInserting() || m->eumSettingDenom() == REDazedurBaseManager::SettingDenom::Setting_1) return;
    GreyDenomChoices();
    const char* root = DenomRoot(m->eumSettingDenom());
    // Converts the message's value to the number in the button's name: 20 gives 1, and with
    // Setting_5 the path Button_Denom/Root2/SubButton1.
    const int32_t n = static_cast<int32_t>(sub) - 19;
    float value = 0;
    if (root) {
        MarkDenomChoice(std::string(root) + "/SubButton" + std::to_string(n));
        // The value comes from the entry found under the message's own name; without such an entry
        // it stays 0.
        if (engine::GameObject* choice = Child(std::string(root) + "/" + Common::ButtonMessageName(sub)))
            if (auto* entry = choice->GetComponent<Common::SymbolPopupSubButtonForDenom>())
                value = entry->SetDenomValue();
    }
    SendToParent("SetDenomForDenomValue", Any(value));
}

void ButtonController::ToggleClicked(const std::shared_ptr<Common::ToggleButtonMessageStruct>& msg) {
    if (!msg) return;
    PBDebug::Log("Toggle " + msg->ToString());
    // Reaches this object and those below it, so each toggle on the panel can adjust itself to the
    // one pressed.
    gameObject()->BroadcastMessage("Toggle", Any(msg), SendMessageOptions::DontRequireReceiver);
    const auto setVolume = [this](float volume) {
        // A title can take the volume away from the toggles; the broadcast above still goes out,
        // so their look follows the press.
        if (panel.togglesSetVolume) engine::AudioListener::SetVolume(volume);
    };
    switch (msg->buttonMessage) {
        case ButtonMessage::Volume1: setVolume(0.3f); break;
        case ButtonMessage::Volume2: setVolume(0.6f); break;
        case ButtonMessage::Volume3: setVolume(1.0f); break;
        case ButtonMessage::Mute: setVolume(0); break;
        case ButtonMessage::Speed1: SendToBallSet("ChangeSpeed", Any(0.5)); break;
        case ButtonMessage::Speed2: SendToBallSet("ChangeSpeed", Any(0.7)); break;
        case ButtonMessage::Speed3: SendToBallSet("ChangeSpeed", Any(int32_t{1})); break;
        default: break;
    }
}

void ButtonController::PlayAudio(const std::shared_ptr<engine::AudioClip>& clip) {
    auto* source = GetComponent<engine::AudioSource>();
    // A clip that is already playing is not restarted by a second request; a different clip
    // replaces the current one.
    if (!source || !clip || (source->clip() == clip && source->isPlaying())) return;
    source->SetClip(clip);
    source->Play();
}

// Redraws the icon and all three bars from the listener's volume, where StepVolume changes only
// one bar. A volume off the ladder, say 0.6, updates the icon and leaves the bars as they were.
void ButtonController::SetVolumeIcon() {
    const float v = engine::AudioListener::volume();
    ShowVolumeSprite(v > 0 ? "Button_Sound" : "Button_Sound_Mute");
    const int32_t tenths = Tenths(v);
    PBDebug::Log("SetVolumeIcon AudioListener volume:" + engine::NetFormat::ToString(v));
    PBDebug::Log("SetVolumeIcon vol:" + std::to_string(tenths));
    const auto bars = [&](bool b0, bool b1, bool b2) {
        SetActive("Button_Info/Root/Volume/Value0", b0);
        SetActive("Button_Info/Root/Volume/Value1", b1);
        SetActive("Button_Info/Root/Volume/Value2", b2);
    };
    switch (tenths) {
        case 0: bars(false, false, false); break;
        case 3: bars(true, false, false); break;
        case 5: bars(true, true, false); break;
        case 10: bars(true, true, true); break;
        default: break;
    }
}

// One bar for 0.4, two for 0.8 and three for 1.5. Any other speed, including the 0 read without a
// ball set, leaves the bars unchanged.
void ButtonController::SetSpeedIcon() {
    if (!Child("Button_Info/Root/Speed")) return;
    const auto bars = [&](bool b0, bool b1, bool b2) {
        SetActive("Button_Info/Root/Speed/Value0", b0);
        SetActive("Button_Info/Root/Speed/Value1", b1);
        SetActive("Button_Info/Root/Speed/Value2", b2);
    };
    switch (Tenths(BallSpeed())) {
        case 4: bars(true, false, false); break;
        case 8: bars(true, true, false); break;
        case 15: bars(true, true, true); break;
        default: break;
    }
}

void ButtonController::MuteControl(bool r_bIsBlackMiniGame) {
    if (!r_bIsBlackMiniGame || !panel.coverMutes) return;
    // Read before the listener is silenced, so g_fSoundVolue holds the level from before the
    // cover. A call with false changes nothing here.
    g_fSoundVolue = engine::AudioListener::volume();
    engine::AudioListener::SetVolume(0);
}

// Makes the popup show the model's current denomination again. All choices are greyed first, so if
// none matches none stays lit.
void ButtonController::RecoverData() {
    PatternBingoModel* m = PatternBingoModel::Current();
    if (!m) return;
    const char* root = m->eumSettingDenom() == REDazedurBaseManager::SettingDenom::Setting_5 ? "Button_Denom/Root2"
                                                                                             : "Button_Denom/Root";
    GreyDenomChoices();
    engine::Transform* choices = transform()->Find(root);
    if (!choices) return;
    for (int32_t i = 0; i < choices->childCount(); ++i) {
        engine::GameObject* child = choices->GetChild(i)->gameObject();
        if (child->name().find("SubButton") == std::string::npos) continue;
        auto* entry = child->GetComponent<Common::SymbolPopupSubButtonForDenom>();
        // An exact float comparison: the entry must yield the very value the model holds, as a
        // nearly equal one is not marked.
        if (entry && entry->SetDenomValue() == m->fCurrentDenom())
            MarkDenomChoice(std::string(root) + "/" + child->name());
    }
}

void ButtonController::Initial(const MessageDictionary& data) {
    // Entry 4 must hold a byte. If it is absent or of another type, the amount keeps its earlier
    // value.
    if (const Any* amount = data.Find(4))
        if (const uint8_t* servers = amount->TryAs<uint8_t>()) _serverAmount = *servers;
}

// Keeps the last buttons and renumbers them from 1. With an amount of 3, Server1 to Server5 go and
// Server6 to Server8 become Server1 to Server3; with 8 or more nothing changes. It counts on the
// full set of eight, so a second run would drop buttons that were already renumbered.
void ButtonController::SetupServerButtons() {
    if (Lower(SceneRecorder::SceneRecorder::GetCurrentScene()).find("base") == std::string::npos) return;
    if (InsideHelpView()) return;
    constexpr int32_t kServers = 8;
    const int32_t dropped = kServers - std::min<int32_t>(_serverAmount, kServers);
    for (int32_t i = 1; i <= kServers; ++i) {
        engine::GameObject* server = Child("Server" + std::to_string(i));
        if (!server) continue;
        if (i <= dropped) {
            // Detached at once, so the renumbered buttons below never meet a dying namesake.
            server->transform()->SetParent(nullptr);
            engine::Object::Destroy(server);
        } else {
            server->SetName("Server" + std::to_string(i - dropped));
        }
    }
}

// Click toggles a popup, so it is sent only to one that is open. At most one closes per call, Info
// before Denom, and the result tells whether one did.
bool ButtonController::ClosePopup() {
    if (m_pbInfo && m_pbInfo->bIsOpen()) {
        m_pbInfo->gameObject()->SendMessage("Click", SendMessageOptions::DontRequireReceiver);
        return true;
    }
    if (m_pbDenom && m_pbDenom->bIsOpen()) {
        m_pbDenom->gameObject()->SendMessage("Click", SendMessageOptions::DontRequireReceiver);
        return true;
    }
    return false;
}

// The device's back key: it quits where the title says so (a round in play is kept and comes back
// at the next start); elsewhere it goes home as the lobby's home button does, and a game on its
// own (the cabinet, no lobby listening) quits.
void ButtonController::Back() {
    if (keys.backQuits) {
        engine::Application::Quit();
        return;
    }
    using ::Common::Event::EventManager;
    using ::Common::Event::EventTable::LobbyUpdate;
    auto* lobby = EventManager::LobbyEvent();
    if (lobby && lobby->Count() > 0) {
        lobby->DispatchCallback(LobbyUpdate::Home, engine::ObjectArray{});
        return;
    }
    engine::Application::Quit();
}

// Goes through the button's own Click rather than calling the action directly. A path without a
// SymbolButton does nothing.
void ButtonController::ClickButton(std::string_view path) {
    if (engine::GameObject* button = Child(path))
        if (auto* symbol = button->GetComponent<Common::SymbolButton>()) symbol->Click();
}

void ButtonController::ChangeNumberKey(bool infoOpen) {
    // Must be read before ClosePopup, which may close the very popup it asks about.
    const bool denomOpen = m_pbDenom && m_pbDenom->bIsOpen();
    // In this mode the key acts as Play does: with Info open it clicks the button and closes the
    // popup, with only Denom open it just closes it, and with neither open nothing happens here.
    if (keys.changeNumberAsPlay) {
        if (infoOpen) {
            ClickButton("Button_ChangeNumber");
            ClosePopup();
        } else if (denomOpen) {
            ClosePopup();
        }
        return;
    }
    ClosePopup();
    // The key closes any popup, but a press that only served to close Denom does not change the
    // numbers as well.
    if (infoOpen || !denomOpen) ButtonClicked(ButtonMessage::ChangeNumber);
}

// Addressed to the scene root, unlike SendToParent, so the receiver does not depend on where the
// panel hangs.
void ButtonController::SendAction(InputAction action) {
    transform()->root()->gameObject()->SendMessage("Action", Any(action), SendMessageOptions::DontRequireReceiver);
}

// The cabinet's inputs by their names in the input settings, and the device's keys. They are the
// bar's: the help view's panel, up over the game, would act on each a second time.
void ButtonController::Update() {
    using engine::Input;
    // Inputs of a locked frame are dropped, not queued: a key released during the lock has no
    // effect afterwards.
    if (PBController::MachineLock() || InsideHelpView()) return;
    if (Input::GetKeyUp(engine::KeyCode::F1)) SendToParent("EmitParticle");
    if (Input::GetKeyUp(engine::KeyCode::Escape)) Back();
    // Taken once for the frame. The ExtraBall branch may close the popup, yet Play and
    // ChangeNumber below still go by how it stood at the start.
    const bool infoOpen = m_pbInfo && m_pbInfo->bIsOpen();
    if (Input::GetButtonDown("ExtraBall")) {
        if (infoOpen) m_pbInfo->gameObject()->SendMessage("Click", SendMessageOptions::DontRequireReceiver);
        SendAction(InputAction::ExtraBall);
    }
    // With Info open the press plays and closes the popup; with Denom open it only closes it.
    // Without an open popup this branch does nothing.
    if (Input::GetButtonUp("Play")) {
        if (infoOpen) {
            ClickButton("Button_Play");
            ClosePopup();
        } else if (m_pbDenom && m_pbDenom->bIsOpen()) {
            ClosePopup();
        }
    }
    if (Input::GetButtonUp("ChangeNumber")) ChangeNumberKey(infoOpen);
    if (Input::GetButtonDown("AddCredit")) SendAction(InputAction::AddCredit);
    if (Input::GetButtonDown("HistoryRequest")) SendAction(InputAction::HistoryRequest);
    if (Input::GetButtonDown("Bet")) {
        ClosePopup();
        SendAction(InputAction::Bet);
    }
    if (Input::GetButtonDown("OpenCard")) {
        // The popup closes in any scene, while the action itself is kept to a Base scene.
        ClosePopup();
        if (InBaseScene()) SendAction(InputAction::OpenCard);
    }
    if (Input::GetButtonDown("Turbo")) {
        const float speed = BallSpeed();
        // Toggles between 1.5 and the speed before it: at 0.4 the first press stores 0.4 and sends
        // 1.5, the second sends 0.4 again.
        if (Tenths(speed) != 15) {
            m_fSpeed = speed;
            SendToBallSet("ChangeSpeed", Any(1.5f));
        } else {
            SendToBallSet("ChangeSpeed", Any(m_fSpeed));
        }
        SetSpeedIcon();
    }
    if (Input::GetButtonDown("CashOut")) {
        ClosePopup();
        SendAction(InputAction::CashOut);
    }
    if (Input::GetButtonUp("DumpLog"))
        if (PatternBingoModel* m = PatternBingoModel::Current())
            m->DumpLog(bingo_detail::StateName(PBController::iCurrentState()));
    if (Input::GetButtonDown("Service"))
        if (PatternBingoModel* m = PatternBingoModel::Current(); m && !m->bIsLock()) {
            // In the Demo state the press is passed on as an action. In other states it only flips
            // the light flag, and only on a machine with LEDs.
            if (PBController::iCurrentState() == GameState::Demo)
                SendAction(InputAction::Service);
            else if (m->cSettings().bHasLED())
                m_bIsLEDServicelight = !m_bIsLEDServicelight;
        }
}

// Holding Play or AutoPlay while balls are being dealt toggles dealing them one by one. In other
// states, and for other buttons, a long press is merely logged.
void ButtonController::ButtonLongPressed(ButtonMessage message) {
    PBDebug::Log(Common::ButtonMessageName(message) + " LongPressed");
    if (message != ButtonMessage::Play && message != ButtonMessage::AutoPlay) return;
    if (PBController::iCurrentState() != GameState::DealingBall) return;
    if (engine::Transform* balls = transform()->root()->Find("BallSet"))
        balls->gameObject()->SendMessage("TogglePlayBallOneByOne", SendMessageOptions::DontRequireReceiver);
}

void ButtonController::DimButton(bool dim, const std::vector<std::string>& names) {
    for (const std::string& path : names) DimOne(dim, path);
}

// A path without a child is not recorded either, so dimmed_ holds only buttons that existed when
// they were dimmed.
void ButtonController::DimOne(bool dim, std::string_view path) {
    engine::GameObject* button = Child(path);
    if (!button) return;
    SetDimmed(path, dim);
    Tint(button, dim);
    // The help button has a greyed half in its texture.
    if (path.find("Help", 1) != std::string_view::npos)
        SetOwnOffset(button, dim ? m_vOffestButton.x : m_vNormalButton.x);
}

// Undimming sets an entry to false and keeps it. A path that was not dimmed before gets no entry,
// so a missing one means not dimmed.
void ButtonController::SetDimmed(std::string_view path, bool dim) {
    if (const auto it = dimmed_.find(path); it != dimmed_.end())
        it->second = dim;
    else if (dim)
        dimmed_.emplace(std::string(path), true);
}

void ButtonController::ToggleButton(const std::vector<std::string>& names) {
    for (const std::string& path : names)
        if (engine::GameObject* button = Child(path)) button->SetActive(!button->activeSelf());
}

// The shift is added to the current position, so calls accumulate: two moves up take two moves
// down to undo.
void ButtonController::BringButton(bool up, const std::vector<std::string>& names) {
    for (const std::string& path : names) {
        engine::GameObject* button = Child(path);
        if (!button) continue;
        auto position = button->transform()->localPosition();
        position.y += up ? kBringOffset : -kBringOffset;
        button->transform()->SetLocalPosition(position);
    }
}

void ButtonController::SwitchNamed(const std::vector<std::string>& names, bool enable) {
    for (const std::string& name : names) {
        // Info and Denom are short forms for longer paths; other names are used as paths
        // themselves. The view refers to a literal or to the list's own string, and both outlast
        // the call below.
        const std::string_view path = name == "Info"    ? "PopupButton/Info"
                                      : name == "Denom" ? "Button_Denom/Denom"
                                                        : std::string_view(name);
        DimOne(!enable, path);
    }
}

void ButtonController::SwitchButtons2(bool enable) { SwitchNamed(SwitchButtonNames2, enable); }

// The title's all-cards button follows the card count, whatever `enable` is: dimmed only while
// the whole set is in play.
void ButtonController::SwitchButtons(bool enable) {
    SwitchNamed(SwitchButtonNames, enable);
    const PatternBingoModel* m = PatternBingoModel::Current();
    if (!m) return;
    PBDebug::WriteLogF("PatterBingoManager CardCount{}", m->iCardCount());
    const auto& flow = m->TitlePanelFlow();
    // Runs after the named buttons, so the card count has the last word even if the same button is
    // in the list.
    if (!flow.allCardButton.empty()) DimOne(m->AllCardsInPlay(), flow.allCardButton);
}

// Chooses which group of buttons shows. Outside the extra ball state it is AutoPlay and Play;
// within it, End and ExtraBall if the player decides, that is without auto play or with the Ask
// policy. Auto play with BuyAll keeps the normal group and turns Play into the buying button.
// Under any other policy the panel stays as it is.
void ButtonController::ControllerExtraBallAndCancelButton(bool r_bIsExtraBallState) {
    const AutoPlayManager* menu = AutoPlayManager::Instance();
    const bool autoPlay = menu && menu->AutoState();
    const auto policy = AutoPlayManager::CurrentExtraType();
    const StopInSets stop = panel.stopInExtraBallSets;
    const auto normalSet = [&](bool withStop) {
        for (const char* name : {"Button_AutoPlay", "Button_Play"}) SetActive(name, true);
        // Stop is only ever shown by this helper, so a call without it leaves the button as it
        // was.
        if (withStop) SetActive("Button_Stop", true);
        for (const char* name : {"Button_End", "Button_ExtraBall"}) SetActive(name, false);
    };
    if (!r_bIsExtraBallState) {
        normalSet(stop == StopInSets::All);
        return;
    }
    if (!autoPlay || policy == AutoPlayManager::ExtraBallType::Ask) {
        for (const char* name : {"Button_AutoPlay", "Button_Play"}) SetActive(name, false);
        if (stop == StopInSets::All) SetActive("Button_Stop", false);
        for (const char* name : {"Button_End", "Button_ExtraBall"}) {
            SetActive(name, true);
            if (engine::GameObject* button = Child(name))
                if (auto* renderer = button->GetComponent<engine::Renderer>())
                    if (auto material = renderer->sharedMaterial()) material->SetMainTextureOffset({0, 0});
        }
        return;
    }
    if (policy == AutoPlayManager::ExtraBallType::BuyAll) {
        normalSet(stop != StopInSets::None);
        if (engine::GameObject* play = Child("Button_Play")) {
            // Play keeps its place but now sends BuyExtraBall, the message BonusEnter also listens
            // for.
            play->SendMessage("SetButtonMessage", Any(ButtonMessage::BuyExtraBall),
                              SendMessageOptions::DontRequireReceiver);
            // The collider is enabled directly and not through DimOne, so the record has to be
            // updated by hand. The colour is not touched.
            SetDimmed("Button_Play", false);
            if (auto* collider = play->GetComponent<engine::Collider>()) collider->SetEnabled(true);
        }
    }
}

void ButtonController::SwitchAutoPlay(bool enable) {
    if (panel.switchAutoPlayTakesTouch) {
        // Recorded as dimmed because the button stops taking touches while auto play runs,
        // although its colour stays the same.
        SetDimmed("Button_AutoPlay", enable);
        if (engine::GameObject* autoPlay = Child("Button_AutoPlay"))
            if (auto* collider = autoPlay->GetComponent<engine::Collider>()) collider->SetEnabled(!enable);
    }
    SetActive("Button_Stop", enable);
    // Once auto play ends, both buttons return to the start of their texture, each on its own
    // material.
    if (!enable)
        for (const char* name : {"Button_AutoPlay", "Button_Stop"})
            if (engine::GameObject* button = Child(name)) SetOwnOffset(button, 0);
}

}  // namespace Korvane::Bingo::Client
