#include "bingo/host/BingoFixtureGame.h"

#include "bingo/base/PacketReader.h"

#include <limits>

namespace Tormelis {

BingoFixtureGame::BingoFixtureGame(const GameServerParams& params) {
    m_lEGMID = params.machineId;
    m_ary_fDenomSet.assign(7, 1.0f);
    m_fCurrentDenom = 1.0f;
}

void BingoFixtureGame::ReceiveData(const MessageDictionary& request) {
    auto command = PacketReader::Int32(request, 7);
    if (!command) return;
    switch (*command) {
        case 0: {
            MessageDictionary init;
            init.Set(10, engine::Any(int32_t{18}));
            init.Set(11, engine::Any(m_uiMoney));
            Raise(std::move(init));
            break;
        }
        case 2: {
            int64_t bet = PacketReader::Integer(request, 8).value_or(0);
            int64_t cards = PacketReader::Integer(request, 9).value_or(0);
            pendingWin_ = PacketReader::Int32(request, 11).value_or(0);
            // The stake goes out as the title servers send it: unsigned 32-bit, wrapping as they do.
            auto stake = static_cast<uint32_t>(static_cast<uint64_t>(bet) * static_cast<uint64_t>(cards));
            MessageDictionary money;
            money.Set(7, engine::Any(int32_t{1}));
            money.Set(12, engine::Any(stake));
            money.Set(6, engine::Any(m_iGameType));
            m_iBet = static_cast<int32_t>(bet);
            m_iCurrentCardCount = static_cast<int32_t>(cards);
            Raise(std::move(money));
            break;
        }
        case 11: {
            MessageDictionary money;
            money.Set(7, engine::Any(int32_t{4}));
            money.Set(12, engine::Any(static_cast<uint32_t>(roundWin_)));
            Raise(std::move(money));
            roundWin_ = 0;
            MessageDictionary over;
            over.Set(10, engine::Any(int32_t{22}));
            Raise(std::move(over));
            break;
        }
        case 99: {
            MessageDictionary echo = request;
            echo.Remove(7);
            echo.Set(10, engine::Any(int32_t{16}));
            Raise(std::move(echo));
            break;
        }
        default:
            break;
    }
}

void BingoFixtureGame::CheckMoneyOver(int32_t r_iMoney, int32_t, const MessageDictionary&) {
    if (r_iMoney < 0) {
        MessageDictionary shortOf;
        shortOf.Set(10, engine::Any(int32_t{13}));
        Raise(std::move(shortOf));
        return;
    }
    UpdateCredit(r_iMoney);
    roundWin_ = pendingWin_;
    MessageDictionary play;
    play.Set(10, engine::Any(int32_t{2}));
    play.Set(16, engine::Any(roundWin_));
    play.Set(27, engine::Any(false));
    Raise(std::move(play), 3);
}

void BingoFixtureGame::ExpressCreditChange(int32_t r_iMoney, bool r_bIsCloseLoan) {
    UpdateCredit(r_iMoney);
    MessageDictionary change;
    change.Set(10, engine::Any(int32_t{23}));
    change.Set(11, engine::Any(m_uiTotalCredit));
    change.Set(12, engine::Any(r_iMoney));
    change.Set(13, engine::Any(r_bIsCloseLoan));
    Raise(std::move(change));
}

void BingoFixtureGame::OnSendData(SendDataEventArgs& e) {
    e.dic_Paramater().Set(1, engine::Any(m_lEGMID));
    TormelisGameBase::OnSendData(e);
}

}  // namespace Tormelis
