/*
 * Keeps the state of one jackpot game, fed by packets on the main thread, and can play such a game
 * from a queue of prepared balls on a timer thread. A script packet fills the game data and resets
 * the ball count; each dealing after it takes the next rank from that script, so the script has to
 * come first. The simulator never touches the game data: it only builds dealing and winner packets
 * with the keys ReceivePacket reads and puts them in the packet queue. The timer's flags, its
 * interval and the queue pointer are shared between the threads under timerMutex_.
 */
#include "bingo/base/JackpotGameManager.h"

#include "bingo/base/BingoNotice.h"
#include "bingo/base/BingoProtocol.h"
#include "bingo/base/PBDebug.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/base/PacketKeys.h"
#include "bingo/base/PacketReader.h"
#include "engine/runtime/ErrorBoundary.h"

#include <chrono>
#include <exception>
#include <stdexcept>

void JackpotGameData::Initial() {
    // The size set here also limits how many card numbers a script can fill in.
    cardNumbers_.assign(15, 0);
    allDealingBalls_.clear();
    rankingNumbers_.clear();
    jackpotAmount_ = 0;
}

JackpotGameManager::JackpotGameManager(PacketQueuePtr packetQueue)
    : m_clsData(std::make_unique<JackpotGameData>()), m_que_dicPacket(std::move(packetQueue)) {
    Initial();
}

JackpotGameManager::~JackpotGameManager() {
    {
        // Setting the flags under the lock keeps the timer thread from missing the wake between
        // testing them and going to sleep.
        engine::MutexLock lock(timerMutex_);
        quit_ = true;
        running_ = false;
    }
    timerWake_.notify_all();
    // The loop uses this object's members, so it must end before they are destroyed; without a
    // first StartSimulator there is no thread to join.
    if (timerThread_.joinable()) timerThread_.join();
}

void JackpotGameManager::Initial() {
    m_clsData->Initial();
    m_bHasBeenTriggerSimulator = false;
    m_iCurrentBallCount = 0;
}

void JackpotGameManager::SetPacketQueue(PacketQueuePtr queue) {
    engine::MutexLock lock(timerMutex_);
    m_que_dicPacket = std::move(queue);
}

void JackpotGameManager::ReceivePacket(const MessageDictionary& r_dic_Data) {
    using BingoProtocol::udeServerPacketHeader;
    auto kind = PacketReader::Int32(r_dic_Data, PacketKey::Kind);
    if (!kind) throw std::invalid_argument("jackpot packet without a packet kind");
    PBDebug::LogError("Jackpot game manager receive packet" + std::to_string(*kind));
    auto& center = PBNotificationCenter::Instance();
    switch (static_cast<udeServerPacketHeader>(*kind)) {
        case udeServerPacketHeader::GP_JackpotScript: {
            auto card = PacketReader::Int32Array(r_dic_Data, JackpotScriptReply::Card);
            auto balls = PacketReader::Int32Array(r_dic_Data, JackpotScriptReply::Balls);
            auto ranks = PacketReader::Int32Array(r_dic_Data, JackpotScriptReply::Ranks);
            auto amount = PacketReader::Int32(r_dic_Data, JackpotScriptReply::Amount);
            // Checked before Initial, so a malformed script leaves the previous game as it was.
            if (!card || !balls || !ranks || !amount) throw std::invalid_argument("malformed jackpot script");
            Initial();
            auto& numbers = m_clsData->CardNumbers();
            // A card of 12 numbers leaves the last three at 0; numbers after the 15th are dropped.
            for (size_t i = 0; i < numbers.size() && i < card->size(); ++i) numbers[i] = (*card)[i];
            m_clsData->AllDealingBalls() = *balls;
            m_clsData->RankingNumbers() = *ranks;
            m_clsData->SetJackpotAmount(*amount);
            // The notice carries a pointer to the manager's own data, not a copy: the next script
            // overwrites it, and it ends with the manager.
            center.PostNotification(Notification(this, BingoNotice::JackpotGameAnnounced,
                                                 engine::Any(static_cast<IJackpotGameData*>(m_clsData.get()))));
            break;
        }
        case udeServerPacketHeader::GP_JackpotDealing: {
            auto ball = PacketReader::Int32(r_dic_Data, JackpotDealingReply::Ball);
            auto crucial = PacketReader::Bool(r_dic_Data, JackpotDealingReply::Crucial);
            if (!ball || !crucial) throw std::invalid_argument("malformed jackpot dealing");
            const auto& ranks = m_clsData->RankingNumbers();
            // The rank comes from the ball's place in the script, so the third dealing uses
            // ranks[2]; the packet's Ranking key is not read.
            if (m_iCurrentBallCount < 0 || static_cast<size_t>(m_iCurrentBallCount) >= ranks.size())
                throw std::invalid_argument("jackpot dealing without a rank");
            auto data =
                std::make_shared<JackpotBallData>(*ball, ranks[static_cast<size_t>(m_iCurrentBallCount)], *crucial);
            ++m_iCurrentBallCount;
            center.PostNotification(
                Notification(this, BingoNotice::JackpotBallDealt, engine::Any(std::shared_ptr<IJackpotBalData>(data))));
            break;
        }
        case udeServerPacketHeader::GP_JackpotWinner: {
            auto amount = PacketReader::Int32(r_dic_Data, JackpotWinnerReply::Amount);
            if (!amount) throw std::invalid_argument("malformed jackpot winner");
            center.PostNotification(this, BingoNotice::JackpotGameWon, *amount);
            break;
        }
        case udeServerPacketHeader::GP_JackpotGameEnding:
            center.PostNotification(this, BingoNotice::JackpotGameEnded);
            break;
        default: break;
    }
}

