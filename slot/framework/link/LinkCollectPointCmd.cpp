/*
 * Plays out the end of the hold-and-spin feature as a chain of requests, where the answer to one
 * request starts the next step. Execute enters the chain at the show before the Grand when the
 * grid is full, and otherwise goes straight to the collect. The completion board follows, and the
 * last step writes the final screen into LinkProxy before it asks the symbols to switch back and
 * marks the job complete. Ask keeps the chain moving past a step that nobody hears.
 */
#include "slot/framework/link/LinkCollectPointCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/link/LinkEvent.h"
#include "slot/framework/link/LinkProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/FreeBoardEvent.h"
#include "ui/effects/SoundBehavior.h"

namespace Korvane::Slot {

// The result of Broadcast picks the path. On false, or without a listener, `next` runs inside this
// call, so with no receivers at all Execute has gone through to the end of the job before it
// returns. On true the chain rests until the matching ON_ message calls the next step.
void LinkCollectPointCmd::Ask(const char* request, void (LinkCollectPointCmd::*next)()) {
    if (!listener || !listener->Broadcast(request)) (this->*next)();
}

const char* LinkCollectPointCmd::CollectRequest() const { return LinkEvent::REQUEST_LINK_COLLECT; }

void LinkCollectPointCmd::Execute(engine::Behaviour*) {
    if (!linkProxy->AlreadyFullLock()) return OnShowGrandWinComplete();
    // The music was lowered when the round with one free cell began.
    if (soundService)
        if (const auto music = soundService->GetBGMSoundBehavior()) music->Fade(0.4f, 1, 1);
    Ask(LinkEvent::REQUEST_SHOW_BEFORE_GRAND_EFFECT, &LinkCollectPointCmd::OnShowGrandWinComplete);
}

// Reached from Execute when the grid is not full, from Ask when the show is unheard, and from
// ON_SHOW_GRAND_WIN_COMPLETE.
void LinkCollectPointCmd::OnShowGrandWinComplete() {
    if (listener) listener->Broadcast(LinkEvent::REQUEST_ENABLE_EMGSTOP);
    Ask(CollectRequest(), &LinkCollectPointCmd::OnLinkCollectComplete);
}

void LinkCollectPointCmd::OnLinkCollectComplete() {
    if (soundService) soundService->PlayBGM(Sound_LinkResult);
    Ask(FreeBoardEvent::REQUEST_SHOW_COMPLETE_BOARD, &LinkCollectPointCmd::OnCompleteBoardComplete);
}

void LinkCollectPointCmd::OnCompleteBoardComplete() {
    // Once the job is complete, a repeated board message must not rebuild the screen.
    if (isJobComplete()) return;
    // The final screen: every cell still free shows what the last round stopped at.
    if (LinkProxy::Grid* state = linkProxy->GetScreenLockState(-1)) {
        const Protocol::LinkDisplayInfo* round = linkProxy->GetLinkDisplayInfo();
        for (size_t reel = 0; reel < state->size(); ++reel)
            for (size_t row = 0; row < (*state)[reel].size(); ++row) {
                // A reference, so the fill changes the grid behind the pointer and not only the
                // copy stored below. With -1 for a free cell, a reel of {-1, 10001, -1} and labels
                // {4, 7, 2} becomes {4, 10001, 2}.
                int32_t& cell = (*state)[reel][row];
                if (cell != -1 || !round || !round->screenLabel || reel >= round->screenLabel->size()) continue;
                const auto& labels = (*round->screenLabel)[reel];
                if (labels && row < labels->size()) cell = (*labels)[row];
            }
        linkProxy->refreshScreenSymbol = *state;
    }
    std::vector<std::vector<std::string>> texts;
    for (const auto& reel : linkProxy->GetOriginalSymbolText()) texts.emplace_back(reel.begin(), reel.end());
    linkProxy->refreshScreenSymbolNumber = std::move(texts);
    // Both refresh fields are filled by now, so a receiver that reads them finds the final screen.
    if (listener) listener->Broadcast(LinkEvent::REQUEST_SWITCH_SYMBOL_STATE_FOR_NORMAL);
    SetisJobComplete(true);
}

// A friend of the command, because the step methods it binds are protected.
struct LinkCollectPointCmdType {
    static void Register(engine::TypeBuilder<LinkCollectPointCmd>& type) {
        type.Base<Korvane::ICommand>()
            .Field("linkProxy", &LinkCollectPointCmd::linkProxy, {{"inject"}})
            .Field("reelProxy", &LinkCollectPointCmd::reelProxy, {{"inject"}})
            .Field("spinProxy", &LinkCollectPointCmd::spinProxy, {{"inject"}})
            .Field("soundService", &LinkCollectPointCmd::soundService, {{"inject"}})
            .Field("Sound_LinkResult", &LinkCollectPointCmd::Sound_LinkResult)
            .Field("Sound_FreeBackground", &LinkCollectPointCmd::Sound_FreeBackground)
            .Method("OnShowGrandWinComplete", &LinkCollectPointCmd::OnShowGrandWinComplete,
                    {MessageListenerAttribute(LinkEvent::ON_SHOW_GRAND_WIN_COMPLETE)})
            .Private()
            .Method("OnLinkCollectComplete", &LinkCollectPointCmd::OnLinkCollectComplete,
                    {MessageListenerAttribute(LinkEvent::ON_LINK_COLLECT_COMPLETE)})
            .Private()
            .Method("OnCompleteBoardComplete", &LinkCollectPointCmd::OnCompleteBoardComplete,
                    {MessageListenerAttribute(FreeBoardEvent::ON_COMPLETE_BOARD_COMPLETE)})
            .Private();
    }
};

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::LinkCollectPointCmd, "Korvane.Slot.LinkCollectPointCmd") {
    Korvane::Slot::LinkCollectPointCmdType::Register(type);
}
