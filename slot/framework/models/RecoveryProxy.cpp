/*
 * Keeps the round in play across loads and feeds recorded spins back into the spin model. Initial
 * picks the path: a replay sequence from the lobby starts a new record and switches saving off,
 * otherwise a stored round of this game may be taken up and ExecuteSave is bound to the pause and
 * destroy notices. RestoreSpinData later puts one recorded spin per call into the spin model,
 * which needs the init reply in place, and CompleteRecovery ends the round. The isReplay and
 * resuming_ flags tell the two paths apart when saving and when showing credit.
 */
#include "slot/framework/models/RecoveryProxy.h"

#include "core/extensions/CustomStringExtension.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/NetFormat.h"
#include "engine/runtime/Wrapping.h"
#include "net/crypto/AES.h"
#include "slot/framework/bases/MonoListener.h"
#include "slot/framework/models/InitProxy.h"
#include "slot/framework/models/RecoveryProxyEvent.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/protocol/HitPatterns.h"
#include "slot/framework/protocol/ProtocolJson.h"
#include "slot/framework/services/language/LanguageService.h"
#include "ui/core/QORException.h"

#include <exception>
#include <string_view>
#include <utility>

namespace Korvane::Slot {

namespace {

// "freeGame_01" .. "freeGame_10" for the prefix "freeGame_".
bool IsNumberedHit(const std::optional<std::string>& hit, std::string_view prefix) {
    // The length test leaves exactly two characters after the prefix, so both can be indexed
    // below. For "freeGame_", "freeGame_07" passes, while "freeGame_00", "freeGame_11" and
    // "freeGame_7" do not.
    if (!hit || hit->size() != prefix.size() + 2 || hit->compare(0, prefix.size(), prefix) != 0) return false;
    const std::string number = hit->substr(prefix.size());
    return number == "10" || (number[0] == '0' && number[1] >= '1' && number[1] <= '9');
}

// Gives -1 whenever the effect or its integer type is absent; CurrentSituation has no case for -1,
// so the kind of game then stands.
int32_t ItemTypeOf(const lobbyrecord::Json& buff) {
    if (!buff.is_object() || !buff.contains("effect")) return -1;
    const lobbyrecord::Json& effect = buff.at("effect");
    if (!effect.is_object() || !effect.contains("itemType") || !effect.at("itemType").is_number_integer()) return -1;
    return effect.at("itemType").get<int32_t>();
}

}  // namespace

// The delegates are bound to this object, so they have to come off the host before it is gone.
RecoveryProxy::~RecoveryProxy() { StopListening(); }

void RecoveryProxy::StopListening() {
    if (!listening_) return;
    listening_ = false;
    // The host may already have been destroyed, in which case there is nothing to remove from.
    // Otherwise Remove is given delegates built from the same object and method as those Initial
    // added.
    if (MonoListener* host = MonoListener::instance.Get()) {
        const auto save = engine::Delegate<void()>::Bind(this, &RecoveryProxy::ExecuteSave);
        host->onApplicationPause.Remove(save);
        host->onDestroy.Remove(save);
    }
}

void RecoveryProxy::Initial() {
    const std::shared_ptr<InitProxy> init = initProxy.lock();
    engine::PlayerPrefs::SetString(gameIDStoreKey, init ? init->gameID : std::string());
    ::LobbyToGameData& lobby = slotAgentProxy->LobbyToGameData();
    isReplay = !lobby.replaySeq.empty();
    slotAgentProxy->GameToLobbyData().isReplay = isReplay;
    if (!isReplay) {
        TakeStoredRound(init ? init->gameID : std::string());
        // A repeated Initial must not bind a second time, or one pause would save twice.
        if (listening_) return;
        try {
            MonoListener* host = MonoListener::GetInstance();
            const auto save = engine::Delegate<void()>::Bind(this, &RecoveryProxy::ExecuteSave);
            host->onApplicationPause.Add(save);
            host->onDestroy.Add(save);
            listening_ = true;
        } catch (const QORException& e) {
            // The game goes on without the pause and close notices; SaveProgress still stores a
            // special round as it advances.
            if (logger) logger->LogWarning(std::string("The spin in progress is not saved: ") + e.what());
        }
        return;
    }
    isRecoverySpin = true;
    isRecoveryRound = true;
    recoveryInfo = RecoveryInfo{};
    // The Base scene with round -1 makes InitProxy::ProcessRecovery open the base scene and play
    // the recorded spin from its start.
    recoveryInfo.recoveryScene = GameScene::Base;
    recoveryInfo.freeResultIndex = -1;
    recoveryInfo.gameSeq = lobby.replaySeq;
    // Clears the lobby's own data through the reference, so a later Initial does not replay the
    // same spin; the sequence has been copied above.
    lobby.replaySeq.clear();
}

// Init is left out on purpose of the record's life cycle: CompleteRecovery sets it, so a finished
// round that is saved again is not resumed.
bool RecoveryProxy::IsResumable(GameScene scene) {
    return scene == GameScene::Base || scene == GameScene::Free || scene == GameScene::Link;
}

std::optional<RecoveryInfo> RecoveryProxy::StoredRecord() const {
    if (!engine::PlayerPrefs::HasKey(recoveryInfoStoreKey)) return std::nullopt;
    try {
        return Protocol::FromJsonText<RecoveryInfo>(
            Common::Cryptography::AES::Decrypt(engine::PlayerPrefs::GetString(recoveryInfoStoreKey)));
    } catch (const std::exception& e) {
        // Removing the broken text keeps the same failure from coming back at every load.
        engine::PlayerPrefs::DeleteKey(recoveryInfoStoreKey);
        if (logger)
            logger->LogWarning(std::string("The stored spin in progress is unreadable and dropped: ") + e.what());
        return std::nullopt;
    }
}

void RecoveryProxy::TakeStoredRound(const std::string& gameID) {
    std::optional<RecoveryInfo> record = StoredRecord();
    // Another game's round stays stored for that game.
    if (!record || gameID.empty() || record->gameID != gameID) return;
    // Taken, not kept: a round the server no longer has must not stop every later load; the
    // saves of the resumed round store it again.
    engine::PlayerPrefs::DeleteKey(recoveryInfoStoreKey);
    RecoveryInfo& stored = *record;
    // The key is already deleted here, so a record with no sequence number or with a finished
    // round's Init scene is simply forgotten.
    if (stored.gameSeq.empty() || !IsResumable(stored.recoveryScene)) return;
    if (logger)
        logger->Log("Resume spin " + stored.gameSeq + " in scene " + GameSceneName(stored.recoveryScene) +
                    " at round " + std::to_string(stored.freeResultIndex));
    recoveryInfo = std::move(stored);
    isRecoverySpin = true;
    isRecoveryRound = true;
    resuming_ = true;
}

void RecoveryProxy::AbandonResume(const std::string& reason) {
    // Logged before the reset below, which wipes gameSeq.
    if (logger) logger->LogWarning("The interrupted spin " + recoveryInfo.gameSeq + " is not resumed: " + reason);
    isRecoverySpin = false;
    isRecoveryRound = false;
    resuming_ = false;
    recoveryInfo = RecoveryInfo{};
}

// The bet level is kept per hall: hall 12 uses "slot.betIndex.12", and without machine info the
// key ends in 0.
std::string RecoveryProxy::BetIndexKey() const {
    const auto& machine = slotAgentProxy->LobbyToGameData().machineInfo;
    return std::string(betIndexStoreKey) + std::to_string(machine ? machine->HallID : 0);
}

// A hall with no stored bet starts at level 1.
int32_t RecoveryProxy::GetBetLevel() const { return engine::PlayerPrefs::GetInt(BetIndexKey(), 1); }

// Takes one recorded spin per call: with three records, calls starting from index 0 take 0, 1 and
// 2, and a fourth throws. The explicit throws all come before the index, credit, bet or spin model
// changes, which is what lets InitProxy drop a resume and carry on.
void RecoveryProxy::RestoreSpinData() {
    const std::shared_ptr<InitProxy> init = initProxy.lock();
    const auto* recorded =
        init && init->entity && init->entity->recoveryDatas ? &*init->entity->recoveryDatas : nullptr;
    if (!recorded || recorded->empty()) throw QORException("Recovery Data broken(0)");
    if (curRecoveryIndex < 0 || static_cast<size_t>(curRecoveryIndex) >= recorded->size())
        throw QORException("Recovery Data broken(1)");

    // A copy, because the reply is altered below while the init entity keeps its records as
    // received.
    Protocol::GameRecoveryData data = (*recorded)[static_cast<size_t>(curRecoveryIndex)];
    try {
        if (!data.spinResponse) data.spinResponse.emplace();
        // The result can come as JSON text beside the reply; it is parsed only when the reply
        // carries none itself.
        if (!data.spinResponse->spinResult && data.spinResultInfo)
            data.spinResponse->spinResult = Protocol::FromJsonText<Protocol::SpinResult>(*data.spinResultInfo);
        // Taken once, from the first record, and kept for the later ones. Here the JSON text has
        // precedence over the parsed result.
        if (!_recoveryBaseGameSpin) {
            const Protocol::GameRecoveryData& first = recorded->front();
            if (first.spinResultInfo)
                _recoveryBaseGameSpin = Protocol::FromJsonText<Protocol::SpinResult>(*first.spinResultInfo);
            else if (first.spinResponse && first.spinResponse->spinResult)
                _recoveryBaseGameSpin = first.spinResponse->spinResult;
        }
    } catch (const std::exception& e) {
        throw QORException(std::string("Recovery Data broken(2): ") + e.what());
    }
    Protocol::SpinResponseEntity& reply = *data.spinResponse;
    if (!reply.spinResult) reply.spinResult.emplace();
    // A record without a base game result, such as a later round's, borrows the first record's.
    if (!reply.spinResult->baseGameResult && _recoveryBaseGameSpin)
        reply.spinResult->baseGameResult = _recoveryBaseGameSpin->baseGameResult;
    ++curRecoveryIndex;

    // A replay earns nothing, and its recorded credit is shown, never handed to the lobby as the
    // player's own. A resumed round earned its drops when it was played, and the server credited
    // its whole win then: the credit holds that win back until the round pays it again at its end.
    reply.treasureDropData = nullptr;
    reply.expInfo = nullptr;
    reply.useItemResult = nullptr;
    if (resuming_) {
        // The win counts credits and the denomination turns it into cents: with a denomination of
        // 10, a win of 250 lowers a credit of 10000 to 7500. SetData must therefore have set both
        // denomination and credit already.
        const int64_t win = reply.spinResult->playerTotalWin;
        balanceProxy->SetCent(engine::wrapping::Sub(
            balanceProxy->Cent(), engine::wrapping::Mul(static_cast<int64_t>(balanceProxy->denom), win)));
    } else {
        balanceProxy->ShowReplayCredit(reply.beforeCredit);
    }

    // From here on the record is read through _gameRecoveryData, since the reply reference above
    // points into the moved-from copy.
    _gameRecoveryData = std::move(data);
    balanceProxy->ChangeBet(_gameRecoveryData->betLevel);
    // Sent while the spin model still holds its earlier reply; listeners reach the new record
    // through gameRecoveryData().
    if (listener) listener->Broadcast(RecoveryProxyEvent::ON_RECOVERY_DATA_SETUP);
    spinProxy->SetfreeResultIndex(-1);
    // The spin model gets its own copy, so changes it makes to the reply do not reach
    // _gameRecoveryData.
    spinProxy->entity = std::make_shared<Protocol::SpinResponseEntity>(*_gameRecoveryData->spinResponse);
}

std::string RecoveryProxy::Text(const std::string& id) const {
    const LanguageService* language = LanguageService::Instance();
    return language ? language->GetContent(id, false) : std::string();
}

// A text whose placeholders do not fit its arguments is shown as it stands.
std::string RecoveryProxy::Formatted(const std::string& format, const std::string& a, const std::string& b,
                                     const std::string& c, const std::string& d, const std::string& e) const {
    try {
        return engine::NetFormat::Format(format, a, b, c, d, e);
    } catch (const std::exception& error) {
        if (logger) logger->LogError("Recovery message text \"" + format + "\" does not format: " + error.what());
        return format;
    }
}

// The kind is settled in three steps, each overriding the one before: base game, then special
// features of the base result, then the item card.
std::optional<RecoveryProxy::RecoverySituation> RecoveryProxy::CurrentSituation() const {
    const std::shared_ptr<Protocol::SpinResponseEntity> reply = spinProxy->entity;
    if (!reply) return std::nullopt;
    const std::shared_ptr<InitProxy> init = initProxy.lock();
    const std::string gameID = init ? init->gameID : std::string();
    const std::string totalBet = CustomStringExtension::ToCredit(balanceProxy->TotalBet());

    std::string kind = Formatted(Text(baseGameTypeLangID), totalBet);
    if (reply->spinResult && reply->spinResult->baseGameResult &&
        reply->spinResult->baseGameResult->specialFeatureResult) {
        // The last match wins: "freeGame_02" followed by a respin entry is named a respin.
        for (const Protocol::SpecialFeatureResult& result : *reply->spinResult->baseGameResult->specialFeatureResult) {
            if (IsNumberedHit(result.specialHitInfo, "freeGame_"))
                kind = Formatted(Text(freeGameTypeLangID), totalBet);
            else if (IsNumberedHit(result.specialHitInfo, "bonusGame_"))
                kind = Formatted(Text(bonusGameTypeLangID + gameID), totalBet);
            else if (result.specialHitInfo == Protocol::SpecialHitInfo::baseGameReSpin)
                kind = Formatted(Text(respinGameTypeLangID), totalBet);
        }
    }
    int64_t amount = reply->spinResult ? reply->spinResult->playerTotalWin : 0;
    // Types 0 and 1 also replace the amount with the total over all rounds; the other cards change
    // only the kind and keep the spin's own win.
    switch (ItemTypeOf(reply->buff)) {
        case 0:
            kind = Text(card_FreeSpinLangID);
            amount = reply->allRoundBaseAndFreeGameTotalWin;
            break;
        case 1:
            kind = Text(card_MultiplierLangID);
            amount = reply->allRoundBaseAndFreeGameTotalWin;
            break;
        case 3:
        case 4:
        case 5:
        case 8: kind = Text(card_BonusScatterLangID); break;
        case 6: kind = Text(card_PowerBonusLangID); break;
        case 7: kind = Text(card_PowerBonusPlusLangID); break;
        default: break;
    }
    return RecoverySituation{std::move(kind), amount};
}

void RecoveryProxy::GenRecoveryMsg() {
    const std::optional<RecoverySituation> situation = CurrentSituation();
    // Without a spin reply the message already held stays as it is.
    if (!situation) return;
    const std::shared_ptr<InitProxy> init = initProxy.lock();
    recoveryInfo.recoveryMsg = Formatted(Text(recoveryMsgLangID), Text(init ? init->gameID : std::string()),
                                         slotAgentProxy->LobbyToGameData().hallName, situation->kind,
                                         CustomStringExtension::ToCredit(situation->amount));
}

void RecoveryProxy::CompleteRecovery() {
    isRecoverySpin = false;
    isRecoveryRound = false;
    resuming_ = false;
    // The round is over: nothing is left to resume, whatever a later save writes.
    recoveryInfo.recoveryScene = GameScene::Init;
    if (!isReplay) {
        const std::shared_ptr<InitProxy> init = initProxy.lock();
        const std::optional<RecoveryInfo> stored = StoredRecord();
        // The store holds one record for every game, so it is deleted only when it belongs to this
        // one. A replay skips this, as the stored round is not the one it played.
        if (stored && init && stored->gameID == init->gameID) engine::PlayerPrefs::DeleteKey(recoveryInfoStoreKey);
    }
    balanceProxy->EndReplayCredit();
    ::GameToLobbyData& report = slotAgentProxy->GameToLobbyData();
    // While uses of the item remain, the spin stays special and keeps its sequence number; with
    // times at 2 both survive, at 0 or without a buff both are reset.
    if (!(report.buff && report.buff->times > 0)) {
        report.isSpecialSpin = false;
        recoveryInfo.gameSeq.clear();
    }
    if (!recoveryInfo.recoveryMsg.empty()) {
        recoveryInfo.recoveryMsg.clear();
        StoreEncrypted(recoveryMsgStoreKey, std::string());
    }
}

void RecoveryProxy::ExecuteSave() {
    if (isReplay) return;
    // Runs before the record is written, so that what listeners put into recoveryInfo is part of
    // this save.
    onExecuteDataSave.Invoke();
    if (IsSpecialRound()) {
        if (logger) logger->Log("Save player data");
        SaveRecoveryInfo();
    }
    // The message and the bet level are stored for ordinary rounds too; only the record depends on
    // the round being special.
    StoreEncrypted(recoveryMsgStoreKey, recoveryInfo.recoveryMsg);
    SaveBetIndex();
}

void RecoveryProxy::SaveRecoveryInfo() {
    const std::shared_ptr<InitProxy> init = initProxy.lock();
    // Stamped at each save, because TakeStoredRound accepts a record only when this id matches the
    // game being loaded.
    recoveryInfo.gameID = init ? init->gameID : std::string();
    StoreEncrypted(recoveryInfoStoreKey, Protocol::ToJsonText(recoveryInfo));
}

// The light save for use during a feature: it writes the record alone, without the listeners, the
// message or the bet level.
void RecoveryProxy::SaveProgress() {
    if (!isReplay && IsSpecialRound()) SaveRecoveryInfo();
}

// A resumed round is special as its first play was, though no spin reply marked it this time.
bool RecoveryProxy::IsSpecialRound() const { return resuming_ || slotAgentProxy->GameToLobbyData().isSpecialSpin; }

// While a card is in use, the level held before it is saved: with 2 before the card and 5 during
// it, 2 is stored. The value -1 means there is no such level and the current one counts.
void RecoveryProxy::SaveBetIndex() {
    const int32_t level =
        balanceProxy->beforeUsingCardBetLevel != -1 ? balanceProxy->beforeUsingCardBetLevel : balanceProxy->betLevel;
    engine::PlayerPrefs::SetInt(BetIndexKey(), level);
}

// StoredRecord decrypts what is written here, so the two must keep matching ciphers.
void RecoveryProxy::StoreEncrypted(const char* key, const std::string& text) {
    engine::PlayerPrefs::SetString(key, Common::Cryptography::AES::Encrypt(text));
}

}  // namespace Korvane::Slot

// The init model is injected as a weak pointer and locked at each use, with an empty game id
// standing in when it is gone; the other models are used directly and must be present.
ENGINE_TYPE(Korvane::Slot::RecoveryProxy, "Korvane.Slot.RecoveryProxy") {
    using Korvane::Slot::RecoveryProxy;
    type.Base<Korvane::IProxy>()
        .Field("spinProxy", &RecoveryProxy::spinProxy, {{"inject"}})
        .Field("balanceProxy", &RecoveryProxy::balanceProxy, {{"inject"}})
        .Field("initProxy", &RecoveryProxy::initProxy, {{"inject"}})
        .Field("gameStateProxy", &RecoveryProxy::gameStateProxy, {{"inject"}})
        .Field("slotAgentProxy", &RecoveryProxy::slotAgentProxy, {{"inject"}});
}
