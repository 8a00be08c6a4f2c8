#pragma once

#include "bingo/base/INotification.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Korvane::Bingo::Client {

// The two jackpot pool meters (by default 0 the main jackpot, 1 the blackout jackpot shown for the
// bet), kept up to date from the host's broadcasts; the blackout meter grows with the bet level,
// and a blackout win goes on to the blackout presentation. A title whose meters stand the other
// way round, or whose blackout pool follows its bet otherwise, says so in a subclass.
class JackpotController : public engine::Behaviour, public INotification {
public:
    static const std::vector<int32_t>& Codes();
    // The blackout pool as the bet shows it, in hundredths: a bet worth less than 3 shows a tenth
    // of the pool per currency unit.
    static uint64_t ChangeDifferenceBet(uint64_t score, float denom, int32_t bet);

    std::vector<engine::Ref<engine::Transform>> tfJPPool;
    std::vector<int32_t> iScore;
    int32_t m_iPoolAmount = 3;
    engine::Ref<engine::Renderer> rJPHitBaackGround, rJPHitPool;
    std::vector<std::shared_ptr<engine::Material>> mJPHitPool;
    engine::Ref<engine::TextMesh> tmJPHitAmount;
    // Marquee items: a winner record {.., .., name, pool, amount} or a plain text.
    std::vector<std::variant<std::vector<std::string>, std::string>> m_arylist_JackPotBorcat;
    bool m_bShowHit = false;
    bool m_bIsShowJPServerOffLine = false, m_bIsNeedShowServerOffLine = false;
    bool m_bIsFirstShowJackPot = true, m_bIsFirstShowBlackoutJackpot = true;
    engine::Ref<engine::Transform> m_clsscript_JPBrocast;
    engine::Ref<engine::Transform> MegaBingoJackpot;
    bool m_bIsMoveInIng = false;
    int32_t m_iCurrentBlakcout = 1;
    // The ticker's move-in ends its show, so the next queued item or notice may run; otherwise a
    // ticker shows once and stays.
    bool moveInEndsTicker = false;

    JackpotController() = default;
    JackpotController(const JackpotController& other);

    void OnNotify(const Notification& notify) override;
    size_t JackpotMeter() const { return jackpotMeter_; }
    size_t BlackoutMeter() const { return blackoutMeter_; }

    void SetPoolAmount(int32_t amount) { m_iPoolAmount = amount; }
    void SetPoolScore(const std::vector<uint64_t>& scores) { SendToPools("SetScore", scores); }
    void SetAllPoolImmediate(const std::vector<uint64_t>& scores) { SendToPools("SetScoreImmediate", scores); }
    void SetSinglePoolImmediate(uint32_t pool, uint64_t score);
    void SetJP_Win(uint32_t pool, uint64_t amount);
    void HideJP_Win();
    bool IsMeetstheCurrent() const;
    void JPServerOffLine();
    void ShowMoveing();
    // The ticker's move-out, its end and its move-in: its clip's events call these by name.
    void BrocastHitJackPotInfo();
    void JackPotServerOffMoveOut() { BrocastHitJackPotInfo(); }
    void JackPotMoveDone();
    void jackpotMoveIn();
    // The move-in clip's end, also passed up by a pool meter's "MoveInDone".
    void MoveInDone();
    // The pools keep the places the scene gives them; the clips still call this.
    void AdjustPoolPosition() {}
    void TestPoolScore();
    void TestScoreImmediate();
    void TestWinner() {
        if (iScore.size() > 1) SetJP_Win(1, static_cast<uint64_t>(iScore[1]));
    }

protected:
    // The blackout pool as the player's bet shows it, in hundredths.
    virtual uint64_t BlackoutForBet(uint64_t score) const;
    void SendToPool(size_t pool, std::string_view message, uint64_t score);
    // Three pools, and the blackout meter at the bet times the denomination (rounded half to
    // even) times `perUnit`, until the first broadcast comes.
    void OpenBlackoutMeterOnTheBet(uint64_t perUnit);
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    size_t jackpotMeter_ = 0;
    size_t blackoutMeter_ = 1;

private:
    void SendToPools(std::string_view message, const std::vector<uint64_t>& scores);
    void ShowMarquee(const std::string& text);
};

}  // namespace Korvane::Bingo::Client
