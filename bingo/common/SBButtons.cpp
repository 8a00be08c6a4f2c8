/*
 * Turns taps into BingoNotice codes for the notification center. Each button replaces
 * ReleasedOver, so a release posts a code instead of going through Click, while the inherited
 * press and hold steps stay as they are. Each handler asks beginClick first, then TakesRequest,
 * and only then posts.
 */
#include "bingo/common/SBButtons.h"

#include "bingo/base/BingoNotice.h"
#include "bingo/base/PBDebug.h"
#include "engine/reflect/TypeBuilder.h"

using namespace engine;
using namespace Korvane::Bingo::Common;

ENGINE_ENUM(Korvane::Bingo::Common::ChangeAmountType, "Korvane.Bingo.Common.ChangeAmountType",
            {{0, "Increase"}, {1, "Decrease"}});
ENGINE_TYPE(Korvane::Bingo::Common::SBChangeBetCount, "Korvane.Bingo.Common.SBChangeBetCount") {
    type.Base<SymbolButton>().Field("iChangeType", &SBChangeBetCount::iChangeType);
}
ENGINE_TYPE(Korvane::Bingo::Common::SBChangeCardCount, "Korvane.Bingo.Common.SBChangeCardCount") {
    type.Base<SymbolButton>().Field("iChangeType", &SBChangeCardCount::iChangeType);
}
ENGINE_TYPE(Korvane::Bingo::Common::SBChangeNumber, "Korvane.Bingo.Common.SBChangeNumber") {
    type.Base<SymbolButton>();
}
ENGINE_TYPE(Korvane::Bingo::Common::SBShowAllCards, "Korvane.Bingo.Common.SBShowAllCards") {
    type.Base<SymbolButton>();
}

namespace Korvane::Bingo::Common {

namespace {
// Without a host the line reports 0 cards.
std::string CardCountLine(const std::shared_ptr<ISymbolButtonHost>& host) {
    return "Current card count:" + std::to_string(host ? host->iCardCount() : 0);
}

// A round's bet and cards are its own: the model would take a change in the middle of one.
bool TakesRequest() {
    const std::shared_ptr<ISymbolButtonHost> host = PressHoldButton::Host();
    // With no host there is nobody to refuse, so the request is posted.
    return !host || host->TakesSetUpRequests();
}
}  // namespace

void SBChangeBetCount::ReleasedOver() {
    // beginClick has to come first because it clears longPressed. With the order turned round, a
    // hold released during a round would leave the flag set and swallow the next tap.
    if (!beginClick() || !TakesRequest()) return;
    // A stored value other than 0 or 1 matches neither branch and posts nothing.
    if (iChangeType == ChangeAmountType::Increase)
        PostButtonCode(BingoNotice::BetUp);
    else if (iChangeType == ChangeAmountType::Decrease)
        PostButtonCode(BingoNotice::BetDown);
}

void SBChangeCardCount::ReleasedOver() {
    if (!beginClick() || !TakesRequest()) return;
    PBDebug::Log(std::string("SBChangCardCount Mouse Click Type:") +
                 (iChangeType == ChangeAmountType::Increase ? "Increase" : "Decrease"));
    if (iChangeType == ChangeAmountType::Decrease)
        PostButtonCode(BingoNotice::CardCountDown);
    else if (iChangeType == ChangeAmountType::Increase)
        PostButtonCode(BingoNotice::ToggleCard);
    // The count is read after the post, so it includes the change only if the notice has been
    // handled by then.
    PBDebug::Log(CardCountLine(Host()));
}

void SBChangeNumber::ReleasedOver() {
    // There is no direction to choose here: each accepted tap posts the same code.
    if (!beginClick() || !TakesRequest()) return;
    PBDebug::Log("SBChangNumber Mouse Click");
    PostButtonCode(BingoNotice::ChangeCards);
}

void SBShowAllCards::ReleasedOver() {
    if (!beginClick() || !TakesRequest()) return;
    PBDebug::Log("SBShowAllCards Mouse Click");
    PostButtonCode(BingoNotice::AllCards);
    PBDebug::Log(CardCountLine(Host()));
}

}  // namespace Korvane::Bingo::Common
