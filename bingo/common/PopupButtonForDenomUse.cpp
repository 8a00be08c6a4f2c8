/*
 * Runs the denomination button, which toggles one of two animated menus, and the entries inside
 * them. The host's preset decides whether a menu may open and which one, and SettingDenom uses the
 * same preset to put faces and values on the matching entries. Opening and closing span an
 * animation, so m_bIsOpen changes immediately while the inherited open flag follows through
 * delayed Opened and Closed calls. An entry's choice comes back through ButtonClicked and goes on
 * to the controller.
 */
#include "bingo/common/PopupButtonForDenomUse.h"

#include "bingo/base/PBDebug.h"
#include "bingo/common/MachineLock.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/present/ConsolePresenter.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

using namespace engine;

ENGINE_TYPE(Korvane::Bingo::Common::PopupButtonForDenomUse, "Korvane.Bingo.Common.PopupButtonForDenomUse") {
    using C = Korvane::Bingo::Common::PopupButtonForDenomUse;
    type.Base<Korvane::Bingo::Common::PopupButtonBase>()
        .Field("sunButtonsRoot2", &C::sunButtonsRoot2)
        .Field("clickSoundUpwards", &C::clickSoundUpwards)
        .Field("m_Denom01", &C::m_Denom01)
        .Field("m_Denom025", &C::m_Denom025)
        .Field("m_Denom050", &C::m_Denom050)
        .Field("m_Denom1", &C::m_Denom1)
        .Field("m_Denom2", &C::m_Denom2)
        .Field("m_Denom5", &C::m_Denom5)
        .Field("m_Denom10", &C::m_Denom10)
        .Method("ButtonClicked", &C::ButtonClicked)
        .Method("SettingDenom", &C::SettingDenom);
}
ENGINE_TYPE(Korvane::Bingo::Common::SymbolPopupSubButtonForDenom, "Korvane.Bingo.Common.SymbolPopupSubButtonForDenom") {
    using C = Korvane::Bingo::Common::SymbolPopupSubButtonForDenom;
    type.Base<Korvane::Bingo::Common::PopupSubButtonBase>().Field("m_fDenomValue", &C::m_fDenomValue);
}

