/*
 * Drives the downloaded part of an advert panel. Init stores the panel's two callbacks and
 * subscribes to the lobby's countdown event; from then on button presses go out through the
 * callbacks and the remaining time comes in through the event. OnDestroy ends the subscription.
 * The hide toggle works apart from this, on a flag reached through the lobby's hooks.
 */
#include "app/lobby/AdvPanelContent.h"

#include "app/lobby/LobbyPanelHooks.h"
#include "app/lobby/LobbyViewSupport.h"
#include "core/EventManager.h"
#include "core/extensions/StringExtension.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/NetParse.h"

#include <cstdio>

using Common::Event::EventCallback;
using Common::Event::EventManager;
using Common::Event::EventTable::LobbyUpdate;

namespace {

std::string TwoDigits(int32_t value) {
    char text[16];
    // Two is the least width, not the greatest: 5 gives "05" and 100 gives "100". The buffer holds
    // any int32_t with its sign.
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

}  // namespace

void AdvPanelContent::Init(int32_t idx, std::function<void(int32_t)> clickAction, std::function<void()> closeAction,
                           PopType popType) {
    panelIdx = idx;
    ClickAction = std::move(clickAction);
    CloseAction = std::move(closeAction);
    // OnDestroy removes this by binding the same object and method again, so the two Bind calls
    // must stay alike.
    LobbyViewSupport::AddOnce(EventManager::LobbyEvent(), LobbyUpdate::OnAdvCountDown,
                              EventCallback::Bind(this, &AdvPanelContent::OnAdvCountDown));
    // Hidden until a countdown event arrives, so an advert without a countdown does not show an
    // empty label.
    if (ExpiryInText) ExpiryInText->gameObject()->SetActive(false);
    SetPopHideToggleStatus(popType);
}

void AdvPanelContent::SetPopHideToggleStatus(PopType popType) {
    // The hide option belongs to panels opened with PopType::Init; for other kinds the group is
    // hidden and its parts are left as they are.
    const bool fromStartUp = popType == PopType::Init;
    LobbyViewSupport::SetActive(PopHideGrp, fromStartUp);
    if (!fromStartUp) return;
    LobbyViewSupport::SetActive(PopHideToggle, false);
    if (PopHideText) PopHideText->SetText(LobbyViewSupport::Msg(608));
}

void AdvPanelContent::OnClickButton(int32_t idx) {
    if (ClickAction) ClickAction(idx);
}

void AdvPanelContent::OnClickButtonText(const std::string& idx) {
    int32_t index = 0;
    // Text that is not a number is dropped without a click.
    if (engine::NetParse::TryParse(idx, index)) OnClickButton(index);
}

void AdvPanelContent::OnClose() {
    if (CloseAction) CloseAction();
}

void AdvPanelContent::OnClickHideToggle() {
    const LobbyPanelHooks& hooks = LobbyPanelHooks::Instance();
    // The new state is the opposite of the stored flag. Without a hook to read it, the flag counts
    // as unset and the mark is switched on.
    const bool hide = !(hooks.popHideFlag && hooks.popHideFlag());
    LobbyViewSupport::SetActive(PopHideToggle, hide);
    if (hooks.setPopHideFlag) hooks.setPopHideFlag(hide);
}

void AdvPanelContent::OnAdvCountDown(const Common::Event::EventParam& param) {
    // Null when the event carries no float in element 0; the label then keeps its last text.
    const float* remaining = LobbyViewSupport::Arg<float>(param, 0);
    if (!ExpiryInText || !remaining) return;
    ExpiryInText->gameObject()->SetActive(true);
    // The cast drops the fraction, so 59.9 seconds left shows as 59.
    ExpiryInText->SetText(FormatTime(static_cast<int32_t>(*remaining)));
}

std::string AdvPanelContent::FormatTime(int32_t time) {
    constexpr int32_t Day = 86400;
    // 3725 seconds gives 01, 02 and 05. Exactly 86400 is no longer under a day and takes the other
    // row.
    if (time < Day)
        return StringExtension::ExCombineString(LobbyViewSupport::Msg(91), TwoDigits(time / 3600),
                                                TwoDigits(time % 3600 / 60), TwoDigits(time % 60));
    // 90061 seconds gives 1 day, then 01, 01 and 01. Minutes can use the remainder of 3600
    // directly because a day is a whole number of hours.
    return StringExtension::ExCombineString(LobbyViewSupport::Msg(90), time / Day, TwoDigits(time % Day / 3600),
                                            TwoDigits(time % 3600 / 60), TwoDigits(time % 60));
}

void AdvPanelContent::OnDestroy() {
    // The event channel would otherwise keep a callback bound to a destroyed component.
    LobbyViewSupport::Remove(EventManager::LobbyEvent(), LobbyUpdate::OnAdvCountDown,
                             EventCallback::Bind(this, &AdvPanelContent::OnAdvCountDown));
}

// OnClickButton is registered twice under one name, for a number and for text, so a layout can
// pass either.
ENGINE_TYPE(AdvPanelContent, "AdvPanelContent") {
    type.Base<engine::Behaviour>()
        .Field("PopHideGrp", &AdvPanelContent::PopHideGrp)
        .Field("PopHideToggle", &AdvPanelContent::PopHideToggle)
        .Field("PopHideText", &AdvPanelContent::PopHideText)
        .Field("ExpiryInText", &AdvPanelContent::ExpiryInText)
        .Field("panelIdx", &AdvPanelContent::panelIdx)
        .Method("OnClickButton", &AdvPanelContent::OnClickButton)
        .Method("OnClickButton", &AdvPanelContent::OnClickButtonText)
        .Method("OnClose", &AdvPanelContent::OnClose)
        .Method("OnClickHideToggle", &AdvPanelContent::OnClickHideToggle);
}
