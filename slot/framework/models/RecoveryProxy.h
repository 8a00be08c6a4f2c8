#pragma once

#include "engine/reflect/Delegate.h"
#include "slot/framework/agent/SlotAgentProxy.h"
#include "slot/framework/bases/IProxy.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/models/RecoveryInfo.h"
#include "slot/framework/protocol/ResponseRecords.h"
#include "slot/framework/state/GameStateProxy.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Korvane::Slot {

class InitProxy;
class SpinProxy;

// The spin in progress as the game remembers it, the replay of spins the server recorded, and
// the bet level per hall, saved when the app pauses or the game closes.
class RecoveryProxy : public IProxy {
public:
    static constexpr const char* recoveryMsgStoreKey = "slot.recoveryMsg";
    static constexpr const char* betIndexStoreKey = "slot.betIndex.";
    static constexpr const char* recoveryInfoStoreKey = "slot.recoveryInfo";
    static constexpr const char* gameIDStoreKey = "slot.gameID";
    static constexpr const char* recoveryMsgLangID = "recovery.msg";
    static constexpr const char* baseGameTypeLangID = "recovery.msg.baseGameMsg";
    static constexpr const char* freeGameTypeLangID = "recovery.msg.freeGameMsg";
    static constexpr const char* bonusGameTypeLangID = "recovery.msg.bonusGameMsg.";
    static constexpr const char* respinGameTypeLangID = "recovery.msg.respinGameMsg";
    static constexpr const char* card_MultiplierLangID = "recovery.msg.card_Multiplie";
    static constexpr const char* card_FreeSpinLangID = "recovery.msg.card_FreeSpin";
    static constexpr const char* card_BonusScatterLangID = "recovery.msg.card_BonusScatter";
    static constexpr const char* card_PowerBonusLangID = "recovery.msg.card_PowerBonus";
    static constexpr const char* card_PowerBonusPlusLangID = "recovery.msg.card_PowerBonusPlus";
    static constexpr const char* recoveryMsgJackpotLangID = "recovery.msg.jackpot";
    static constexpr const char* jackpotTypeLangID = "recovery.msg.jackpotMsg";

    RecoveryInfo recoveryInfo;
    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<BalanceProxy> balanceProxy;      // injected
    std::weak_ptr<InitProxy> initProxy;              // injected; it holds this model
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<SlotAgentProxy> slotAgentProxy;  // injected
    bool isRecoverySpin = false;                     // a recorded spin is to be played
    bool isRecoveryRound = false;                    // the round being played is a recorded one
    int32_t curRecoveryIndex = 0;                    // the next recorded spin to take
    bool isReplay = false;
    engine::MulticastDelegate<void()> onExecuteDataSave;

    RecoveryProxy() = default;
    RecoveryProxy(const RecoveryProxy&) = delete;
    RecoveryProxy& operator=(const RecoveryProxy&) = delete;
    ~RecoveryProxy() override;

    const std::optional<Protocol::SpinResult>& recoveryBaseGameSpin() const { return _recoveryBaseGameSpin; }
    const std::optional<Protocol::GameRecoveryData>& gameRecoveryData() const { return _gameRecoveryData; }

    // Stores the game id and decides whether this load replays a recorded spin.
    void Initial();
    int32_t GetBetLevel() const;
    // Puts the next recorded spin into the spin model; throws QORException when there is none.
    void RestoreSpinData();
    // What the interrupted spin was (its kind of game or item card, with the total bet) and what
    // it won, as the recovery message names them; none without a spin reply.
    struct RecoverySituation {
        std::string kind;
        int64_t amount = 0;
    };
    std::optional<RecoverySituation> CurrentSituation() const;
    void GenRecoveryMsg();
    // The language text of `id`, empty without a language service.
    std::string Text(const std::string& id) const;
    // A text whose placeholders do not fit its arguments is shown as it stands.
    std::string Formatted(const std::string& format, const std::string& a = {}, const std::string& b = {},
                          const std::string& c = {}, const std::string& d = {}, const std::string& e = {}) const;
    void CompleteRecovery();
    void ExecuteSave();
    void SaveRecoveryInfo();
    // Stores the record as a feature moves on, so that a round left in play comes back at the
    // round it reached even when the app ends without a pause notice.
    void SaveProgress();
    void SaveBetIndex();
    // The round being played is one left in play at an earlier load, not a replay.
    bool IsResuming() const { return resuming_; }
    // Back to a fresh load when the server has no record of the round to resume.
    void AbandonResume(const std::string& reason);
    // The scenes a round left in play comes back in.
    static bool IsResumable(GameScene scene);

private:
    std::string BetIndexKey() const;
    static void StoreEncrypted(const char* key, const std::string& text);
    void StopListening();
    bool IsSpecialRound() const;
    // The stored record; none when absent, and a broken one is dropped.
    std::optional<RecoveryInfo> StoredRecord() const;
    // Takes this game's stored round in play, if any, as the spin to recover.
    void TakeStoredRound(const std::string& gameID);

    std::optional<Protocol::SpinResult> _recoveryBaseGameSpin;
    std::optional<Protocol::GameRecoveryData> _gameRecoveryData;
    bool listening_ = false;  // ExecuteSave is bound to the routine host's notices
    bool resuming_ = false;
};

}  // namespace Korvane::Slot
