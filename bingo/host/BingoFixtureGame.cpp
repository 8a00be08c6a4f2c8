/*
 * Plays a scripted round in which the play request names its own win. ReceiveData answers a play
 * by raising a money event for the stake and parking the win in pendingWin_; CheckMoneyOver then
 * takes the result of that stake, moves the win to roundWin_ and raises the play packet, and a
 * take-win request empties roundWin_. Both win fields are guarded by mutex_, and no packet is
 * raised while it is held.
 */
#include "bingo/host/BingoFixtureGame.h"

#include "bingo/base/BingoCommand.h"
#include "bingo/base/BingoProtocol.h"
#include "bingo/base/PacketKeys.h"
#include "bingo/base/PacketReader.h"

#include <limits>
#include <utility>

namespace Tormelis {

using BingoProtocol::PacketKind;
using BingoProtocol::udeServerPacketHeader;

namespace {
// The fixture's own additions: a play request may name its win, and command 99 echoes.
constexpr uint8_t kPlayWin = 11;
constexpr int32_t kEcho = 99;
}  // namespace

// Only the machine id is taken from params: all seven denominations are 1, so denomIndex changes
// nothing here.
BingoFixtureGame::BingoFixtureGame(const GameServerParams& params) {
    m_lEGMID = params.machineId;
    m_ary_fDenomSet.assign(7, 1.0f);
    m_fCurrentDenom = 1.0f;
}

void BingoFixtureGame::ReceiveData(const MessageDictionary& request) {
    auto command = PacketReader::Int32(request, PacketKey::Command);
    if (!command) return;
    switch (*command) {
        case BingoCommand::Init: {
            MessageDictionary init;
            init.Set(PacketKey::Kind, engine::Any(PacketKind(udeServerPacketHeader::GP_InitFinish)));
            init.Set(InitFinishReply::Money, engine::Any(Money()));
            Raise(std::move(init));
            break;
        }
        case BingoCommand::Play: {
            // A bet or card count the reader does not find counts as 0, and the bet event still
            // goes out. A bet of 5 on 4 cards asks for 20.
            int64_t bet = PacketReader::Integer(request, PlayRequest::Bet).value_or(0);
            int64_t cards = PacketReader::Integer(request, PlayRequest::Cards).value_or(0);
            // The stake goes out as the title servers send it: unsigned 32-bit, wrapping as they do.
            auto stake = static_cast<uint32_t>(static_cast<uint64_t>(bet) * static_cast<uint64_t>(cards));
            MessageDictionary money;
            money.Set(MoneyEventKey::Code, engine::Any(MoneyEvent::Bet));
            money.Set(MoneyEventKey::Amount, engine::Any(stake));
            money.Set(PacketKey::GameType, engine::Any(m_iGameType));
            {
                // Stored before the bet event is raised, because CheckMoneyOver reads pendingWin_
                // and may run before Raise returns. Without a win key the 0 replaces whatever an
                // earlier refused play left.
                engine::MutexLock lock(mutex_);
                pendingWin_ = PacketReader::Int32(request, kPlayWin).value_or(0);
                m_iBet = static_cast<int32_t>(bet);
                m_iCurrentCardCount = static_cast<int32_t>(cards);
            }
            Raise(std::move(money));
            break;
        }
        case BingoCommand::TakeWin: {
            int32_t win = 0;
            {
                engine::MutexLock lock(mutex_);
                // Reading and emptying in one step pays a round once: after a win of 30 the first
                // request raises 30, a repeat raises 0, and both are followed by the take-win-over
                // packet.
                win = std::exchange(roundWin_, 0);
            }
            MessageDictionary money;
            money.Set(MoneyEventKey::Code, engine::Any(MoneyEvent::TakeWin));
            money.Set(MoneyEventKey::Amount, engine::Any(static_cast<uint32_t>(win)));
            Raise(std::move(money));
            MessageDictionary over;
            over.Set(PacketKey::Kind, engine::Any(PacketKind(udeServerPacketHeader::GP_TakeWinOver)));
            Raise(std::move(over));
            break;
        }
        case kEcho: {
            MessageDictionary echo = request;
            echo.Remove(PacketKey::Command);
            echo.Set(PacketKey::Kind, engine::Any(PacketKind(udeServerPacketHeader::GP_ShowWildBall)));
            Raise(std::move(echo));
            break;
        }
        default: break;
    }
}

void BingoFixtureGame::CheckMoneyOver(int64_t r_iMoney, int32_t, const MessageDictionary&) {
    // r_iMoney is the credit left after the stake: 20 out of 100 arrives as 80, 20 out of 15 as
    // -5. Exactly 0 still plays. A refusal leaves the credit and roundWin_ untouched.
    if (r_iMoney < 0) {
        MessageDictionary shortOf;
        shortOf.Set(PacketKey::Kind, engine::Any(PacketKind(udeServerPacketHeader::GP_Insufficient_credit)));
        Raise(std::move(shortOf));
        return;
    }
    int32_t win = 0;
    {
        engine::MutexLock lock(mutex_);
        updateCreditLocked(r_iMoney);
        win = roundWin_ = pendingWin_;
    }
    MessageDictionary play;
    play.Set(PacketKey::Kind, engine::Any(PacketKind(udeServerPacketHeader::GP_GamePlay)));
    play.Set(PlayReply::WinTotals.allWon, engine::Any(win));
    play.Set(PlayReply::HasBonusGame, engine::Any(false));
    Raise(std::move(play), 3);
}

void BingoFixtureGame::ExpressCreditChange(int64_t r_iMoney, bool r_bIsCloseLoan) {
    uint64_t credit = 0, money = 0;
    {
        engine::MutexLock lock(mutex_);
        updateCreditLocked(r_iMoney);
        // Read back under the lock that covered the update, so the packet carries two figures that
        // belong together.
        credit = m_uiTotalCredit;
        money = m_uiMoney;
    }
    MessageDictionary change;
    change.Set(PacketKey::Kind, engine::Any(PacketKind(udeServerPacketHeader::GP_ExpressChangeCredit)));
    change.Set(CreditChangeReply::Credit, engine::Any(credit));
    change.Set(CreditChangeReply::Money, engine::Any(money));
    change.Set(CreditChangeReply::CloseLoanDialog, engine::Any(r_bIsCloseLoan));
    Raise(std::move(change));
}

int32_t BingoFixtureGame::RoundWin() const {
    engine::MutexLock lock(mutex_);
    return roundWin_;
}

void BingoFixtureGame::OnSendData(SendDataEventArgs& e) {
    // Stamped before the base class handles the event, so the id is already in the packet when it
    // is passed on.
    e.dic_Paramater().Set(PacketKey::MachineId, engine::Any(m_lEGMID));
    TormelisGameBase::OnSendData(e);
}

}  // namespace Tormelis
