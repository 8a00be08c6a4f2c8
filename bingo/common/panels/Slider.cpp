/*
 * Runs a buy-in dialogue by messages to other objects. Open shows the component and asks for the
 * balance, SetMaxAmount takes the answer and lets the panel appear, OnGUI turns the slider into a
 * percentage, and Confirm sends the amount before closing. Balances and the amount sent are in
 * hundredths, while the amount shown is in whole units.
 */
#include "bingo/common/panels/Slider.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/device/Screen.h"
#include "engine/input/Collider.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/NetFormat.h"
#include "engine/ui/GUI.h"

#include <algorithm>
#include <vector>

using namespace engine;

ENGINE_TYPE(Korvane::Bingo::Common::Slider, "Korvane.Bingo.Common.Slider") {
    using C = Korvane::Bingo::Common::Slider;
    type.Base<Behaviour>()
        .Field("msgBuyMore", &C::msgBuyMore)
        .Field("msgInsuff", &C::msgInsuff)
        .Field("dispInsuff", &C::dispInsuff)
        .Field("maxAmount", &C::maxAmount)
        .Field("amount", &C::amount)
        .Method("Open", &C::Open)
        .Method("SetMaxAmount", &C::SetMaxAmount)
        .Method("SimulateSetMaxAMount", &C::SimulateSetMaxAMount);
}

namespace Korvane::Bingo::Common {

namespace {

// A target that cannot be found is passed over, and one that does not handle the message is
// accepted too.
void SendTo(const char* object, std::string_view message, const Any& value = {}) {
    if (GameObject* target = GameObject::Find(object))
        target->SendMessage(message, value, SendMessageOptions::DontRequireReceiver);
}

}  // namespace

void Slider::Start() {
    guiSize = static_cast<float>(Screen::height()) / 800.0f;
    Particles(false);
    Show(false);
}

void Slider::FixedUpdate() {
    // The panel has its own size at a screen height of 868 and half of it at 434. The pivot is the
    // screen's centre, where panel() also centres the panel, so scaling does not shift it.
    guiSize = static_cast<float>(Screen::height()) / 868.0f;
    pivot = Vector2(static_cast<float>(Screen::width()) / 2, static_cast<float>(Screen::height()) / 2);
}

void Slider::Show(bool shown) {
    // The component's enabled state doubles as the open flag that panel() reads.
    SetEnabled(shown);
    if (auto* renderer = GetComponent<Renderer>()) renderer->SetEnabled(shown);
    if (auto* collider = GetComponent<Collider>()) collider->SetEnabled(shown);
}

void Slider::Particles(bool play) {
    if (auto* particles = GetComponent<ParticleSystem>()) {
        if (play)
            particles->Play();
        else
            particles->Stop();
    }
}

void Slider::Open() {
    Show(true);
    // Set before the request goes out: an answer arriving inside SendTo clears it, and setting it
    // afterwards would keep the panel hidden.
    waitMaxAmount = true;
    slideLevel = 0;
    Particles(true);
    SendTo("Client", "ReqAccount");
}

void Slider::SetMaxAmount(uint64_t balance) {
    maxAmount = balance;
    waitMaxAmount = false;
    Particles(false);
    // The division drops the hundredths, so a balance of 1234567 is sent as 12,345.00.
    SendTo("GUI", "UpdateAccountNumber", Any(NetFormat::ToString(maxAmount / 100, "#,##0.00")));
}

void Slider::SetSlideLevel(int32_t level) { slideLevel = std::clamp(level, 0, 100); }

// The share of the balance's whole units, rounded to the nearest unit and a half to the even one;
// worked in integers, so a balance past a float's 24 bits keeps every unit. The share is never
// more than the balance, so the amount in hundredths fits as well.
int64_t Slider::SlideAmount() const {
    // Dividing first keeps the product within maxAmount, so it cannot overflow. With 555000 at 33
    // percent, 5550 * 33 = 183150 gives 1831 and a rest of 50; 1831 is odd, so the result is 1832.
    // At 31 percent 172050 gives 1720, which is even and stays.
    const uint64_t slid = maxAmount / 100 * static_cast<uint64_t>(std::clamp(slideLevel, 0, 100));
    uint64_t whole = slid / 100;
    const uint64_t rest = slid % 100;
    if (rest > 50 || (rest == 50 && whole % 2 == 1)) ++whole;
    return static_cast<int64_t>(whole);
}

Slider::Panel Slider::panel() const {
    Panel drawn;
    // Between Open and the balance's arrival the component is enabled but draws nothing, so no
    // share of an old balance can be confirmed.
    drawn.shown = enabled() && !waitMaxAmount;
    if (!drawn.shown) return drawn;
    drawn.left = static_cast<float>(Screen::width() - 590) / 2;
    drawn.top = static_cast<float>(Screen::height() - 360) / 2;
    drawn.prompt = dispInsuff ? msgInsuff : msgBuyMore;
    drawn.amountText = NetFormat::ToString(SlideAmount(), "#,##0.00");
    return drawn;
}

// The panel is 590 by 360, laid out from its top left corner, the whole scaled by guiSize.
void Slider::OnGUI() {
    const Panel drawn = panel();
    if (!drawn.shown) return;
    GUI::ScaleAroundPivot(Vector2(guiSize, guiSize), pivot);
    const float x = drawn.left, y = drawn.top;
    GUI::Box(Rect{x, y, 590, 360});
    if (GUI::Button(Rect{x + 530, y + 10, 50, 50}, {}, "CloseButton")) {
        Close();
        // Closing ends this pass here, so the slider and CONFIRM are not handled after it.
        return;
    }
    GUI::Label(Rect{x + 20, y + 70, 550, 80}, drawn.prompt);
    const bool wasEnabled = GUI::enabled();
    // The bar behind the slider is drawn disabled, and the earlier state is put back so that the
    // slider itself takes input.
    GUI::SetEnabled(false);
    GUI::Box(Rect{x + 4, y + 160, 582, 20});
    GUI::SetEnabled(wasEnabled);
    // The cast drops fractions, so 57.9 becomes 57. The level is stored before the amount label
    // and CONFIRM read it, so both use the position of this same pass.
    SetSlideLevel(static_cast<int32_t>(GUI::HorizontalSlider(offsetRect, static_cast<float>(slideLevel), 0, 100)));
    GUI::Label(Rect{x + 20, y + 230, 550, 50}, NetFormat::ToString(SlideAmount(), "#,##0.00"), "Amount");
    if (GUI::Button(Rect{x + 220, y + 290, 150, 50}, "CONFIRM")) Confirm();
}

void Slider::Confirm() {
    // Back to hundredths: a share of 1832 is sent as 183200.
    SendTo("Client", "ReqBuyIn", Any(static_cast<int64_t>(static_cast<uint64_t>(SlideAmount()) * 100)));
    Close();
}

void Slider::Close() {
    Particles(false);
    Show(false);
    if (GameObject* controller = GameObject::FindWithTag("GameController"))
        controller->BroadcastMessage("ToggleButton", Any(std::vector<std::string>{"Mute"}),
                                     SendMessageOptions::DontRequireReceiver);
}

}  // namespace Korvane::Bingo::Common
