#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/ui/KeptViewMediator.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot {

class GambleView;

// Drives the double-up table for the gamble commands and reports its taps and the ends of its
// card turns. Without a table every turn is over at once, so the flow never waits on a table
// that is not there.
class GambleViewMediator : public KeptViewMediator<IMediator, GambleView> {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    int32_t playerSelectIndex = -1;                  // the position tapped, -1 for none
    std::vector<int32_t> cardIds;                    // banker, the tapped position's card, the others in order

    void Reset();
    void SetWinText(const std::string& currentWin, const std::string& doubleUpWin);
    void SetLimiteText(const std::string& maxTime, const std::string& limit);
    void EnableBankerButton(bool value);
    void EnablePlayerButton(bool value);
    void ShowBankerCard(const std::vector<int32_t>& cardIDs);
    void OpenPlayerCard();
    void OpenOtherPlayerCard();
    void FlipAllCardBack();

    void OnBankerCardFlipComplete();
    void OnPlayerCardFlipComplete(bool openOthers);
    void OnAllCardFlipComplete();
    void OnGambleDown();
    void OnTakeWinDown();
    void OnPlayerSelect(int32_t index);

private:
    int32_t CardAt(size_t index) const;
};

}  // namespace Korvane::Slot
