/*
 * Runs the double-up as a chain of card turns whose ends are broadcast so the commands can go on.
 * ShowBankerCard stores the deal, OnPlayerSelect stores the tapped position, and OpenPlayerCard
 * then turns that card, waits, and turns the others, after which the gamble is reported complete.
 * The stored deal and position are shared by these steps, so they must be set first.
 */
#include "slot/framework/ui/GambleViewMediator.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/models/GambleProxyEvent.h"
#include "slot/framework/ui/GambleView.h"

namespace Korvane::Slot {

namespace {

constexpr size_t kPositions = 4;

}  // namespace

// A deal too short for the index shows the card back instead.
int32_t GambleViewMediator::CardAt(size_t index) const {
    return index < cardIds.size() ? cardIds[index] : GambleView::kCardBack;
}

void GambleViewMediator::Reset() {
    if (view) view->ResetCard();
    playerSelectIndex = -1;
}

void GambleViewMediator::SetWinText(const std::string& currentWin, const std::string& doubleUpWin) {
    if (!view) return;
    view->SetCurrentWin(currentWin);
    view->SetDoubleUpWin(doubleUpWin);
}

void GambleViewMediator::SetLimiteText(const std::string& maxTime, const std::string& limit) {
    if (!view) return;
    view->SetGambleTimes(maxTime);
    view->SetGambleLimit(limit);
}

void GambleViewMediator::EnableBankerButton(bool value) {
    if (view) view->EnableBankerClick(value);
}

void GambleViewMediator::EnablePlayerButton(bool value) {
    if (view) view->EnablePlayerClick(value);
}

void GambleViewMediator::ShowBankerCard(const std::vector<int32_t>& cardIDs) {
    // Stored before any card turns, since the later openings read their cards from here.
    cardIds = cardIDs;
    if (!view) {
        OnBankerCardFlipComplete();
        return;
    }
    view->EnableBankerClick(false);
    view->OpenBankerCard(CardAt(0), [this] { OnBankerCardFlipComplete(); });
}

void GambleViewMediator::OpenPlayerCard() {
    if (!view) {
        OnPlayerCardFlipComplete(true);
        return;
    }
    view->OpenPlayerCard(playerSelectIndex, CardAt(1), [this] { OnPlayerCardFlipComplete(true); });
}

void GambleViewMediator::OpenOtherPlayerCard() {
    if (!view) {
        OnPlayerCardFlipComplete(false);
        return;
    }
    // cardIds[1] belongs to the tapped position, so the others start at 2; with no selection they
    // start at 1. With position 2 tapped and five ids, ids 2, 3 and 4 go to positions 0, 1 and 3.
    size_t id = playerSelectIndex == -1 ? 1 : 2;
    int32_t position = 0;
    bool reported = false;
    for (; id < cardIds.size(); ++id, ++position) {
        if (position == playerSelectIndex) ++position;
        if (static_cast<size_t>(position) >= kPositions) break;
        std::function<void()> done;
        // One turn alone carries the end, so completion is broadcast once for the whole group.
        if (id == 2) {
            done = [this] { OnPlayerCardFlipComplete(false); };
            reported = true;
        }
        view->OpenPlayerCard(position, cardIds[id], std::move(done));
    }
    // A deal too short to reach the card that carries the end still ends the duel.
    if (!reported) OnPlayerCardFlipComplete(false);
}

void GambleViewMediator::FlipAllCardBack() {
    if (!view) {
        OnAllCardFlipComplete();
        return;
    }
    view->FlipAllCardBack([this] { OnAllCardFlipComplete(); });
}

void GambleViewMediator::OnBankerCardFlipComplete() {
    if (listener) listener->Broadcast(GambleProxyEvent::ON_BANKER_SHOW_COMPLETE);
}

// True marks the tapped card's turn, which leads on to the others after the view's wait; false
// marks theirs and ends the gamble.
void GambleViewMediator::OnPlayerCardFlipComplete(bool openOthers) {
    if (!openOthers) {
        if (listener) listener->Broadcast(GambleProxyEvent::ON_GAMBLE_COMPLETE);
        return;
    }
    if (!view) {
        OpenOtherPlayerCard();
        return;
    }
    view->WaitFlipTime([this] { OpenOtherPlayerCard(); });
}

void GambleViewMediator::OnAllCardFlipComplete() {
    if (listener) listener->Broadcast(GambleProxyEvent::ON_ALL_CARD_FLIP_COMPLETE);
}

void GambleViewMediator::OnGambleDown() {
    if (listener) listener->Broadcast(UIEvent::ON_GAMBLE_DOWN);
}

void GambleViewMediator::OnTakeWinDown() {
    if (listener) listener->Broadcast(UIEvent::ON_GAMBLE_TAKE_WIN_DOWN);
}

void GambleViewMediator::OnPlayerSelect(int32_t index) {
    // Stored before the broadcast so a listener that opens the card at once finds the position.
    playerSelectIndex = index;
    if (listener) listener->Broadcast(GambleProxyEvent::ON_PLAYER_SELECT_CARD);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::GambleViewMediator, "Korvane.Slot.GambleViewMediator") {
    using Korvane::Slot::GambleViewMediator;
    type.Base<Korvane::IMediator>().Field("gameStateProxy", &GambleViewMediator::gameStateProxy, {{"inject"}});
}