void JackpotGameManager::EnqueueSimBall(std::shared_ptr<IJackpotBalData> ball) {
    // A null ball is dropped here because the tick dereferences what it takes out.
    if (ball) m_que_SimBallData.Enqueue(std::move(ball));
}

void JackpotGameManager::StartSimulator() {
    {
        engine::MutexLock lock(timerMutex_);
        // Starting again while running changes nothing, not even a lengthened interval.
        if (running_) return;
        running_ = true;
        intervalMs_ = kNormalIntervalMs;
    }
    m_bHasBeenTriggerSimulator = true;
    // The thread is created once and sleeps through a stop, so later starts only wake it.
    if (!timerThread_.joinable()) timerThread_ = std::thread([this] { TimerLoop(); });
    timerWake_.notify_all();
}

void JackpotGameManager::StopSimulator() {
    {
        engine::MutexLock lock(timerMutex_);
        // Balls still queued stay there and are dealt after the next start.
        running_ = false;
    }
    timerWake_.notify_all();
}

bool JackpotGameManager::SimulatorRunning() const {
    engine::MutexLock lock(timerMutex_);
    return running_;
}

int32_t JackpotGameManager::SimulatorIntervalMs() const {
    engine::MutexLock lock(timerMutex_);
    return intervalMs_;
}

void JackpotGameManager::TimerLoop() {
    engine::MutexLock lock(timerMutex_);
    while (!quit_) {
        if (!running_) {
            lock.Wait(timerWake_, [&]() REQUIRES(timerMutex_) { return quit_ || running_; });
            continue;
        }
        auto interval = std::chrono::milliseconds(intervalMs_);
        // True means stopped or quitting, so the loop tests its flags again; only a full interval
        // without either leads to a tick.
        if (lock.WaitFor(timerWake_, interval, [&]() REQUIRES(timerMutex_) { return quit_ || !running_; })) continue;
        // The tick locks timerMutex_ itself, so it must run with the lock released.
        lock.unlock();
        // An exception leaving the thread function would end the process.
        if (auto failure = engine::Contain([&] { SimulatorTimerElapsed(); }))
            PBDebug::LogError("Jackpot simulator tick failed: " + *failure);
        lock.lock();
    }
}

void JackpotGameManager::SimulatorTimerElapsed() {
    if (auto ball = m_que_SimBallData.TryDequeue()) {
        SendSimJackpotDealingPacket(**ball);
        if ((*ball)->IsCrucial()) {
            engine::MutexLock lock(timerMutex_);
            // Stays in force until the next start: a normal, a crucial and a normal ball come at
            // 3, 6 and 11 s, the winner at 16 s.
            intervalMs_ = kCrucialIntervalMs;
        }
        return;
    }
    SendSimJackpotWinnerPacket(kSimulatedWinnerAmount);
    // Runs on the timer thread, which works because stopping only clears a flag and does not join.
    StopSimulator();
}

void JackpotGameManager::SendSimJackpotDealingPacket(const IJackpotBalData& ballData) {
    MessageDictionary packet;
    packet.Set(PacketKey::Kind,
               engine::Any(BingoProtocol::PacketKind(BingoProtocol::udeServerPacketHeader::GP_JackpotDealing)));
    packet.Set(JackpotDealingReply::Ball, engine::Any(ballData.BallNumber()));
    packet.Set(JackpotDealingReply::Crucial, engine::Any(ballData.IsCrucial()));
    packet.Set(JackpotDealingReply::Ranking, engine::Any(ballData.Ranking()));
    engine::MutexLock lock(timerMutex_);
    // The lock covers the pointer, which SetPacketQueue may replace meanwhile; with no queue the
    // packet is dropped.
    if (m_que_dicPacket) m_que_dicPacket->Enqueue(std::move(packet));
}

void JackpotGameManager::SendSimJackpotWinnerPacket(int32_t iAmount) {
    MessageDictionary packet;
    packet.Set(PacketKey::Kind,
               engine::Any(BingoProtocol::PacketKind(BingoProtocol::udeServerPacketHeader::GP_JackpotWinner)));
    packet.Set(JackpotWinnerReply::Amount, engine::Any(iAmount));
    engine::MutexLock lock(timerMutex_);
    if (m_que_dicPacket) m_que_dicPacket->Enqueue(std::move(packet));
}
