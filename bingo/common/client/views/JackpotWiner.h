#pragma once

#include "bingo/common/client/CreditController.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Decimal.h"

#include <cstdint>

namespace Korvane::Bingo::Client {

// The jackpot winner banner on "JackpotWinnerBoard": shown by the hit-jackpot state, closed when
// the credit meter has counted the jackpot into the win.
class JackpotWiner : public engine::Behaviour {
public:
    engine::Ref<CreditController> symbolCreditController;
    engine::Ref<engine::AudioSource> JPAudio;
    bool m_bIsJPShowing = false;
    bool m_bIsLockButton = false;
    bool m_bIsCanClose = true;

    JackpotWiner() = default;
    JackpotWiner(const JackpotWiner& other) = default;

    static engine::Decimal CentToDollar(int64_t cent) { return engine::Decimal(cent) / engine::Decimal(100); }

    bool bIsJPShowing() const { return m_bIsJPShowing; }
    bool bIsLockButton() const { return m_bIsLockButton; }
    void showWinJackpot(int64_t amount);
    void TakeWinOverCloseJackpot();
    void closeWinJackpot();
    void StartButtonLock(float) {
        m_bIsLockButton = true;
        m_bIsCanClose = false;
    }
    // The banner's sound, for an animation event of the scene.
    void JP_setAudio() {
        if (engine::AudioSource* audio = JPAudio.Get()) audio->Play();
    }
    void testSetWinAmount() { showWinJackpot(100000); }
    void testCloseWinAmount() { closeWinJackpot(); }
    void OnMouseUpAsButton();

protected:
    void Start() override;
    void Update() override;

private:
    void ShowBanner(bool on);
    void Hide();
};

}  // namespace Korvane::Bingo::Client
