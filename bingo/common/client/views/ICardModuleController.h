#pragma once

#include "bingo/base/BingoDefines.h"
#include "engine/reflect/Delegate.h"

#include <cstdint>

namespace Korvane::Bingo::Client {

struct ShowCardBonusEffectArg {
    int32_t iCardID = 0;
};

// The card module as the game flow drives it directly.
class ICardModuleController {
public:
    using BonusEffectEvent = engine::MulticastDelegate<void(const void*, const ShowCardBonusEffectArg&)>;

    virtual ~ICardModuleController() = default;
    virtual void SetBet(int32_t iBet) = 0;
    virtual void ActiveCards() = 0;
    virtual void DeactiveCard() = 0;
    virtual void CloseAudio() = 0;
    virtual void RecoverData(int32_t iBallIdx, RIZori::RecoverType iRecoverType) = 0;
    virtual bool TryToPlayOneToBingo(int32_t iBallIdx) = 0;
    virtual void SetWildBallBestCardIDAndNumber(int32_t iBestCardID, int32_t iPossibleCandidate) = 0;
    // The music of the extra-ball phase.
    virtual void StartExtraBallBGM() {}
    // The extra-ball phase opens after the last dealt ball: a card one number from bingo sounds
    // its alert, or else the extra-ball music starts.
    virtual void EnterExtraBalls(int32_t iLastBall) {
        if (!TryToPlayOneToBingo(iLastBall)) StartExtraBallBGM();
    }
    // The music of a round put back after a restart into its balls.
    virtual void StartExtraBallByRecover() {}
    // The effect that shows which card won the bonus; its end raises ShowCardBonusEffectFinish.
    virtual void ShowTheBonusCard(int32_t) {}
    virtual void CancelBonusEffect(int32_t) {}

    BonusEffectEvent BeginShowCardBonusEffect;
    BonusEffectEvent ShowCardBonusEffectFinish;
};

}  // namespace Korvane::Bingo::Client
