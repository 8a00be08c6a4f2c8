/*
 * Routes the panel's button presses and changes how its buttons look and whether they count as
 * dimmed. ButtonClicked sends help navigation to the parent reference, exit and full-screen
 * requests to the "Client" object, and other presses up the transform hierarchy. The panel
 * operations find buttons by child path and skip paths that don't resolve. They share dimmed_, a
 * set of path strings that IsDimmed reads, so a button must be queried with the same path it was
 * dimmed under.
 */
#include "bingo/quenmoor/client/ButtonController.h"

#include "bingo/base/PBDebug.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/quenmoor/client/AutoPlayManager.h"
#include "bingo/quenmoor/client/PBController.h"
#include "bingo/quenmoor/model/PatternBingoManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Color.h"

#include <algorithm>
#include <cctype>

namespace Korvane::Bingo::Quenmoor {

using engine::Any;
using engine::SendMessageOptions;
using RIZori::Quenmoor::PatternBingoManager;

ENGINE_TYPE(ButtonController, "Korvane.Bingo.Quenmoor.ButtonController") {
    // DimButton is overloaded, so the cast is needed to pick the form that takes just the list and
    // dims; UnDimButton is the registered counterpart.
    type.Base<engine::Behaviour>()
        .Method("ButtonClicked", &ButtonController::ButtonClicked)
        .Method("ButtonLongPressed", &ButtonController::ButtonLongPressed)
        .Method("DimButton", static_cast<void (ButtonController::*)(const std::vector<std::string>&)>(&ButtonController::DimButton))
        .Method("UnDimButton", &ButtonController::UnDimButton)
        .Method("ToggleButton", &ButtonController::ToggleButton)
        .Method("BringButtonUp", &ButtonController::BringButtonUp)
        .Method("BringButtonDown", &ButtonController::BringButtonDown)
        .Method("SwitchButtons", &ButtonController::SwitchButtons)
        .Method("ControllerExtraBallAndCancelButton", &ButtonController::ControllerExtraBallAndCancelButton)
        .Method("SwitchAutoPlay", &ButtonController::SwitchAutoPlay);
}

namespace {
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

// The colour goes onto the shared material, so another renderer that uses the same material is
// tinted along with it.
void Tint(engine::GameObject* button, bool dim) {
    if (auto* renderer = button->GetComponent<engine::Renderer>())
        if (auto material = renderer->sharedMaterial()) material->SetColor(dim ? kGrey : engine::Color::white());
}

// The shared material is used for the null check, but the offset is written through material(),
// unlike the colour in Tint.
void SetOwnOffset(engine::GameObject* button, float x) {
    if (auto* renderer = button->GetComponent<engine::Renderer>(); renderer && renderer->sharedMaterial())
        renderer->material()->SetMainTextureOffset({x, 0});
}

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
}  // namespace

void ButtonController::Start() {
    // A parent that is already set is kept; otherwise the transform's own parent is used.
    if (!parent) parent = transform()->parent();
    if (PatternBingoManager::HasInstance() && PatternBingoManager::Instance().cSettings().bHasIOButton())
        PatternBingoManager::Instance().IO_ButtonLedSet(2, false);
}

// Returns null when the path has no match, which the callers treat as nothing to do.
engine::GameObject* ButtonController::Child(const std::string& path) const {
    engine::Transform* child = transform()->Find(path);
    return child ? child->gameObject() : nullptr;
}

void ButtonController::SetActive(const std::string& path, bool active) const {
    if (engine::GameObject* child = Child(path)) child->SetActive(active);
}

void ButtonController::SendToParent(std::string_view message, const Any& value) {
    if (engine::Transform* target = parent.Get()) target->gameObject()->SendMessage(message, value, SendMessageOptions::DontRequireReceiver);
}

void ButtonController::SendSpinToParent() { SendToParent("Spin"); }

void ButtonController::ButtonClicked(ButtonMessage message) {
    // These cases don't end the call. HelpView_Next, for example, sends "Next" to the parent, and
    // it stops there if the parent's name contains "help" in upper or lower case; under another
    // parent it also travels upward below.
    switch (message) {
        case ButtonMessage::HelpView_Return: PBNotificationCenter::Instance().PostNotification(this, 20025); break;
        case ButtonMessage::HelpView_Back: SendToParent("Back"); break;
        case ButtonMessage::HelpView_Next: SendToParent("Next"); break;
        default: break;
    }
    // Presses inside the help view stay there.
    if (parent && Lower(parent->gameObject()->name()).find("help") != std::string::npos) return;
    if (message == ButtonMessage::ExitGame || message == ButtonMessage::FullScreen) {
        if (engine::GameObject* client = engine::GameObject::Find("Client"))
            client->SendMessage("OnlineButtonEvent", Any(message), SendMessageOptions::DontRequireReceiver);
        return;
    }
    // Goes to the transform's actual parent, not to the parent reference that SendToParent uses.
    if (engine::Transform* up = transform()->parent())
        up->gameObject()->SendMessage("ButtonClickedUpward", Any(message), SendMessageOptions::DontRequireReceiver);
}

void ButtonController::ButtonLongPressed(ButtonMessage message) {
    PBDebug::Log(std::to_string(static_cast<int32_t>(message)) + " LongPressed");
    // A long press counts just for Play and AutoPlay, and only while balls are being dealt; there
    // it toggles dealing one by one.
    if (message != ButtonMessage::Play && message != ButtonMessage::AutoPlay) return;
    if (PBController::iCurrentState() != GameState::DealingBall) return;
    if (engine::Transform* balls = transform()->root()->Find("BallSet"))
        balls->gameObject()->SendMessage("TogglePlayBallOneByOne", SendMessageOptions::DontRequireReceiver);
}

void ButtonController::DimButton(bool dim, const std::vector<std::string>& names) {
    // Only paths that resolve to a child enter or leave dimmed_. The "Help" search starts at index
    // 1, so "Button_Help" matches at index 7, while a path with "Help" just at its start does not.
    for (const std::string& path : names) {
        engine::GameObject* button = Child(path);
        if (!button) continue;
        if (dim) dimmed_.insert(path);
        else dimmed_.erase(path);
        Tint(button, dim);
        // The help button has a greyed half in its texture.
        if (path.find("Help", 1) != std::string::npos) SetOwnOffset(button, dim ? 0.5f : 0.0f);
    }
}

void ButtonController::ToggleButton(const std::vector<std::string>& names) {
    // Flips each button's own active flag, so a name listed twice ends up as it began.
    for (const std::string& path : names)
        if (engine::GameObject* button = Child(path)) button->SetActive(!button->activeSelf());
}

void ButtonController::BringButton(bool up, const std::vector<std::string>& names) {
    for (const std::string& path : names) {
        engine::GameObject* button = Child(path);
        if (!button) continue;
        auto position = button->transform()->localPosition();
        // The move is relative to the current position. Two calls up raise a button by 168 units,
        // and it takes two calls down to bring it back.
        position.y += up ? kBringOffset : -kBringOffset;
        button->transform()->SetLocalPosition(position);
    }
}

void ButtonController::SwitchButtons(bool enable) {
    for (const std::string& name : SwitchButtonNames) {
        // "Info" and "Denom" sit deeper in the hierarchy, so their short names become full child
        // paths. They are then dimmed under those paths: IsDimmed("PopupButton/Info") is the query
        // that matches, not IsDimmed("Info").
        const std::string path = name == "Info" ? "PopupButton/Info" : name == "Denom" ? "Button_Denom/Denom" : name;
        DimButton(!enable, {path});
    }
    if (PatternBingoManager::HasInstance())
        PBDebug::WriteLog("PatterBingoManager CardCount" + std::to_string(PatternBingoManager::Instance().iCardCount()));
}

void ButtonController::ControllerExtraBallAndCancelButton(bool r_bIsExtraBallState) {
    const AutoPlayManager* menu = AutoPlayManager::Instance();
    // Without a menu instance auto-play counts as off, so an extra-ball state then shows the End
    // and ExtraBall buttons whatever the policy is.
    const bool autoPlay = menu && menu->AutoState();
    const auto policy = AutoPlayManager::CurrentExtraType();
    const auto normalSet = [&] {
        for (const char* name : {"Button_AutoPlay", "Button_Stop", "Button_Play"}) SetActive(name, true);
        for (const char* name : {"Button_End", "Button_ExtraBall"}) SetActive(name, false);
    };
    if (!r_bIsExtraBallState) {
        normalSet();
        return;
    }
    // The player has to decide here, so the End and ExtraBall pair replaces the play buttons.
    // During auto-play, a policy other than Ask or BuyAll changes nothing.
    if (!autoPlay || policy == AutoPlayManager::ExtraBallType::Ask) {
        for (const char* name : {"Button_AutoPlay", "Button_Stop", "Button_Play"}) SetActive(name, false);
        for (const char* name : {"Button_End", "Button_ExtraBall"}) {
            SetActive(name, true);
            if (engine::GameObject* button = Child(name))
                if (auto* renderer = button->GetComponent<engine::Renderer>())
                    if (auto material = renderer->sharedMaterial()) material->SetMainTextureOffset({0, 0});
        }
        return;
    }
    if (policy == AutoPlayManager::ExtraBallType::BuyAll) {
        normalSet();
        if (engine::GameObject* play = Child("Button_Play")) {
            // With BuyAll the ordinary set stays visible, but the Play button now sends
            // BuyExtraBall. Its dimmed entry is removed so that it accepts touches.
            play->SendMessage("SetButtonMessage", Any(ButtonMessage::BuyExtraBall), SendMessageOptions::DontRequireReceiver);
            dimmed_.erase("Button_Play");
        }
    }
}

void ButtonController::SwitchAutoPlay(bool enable) {
    // Records the button as dimmed without tinting it.
    if (enable) dimmed_.insert("Button_AutoPlay");
    else dimmed_.erase("Button_AutoPlay");
    SetActive("Button_Stop", enable);
    // Switching off also puts both textures back to offset 0; switching on leaves the offsets
    // alone.
    if (!enable)
        for (const char* name : {"Button_AutoPlay", "Button_Stop"})
            if (engine::GameObject* button = Child(name)) SetOwnOffset(button, 0);
}

}  // namespace Korvane::Bingo::Quenmoor
