#pragma once

#include "bingo/base/LockedQueue.h"
#include "bingo/net/DictionaryConvert.h"
#include "engine/runtime/ThreadAnnotations.h"

#include <array>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

class IJackpotGameData {
public:
    virtual ~IJackpotGameData() = default;
    virtual std::vector<int32_t>& CardNumbers() = 0;
    virtual std::vector<int32_t>& AllDealingBalls() = 0;
    virtual std::vector<int32_t>& RankingNumbers() = 0;
    virtual int32_t JackpotAmount() const = 0;
    virtual void SetJackpotAmount(int32_t amount) = 0;
    virtual void Initial() = 0;
};

// One jackpot game: the card, the balls to be drawn, their ranks and the amount at stake.
class JackpotGameData : public IJackpotGameData {
public:
    JackpotGameData() { Initial(); }
    std::vector<int32_t>& CardNumbers() override { return cardNumbers_; }
    std::vector<int32_t>& AllDealingBalls() override { return allDealingBalls_; }
    std::vector<int32_t>& RankingNumbers() override { return rankingNumbers_; }
    int32_t JackpotAmount() const override { return jackpotAmount_; }
    void SetJackpotAmount(int32_t amount) override { jackpotAmount_ = amount; }
    // 15 zero card numbers, no balls, no ranks, amount 0.
    void Initial() override;

private:
    std::vector<int32_t> cardNumbers_;
    std::vector<int32_t> allDealingBalls_;
    std::vector<int32_t> rankingNumbers_;
    int32_t jackpotAmount_ = 0;
};

class IJackpotBalData {
public:
    virtual ~IJackpotBalData() = default;
    virtual int32_t BallNumber() const = 0;
    virtual int32_t Ranking() const = 0;
    virtual bool IsCrucial() const = 0;
};

struct JackpotBallData : IJackpotBalData {
    JackpotBallData(int32_t ball, int32_t rank, bool crucial) : ballNumber(ball), ranking(rank), isCrucial(crucial) {}
    int32_t BallNumber() const override { return ballNumber; }
    int32_t Ranking() const override { return ranking; }
    bool IsCrucial() const override { return isCrucial; }

    int32_t ballNumber;
    int32_t ranking;
    bool isCrucial;
};

using PacketQueuePtr = std::shared_ptr<LockedQueue<MessageDictionary>>;

// Turns jackpot-game packets (kinds 40, 42, 43, 44) into notifications 21002, 21003, 21004 and
// 21018, and carries a simulator that deals queued balls on a timer into the model's packet queue.
// ReceivePacket: main thread. The simulator's timer runs on a thread of its own.
class JackpotGameManager {
public:
    static constexpr int32_t kNormalIntervalMs = 3000;
    static constexpr int32_t kCrucialIntervalMs = 5000;
    static constexpr int32_t kSimulatedWinnerAmount = 3334;

    explicit JackpotGameManager(PacketQueuePtr packetQueue);
    ~JackpotGameManager();
    JackpotGameManager(const JackpotGameManager&) = delete;
    JackpotGameManager& operator=(const JackpotGameManager&) = delete;

    void Initial();
    void SetPacketQueue(PacketQueuePtr queue);

    // Throws std::invalid_argument for a packet whose keys do not hold the kinds it needs, or a
    // dealing beyond the script's ranks; nothing is posted then.
    void ReceivePacket(const MessageDictionary& r_dic_Data);

    // Simulator. Balls enter its queue here; StartSimulator starts its timer (3 s, 5 s after a
    // crucial ball); each tick deals one ball, or queues the winner and stops when none is left.
    void EnqueueSimBall(std::shared_ptr<IJackpotBalData> ball);
    void StartSimulator();
    void StopSimulator();
    bool SimulatorRunning() const;
    int32_t SimulatorIntervalMs() const;
    // One tick of the simulator's timer (tests call it directly).
    void SimulatorTimerElapsed();
    void SendSimJackpotDealingPacket(const IJackpotBalData& ballData);
    void SendSimJackpotWinnerPacket(int32_t iAmount);

    IJackpotGameData& Data() { return *m_clsData; }
    int32_t CurrentBallCount() const { return m_iCurrentBallCount; }

private:
    void TimerLoop();

    // The owner's thread only.
    std::unique_ptr<IJackpotGameData> m_clsData;
    std::vector<std::shared_ptr<IJackpotBalData>> m_vec_SimBallData;
    bool m_bHasBeenTriggerSimulator = false;
    int32_t m_iCurrentBallCount = 0;
    // Filled by the owner, drained by the timer thread; the queue has its own lock.
    LockedQueue<std::shared_ptr<IJackpotBalData>> m_que_SimBallData;

    mutable engine::Mutex timerMutex_;
    std::condition_variable timerWake_;
    PacketQueuePtr m_que_dicPacket GUARDED_BY(timerMutex_);
    int32_t intervalMs_ GUARDED_BY(timerMutex_) = kNormalIntervalMs;
    bool running_ GUARDED_BY(timerMutex_) = false;
    bool quit_ GUARDED_BY(timerMutex_) = false;
    std::thread timerThread_;
};