namespace Korvane::Bingo::Common {

namespace {

bool KeepsMenu(ButtonMessage m) {
    const auto v = static_cast<int32_t>(m);
    // The range test relies on SubButton1 to SubButton5 having consecutive enum values; a new
    // message placed between them would also keep the menu.
    return m == ButtonMessage::Volume1 || m == ButtonMessage::Volume2 || m == ButtonMessage::Speed1 ||
           m == ButtonMessage::Speed2 ||
           (v >= static_cast<int32_t>(ButtonMessage::SubButton1) &&
            v <= static_cast<int32_t>(ButtonMessage::SubButton5));
}

void SetFaceOf(GameObject* object, const std::shared_ptr<Texture2D>& face) {
    if (Renderer* renderer = object->GetComponent<Renderer>())
        if (std::shared_ptr<Material> material = renderer->material()) material->SetMainTexture(face);
}

// Preset kSetting1 refuses the menu, kSetting5 selects the second menu, and other values use the
// first.
constexpr int32_t kSetting1 = 0;
constexpr int32_t kSetting5 = 2;

}  // namespace

// The entries take touches only while their menu opens or shows.
void PopupButtonForDenomUse::ShowEntries(const Animation& root, bool shown) {
    Transform* entries = root.transform();
    for (int32_t i = 0; i < entries->childCount(); ++i) entries->GetChild(i)->gameObject()->SetActive(shown);
}

void PopupButtonForDenomUse::Start() {
    PopupButtonBase::Start();
    // The base Start stops only subButtonsRoot, so the second menu is stopped here.
    if (Animation* root = sunButtonsRoot2.Get()) root->Stop();
    // Both menus start closed.
    for (const engine::Ref<Animation>& root : {subButtonsRoot, sunButtonsRoot2})
        if (root) ShowEntries(*root, false);
}

void PopupButtonForDenomUse::OnMouseUpAsButton() {
    if (downTriggerButton) return;
    // With a single denomination the button takes no touch: say so rather than nothing.
    if (!MachineLock::IsLocked() && Preset() == kSetting1)
        if (engine::ConsolePresenter* console = engine::ConsolePresenter::Current())
            console->Report("denomination", "only 1 is offered");
    // Through the base release, so a tap that also ends as a plain release does not open the
    // menu and close it again.
    BaseReleaseOver();
}

int32_t PopupButtonForDenomUse::Preset() const {
    const std::shared_ptr<ISymbolButtonHost> host = Host();
    // With no host the preset reads as kSetting1, which makes Click refuse to open anything.
    return host ? host->eumSettingDenom() : kSetting1;
}

void PopupButtonForDenomUse::Click() {
    const int32_t preset = Preset();
    // Leaving before NormalLook means a refused click changes neither look nor menu and sends no
    // message.
    if (MachineLock::IsLocked() || preset == kSetting1) return;
    NormalLook();
    const bool five = preset == kSetting5;
    Animation* root = (five ? sunButtonsRoot2 : subButtonsRoot).Get();
    const char* openClip = five ? "SubButtonsOpen2" : "SubButtonsOpen";
    const char* closeClip = five ? "SubButtonsClose2" : "SubButtonsClose";
    if (root) {
        auto length = [root](const char* clip) {
            AnimationState* state = root->GetState(clip);
            return state ? state->length() : 0.0f;
        };
        // Open is still false while the opening clip plays, so the IsPlaying test sends a second
        // click to the closing branch instead of restarting the clip. While the closing clip plays
        // neither branch runs, and the click only sounds and reports.
        if (!open && !root->IsPlaying(openClip)) {
            m_bIsOpen = true;
            root->Play(openClip);
            ShowEntries(*root, true);
            // The delay equals the clip's length, so LateUpdate does not treat touches as outside
            // clicks until the menu has finished opening.
            Invoke("Opened", length(openClip));
        } else if (!root->IsPlaying(closeClip)) {
            m_bIsOpen = false;
            root->Play(closeClip);
            ShowEntries(*root, false);
            Invoke("Closed", length(closeClip));
            // Closing ends here, without the sound and the plain button message sent below.
            return;
        }
    }
    if (AudioSource* audio = GetComponent<AudioSource>()) {
        if (clickSoundUpwards)
            SendMessageUpwards("PlayAudio", Any(audio->clip()), SendMessageOptions::DontRequireReceiver);
        else
            audio->Play();
    }
    if (GameObject* controller = ControllerObject())
        controller->SendMessage("ButtonClicked", Any(message), SendMessageOptions::DontRequireReceiver);
}

void PopupButtonForDenomUse::ButtonClicked(ButtonMessage m) {
    if (KeepsMenu(m))
        ClickWithoutCloseMenu();
    else
        Click();
    // Sent in both cases. When Click has just closed the menu it sent no message of its own, so
    // the controller receives only this pair.
    ReportChoice(m);
}

std::shared_ptr<Texture2D> PopupButtonForDenomUse::SelectMaterial(int32_t r_iIndex) const {
    switch (r_iIndex) {
        case 0: return m_Denom01;
        case 1: return m_Denom025;
        case 2: return m_Denom050;
        case 3: return m_Denom1;
        case 4: return m_Denom2;
        case 5: return m_Denom5;
        case 6: return m_Denom10;
        // An index outside 0 to 6 is logged and still yields a usable face.
        default: PBDebug::LogError("Error index" + std::to_string(r_iIndex)); return m_Denom1;
    }
}

// Selects by denomination value, not by list position as SelectMaterial does: 25 gives m_Denom025,
// and unlisted values, 100 among them, give m_Denom1.
std::shared_ptr<Texture2D> PopupButtonForDenomUse::SelectForCurrentMaterial(int32_t r_iDenom) const {
    switch (r_iDenom) {
        case 10: return m_Denom01;
        case 25: return m_Denom025;
        case 50: return m_Denom050;
        case 200: return m_Denom2;
        case 500: return m_Denom5;
        case 1000: return m_Denom10;
        default: return m_Denom1;
    }
}

void PopupButtonForDenomUse::SettingDenom() {
    const std::shared_ptr<ISymbolButtonHost> host = Host();
    if (!host) return;
    const std::string prefix = host->eumSettingDenom() == kSetting5 ? "Root2/SubButton" : "Root/SubButton";
    // The cast drops any fraction before the value is matched.
    SetFace(SelectForCurrentMaterial(static_cast<int32_t>(host->fCurrentDenom())));
    Transform* parent = transform()->parent();
    const std::vector<bool> enabled = host->ary_bSettingDenom();
    const std::vector<float> values = host->ary_fDenomSet();
    // n numbers the menu entries from 1 and counts enabled denominations only. With enabled =
    // {false, true, true}, r = 1 fills SubButton1 with m_Denom025 and r = 2 fills SubButton2 with
    // m_Denom050.
    int32_t n = 1;
    for (size_t r = 0; r < enabled.size(); ++r) {
        if (!enabled[r]) continue;
        Transform* entry = parent ? parent->Find(prefix + std::to_string(n)) : nullptr;
        if (entry) {
            SetFaceOf(entry->gameObject(), SelectMaterial(static_cast<int32_t>(r)));
            // If the value list is shorter than the enabled list, the entry gets its new face but
            // keeps its previous m_fDenomValue.
            if (auto* button = entry->GetComponent<SymbolPopupSubButtonForDenom>(); button && r < values.size())
                button->m_fDenomValue = values[r];
        }
        // Advances even when the entry was not found, so later denominations keep their own entry
        // numbers.
        ++n;
    }
}

void PopupButtonForDenomUse::Test() {
    if (Transform* parent = transform()->parent())
        if (Transform* entry = parent->Find("Root/SubButton1")) SetFaceOf(entry->gameObject(), m_Denom01);
    SetFace(m_Denom01);
}

void SymbolPopupSubButtonForDenom::Click() {
    ReportToParent();
    AudioSource* audio = GetComponent<AudioSource>();
    if (!audio) return;
    // PlayClipAtPoint is given only the clip and a position, not this source's mute flag, so a
    // muted entry plays through its own source instead.
    if (!selfPlayAudio)
        SendMessageUpwards("PlayAudio", Any(audio->clip()), SendMessageOptions::DontRequireReceiver);
    else if (audio->mute)
        audio->Play();
    else if (audio->clip())
        AudioSource::PlayClipAtPoint(audio->clip(), Vector3::zero());
}

}  // namespace Korvane::Bingo::Common
