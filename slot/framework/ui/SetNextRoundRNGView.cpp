/*
 * Sends the numbers typed into the panel, or taken from a preset button, as one GET request and
 * shows the reply for a few seconds. OnButtonClick builds the address from rngData and starts
 * WaitForReply, which frees the button, writes the result and starts the timer that clears it.
 * These steps share currentRequest: while it is set no second request starts, and disabling or
 * destroying the panel drops it. Paging and preset selection share currentPage and the number of
 * buttons, and a chosen preset goes out through the same OnButtonClick.
 */
#include "slot/framework/ui/SetNextRoundRNGView.h"

#include "app/bridge/GameBridge.h"
#include "core/Injector.h"
#include "core/Waiter.h"
#include "engine/device/Clipboard.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"

#include <algorithm>

namespace Korvane::Slot {

namespace {
constexpr const char* kOwner = "SetNextRoundRNGView";
}  // namespace

void SetNextRoundRNGView::Awake() {
    Injector::Inject(this);
    // Repeat starts off whatever the scene has saved, and the toggle's change listeners are not
    // called for it.
    if (repeatToggle) repeatToggle->SetIsOnWithoutNotify(false);
}

void SetNextRoundRNGView::Start() {
    // OnEnable runs before Start and has normally created the record by now. Replacing it here
    // would lose what was seeded on registration.
    if (rngData) return;
    rngData = std::make_shared<RNGSetterDataForMath>();
    engine::Log::Warning(kOwner, "RNGSetterData init");
}

void SetNextRoundRNGView::OnEnable() {
    // The request record is needed as soon as the mediator seeds it.
    if (!rngData) rngData = std::make_shared<RNGSetterDataForMath>();
    if (mediator) mediator->Register(this);
}

void SetNextRoundRNGView::OnDisable() {
    // Disabling stops the routines: a request in flight is dropped, so the panel can send again.
    resultCleaner = {};
    if (currentRequest) currentRequest->Dispose();
    currentRequest = nullptr;
    SetButtonClickable(true);
    if (mediator) mediator->Deregister(this);
}

void SetNextRoundRNGView::OnDestroy() {
    // A reply that comes after the panel went has nobody to show it to.
    if (currentRequest) currentRequest->Dispose();
    currentRequest = nullptr;
}

void SetNextRoundRNGView::SetButtonClickable(bool clickable) {
    if (button) button->SetInteractable(clickable);
}

// Needs rngData to exist; both callers run after OnButtonClick has made sure of it. kServicePath
// has no leading slash, so postUrl() has to end with one.
std::string SetNextRoundRNGView::AddressWithoutMember() const {
    return rngData->postUrl() + kServicePath + rngData->gameID + "/" + rngData->rngJSon;
}

void SetNextRoundRNGView::OnButtonClick() {
    // One request at a time: the button stays unclickable while it is in flight.
    if (currentRequest) return;
    SetButtonClickable(false);
    std::string text = rngInput ? rngInput->text() : std::string();
    if (text.empty()) {
        SetButtonClickable(true);
        return;
    }
    // Tabs and line breaks that come with pasted text are dropped, while spaces stay.
    std::erase_if(text, [](char c) { return c == '\t' || c == '\n' || c == '\r'; });
    if (!rngData) rngData = std::make_shared<RNGSetterDataForMath>();
    // The text is placed between the brackets as it stands, so it must already be a
    // comma-separated list: 3,7,12 becomes {"rngData":[3,7,12]}.
    rngData->rngJSon = "{\"rngData\":[" + text + "]}";
    const std::string address =
        rngData->postUrl() + kServicePath + rngData->memberID + "/" + rngData->gameID + "/" + rngData->rngJSon;
    engine::Log::Info(kOwner, "<Send> " + AddressWithoutMember());
    currentRequest = engine::WebRequest::Get(address);
    // The service sets only the round of the player whose login token the request carries.
    if (const std::string token = GameBridge::Instance()->GetJWT()(); !token.empty())
        currentRequest->SetRequestHeader("Authorization", token);
    currentRequest->SendWebRequest();
    // Started only after currentRequest is set, because the routine takes its own reference from
    // that field in its first step.
    StartCoroutine(WaitForReply());
}

engine::Coroutine SetNextRoundRNGView::WaitForReply() {
    std::shared_ptr<engine::WebRequest> request = currentRequest;
    // The wait holds a plain pointer: the request is kept alive by `request` for the whole wait.
    engine::WebRequest* waited = request.get();
    co_yield engine::WaitUntil([waited] { return waited->isDone(); });
    // From here a new request may start. The local reference still holds the finished one, so its
    // result can be read below.
    currentRequest = nullptr;
    SetButtonClickable(true);
    if (request->result() != engine::WebRequest::Result::Success) {
        const std::string info = "Status Code : " + std::to_string(request->responseCode()) +
                                 " info : " + request->error() + " from " + AddressWithoutMember();
        SetResult("ERROR : " + info);
        engine::Log::Warning(kOwner, info);
    } else {
        const std::string reply = request->downloadHandler() ? request->downloadHandler()->text() : std::string();
        SetResult(reply);
        engine::Log::Info(kOwner, "Receive WebRequest : " + reply);
    }
    // Disposed last, after the status, the error and the reply text have been read from it.
    request->Dispose();
    StartCleanResultText();
}

void SetNextRoundRNGView::SetResult(const std::string& text) {
    if (resultText) resultText->SetText(text);
}

// Restarts the hold time for the newest text. If a second result came 3 seconds after the first
// and the old timer went on, it would wipe the new text after 2 seconds instead of 5.
void SetNextRoundRNGView::StartCleanResultText() {
    if (resultCleaner) StopCoroutine(resultCleaner);
    resultCleaner = StartCoroutine(CleanResultText());
}

engine::Coroutine SetNextRoundRNGView::CleanResultText() {
    co_yield Waiter::WaitForSeconds(kResultHoldSeconds);
    // The handle is emptied before the routine ends, so the next StartCleanResultText does not try
    // to stop a finished routine.
    resultCleaner = {};
    SetResult("");
}

// Can be called before the panel is first enabled: the record is created here if needed, and
// OnEnable and Start then keep it.
void SetNextRoundRNGView::SetMemberID(const std::string& memberID) {
    if (!rngData) rngData = std::make_shared<RNGSetterDataForMath>();
    rngData->memberID = memberID;
}

void SetNextRoundRNGView::RefreshCredit() {
    if (creditText) creditText->SetText(std::to_string(credit));
}

void SetNextRoundRNGView::ChangeSkipButtonState(bool state) {
    if (Btn_Skip) Btn_Skip->SetActive(state);
}

void SetNextRoundRNGView::SkipFeature() {
    if (mediator) mediator->SkipFeature();
}

void SetNextRoundRNGView::OnCopyMemberID() {
    if (rngData) engine::Clipboard::SetText(rngData->memberID);
}

// Each object is flipped from its own state, so the two alternate only if they start out opposite.
void SetNextRoundRNGView::ChangeSettingViewOpenState() {
    if (AllSetting) AllSetting->SetActive(!AllSetting->activeSelf());
    if (Btn_ShowSetting) Btn_ShowSetting->SetActive(!Btn_ShowSetting->activeSelf());
}

void SetNextRoundRNGView::ChangeRngLiseOpenState() {
    if (!rngSettings || rngSettings->settings.empty()) {
        engine::Log::Warning(kOwner, "rngSettings == null or settings data is empty");
        return;
    }
    // The page is rebuilt on closing as well as on opening, so the buttons match the presets
    // whenever the list appears.
    InitRNGList();
    if (rngListRoot) rngListRoot->SetActive(!rngListRoot->activeSelf());
}

void SetNextRoundRNGView::InitRNGList() {
    const int32_t perPage = static_cast<int32_t>(btnObjects.size());
    const int32_t presets = rngSettings ? static_cast<int32_t>(rngSettings->settings.size()) : 0;
    // Rounds up so that a partly filled last page counts: 10 presets on 4 buttons give (10 + 3) /
    // 4 = 3 pages. With no buttons the count is 0 and the division is skipped.
    maxPage = perPage > 0 ? (presets + perPage - 1) / perPage : 0;
    // The page last viewed is kept if it still exists. The inner max keeps the upper bound at 0
    // when there are no pages, since std::clamp needs a range that is not reversed.
    currentPage = std::clamp(currentPage, 0, std::max(maxPage - 1, 0));
    if (ctrlGroup) ctrlGroup->SetActive(maxPage > 1);
    RefreshPage();
}

void SetNextRoundRNGView::RefreshPage() {
    // All buttons are hidden first, so those past the last preset stay hidden on a short page.
    for (const auto& object : btnObjects)
        if (object) object->SetActive(false);
    const size_t perPage = btnObjects.size();
    if (perPage > 0 && rngSettings) {
        const size_t first = static_cast<size_t>(currentPage) * perPage;
        for (size_t i = first; i < rngSettings->settings.size() && i < first + perPage; ++i) {
            // Turns the index in the whole list into a button position. With 4 buttons and 6
            // presets, page 1 covers presets 4 and 5, which land on buttons 0 and 1.
            const size_t slot = i % perPage;
            if (slot < btnNames.size() && btnNames[slot]) btnNames[slot]->SetText(rngSettings->settings[i].RngName);
            if (btnObjects[slot]) btnObjects[slot]->SetActive(true);
        }
    }
    if (pageNTotalPage) pageNTotalPage->SetText(std::to_string(currentPage + 1) + " / " + std::to_string(maxPage));
}

// Expects a change of -1 or 1: the guards check only that there is another page on that side.
// maxPage comes from InitRNGList, so that has to run first.
void SetNextRoundRNGView::ChangePage(int32_t change) {
    if (change < 0 && currentPage <= 0) return;
    if (change > 0 && currentPage >= maxPage - 1) return;
    currentPage += change;
    RefreshPage();
}

void SetNextRoundRNGView::SetRngFromBtn(int32_t btnIndex) {
    // btnIndex counts within the page shown: button 2 on page 1 with 4 buttons is preset 2 + 1 * 4
    // = 6. A negative btnIndex gives a meaningless index here, but it is rejected below before the
    // index is used.
    const size_t index = static_cast<size_t>(btnIndex) + static_cast<size_t>(currentPage) * btnObjects.size();
    if (btnIndex < 0 || !rngSettings || index >= rngSettings->settings.size()) {
        engine::Log::Warning(kOwner, "no preset on button " + std::to_string(btnIndex));
        return;
    }
    const SlotRngSettingForTool& preset = rngSettings->settings[index];
    if (preset.RNG.empty()) {
        engine::Log::Warning(kOwner, "rng is Empty ,plz check");
        return;
    }
    // OnButtonClick reads the numbers back from the input field, so the preset has to be written
    // there first. While a request is in flight the text changes but nothing is sent.
    if (rngInput) rngInput->SetText(preset.RNG);
    OnButtonClick();
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::SetNextRoundRNGView, "Korvane.Slot.SetNextRoundRNGView") {
    using Korvane::Slot::SetNextRoundRNGView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &SetNextRoundRNGView::mediator, {{"inject"}})
        .Field("rngInput", &SetNextRoundRNGView::rngInput)
        .Field("button", &SetNextRoundRNGView::button)
        .Field("creditText", &SetNextRoundRNGView::creditText)
        .Field("resultText", &SetNextRoundRNGView::resultText)
        .Field("rngListRoot", &SetNextRoundRNGView::rngListRoot)
        .Field("pageNTotalPage", &SetNextRoundRNGView::pageNTotalPage)
        .Field("ctrlGroup", &SetNextRoundRNGView::ctrlGroup)
        .Field("AllSetting", &SetNextRoundRNGView::AllSetting)
        .Field("Btn_ShowSetting", &SetNextRoundRNGView::Btn_ShowSetting)
        .Field("Btn_Skip", &SetNextRoundRNGView::Btn_Skip)
        .Field("repeatToggle", &SetNextRoundRNGView::repeatToggle)
        .Method("OnButtonClick", &SetNextRoundRNGView::OnButtonClick)
        .Method("ChangeRngLiseOpenState", &SetNextRoundRNGView::ChangeRngLiseOpenState)
        .Method("ChangeSettingViewOpenState", &SetNextRoundRNGView::ChangeSettingViewOpenState)
        .Method("OnCopyMemberID", &SetNextRoundRNGView::OnCopyMemberID)
        .Method("SkipFeature", &SetNextRoundRNGView::SkipFeature);
}
