/*
 * Plays the coin flight of a reward and runs the caller's callbacks along the way. AddObject
 * instantiates the template, finds the launcher on it and calls Init, which places the start and
 * end markers, sets up the pool and starts the coroutine that launches coins at intervals.
 * OnScrollMoney runs the credit callback, while the finished callback hangs on the launcher's
 * destruction, which the coroutine schedules after the last coin.
 */
#include "lobby/rewards/LuncherCoin.h"

#include "core/audio/CSAudio.h"
#include "core/routine/CoroutineV2.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "lobby/rewards/CollectCoin.h"
#include "ui/core/ResourcePrefabs.h"
#include "ui/effects/BonusTextAnimMag.h"
#include "ui/widgets/GameObjectExtension.h"

#include <utility>

using namespace engine;
using Common::Audio::AudioID;
using Common::Audio::CSAudio;

ENGINE_TYPE(LuncherCoin, "LuncherCoin") {
    type.Base<Behaviour>()
        .Field("m_startPos", &LuncherCoin::m_startPos)
        .Field("m_endPos", &LuncherCoin::m_endPos)
        .Field("m_startPosRange", &LuncherCoin::m_startPosRange)
        .Field("m_allCount", &LuncherCoin::m_allCount)
        .Method("OnScrollMoney", &LuncherCoin::OnScrollMoney);
}

// Passes no nodes and a zero direction, so the points come from the reward type's own position
// data.
GameObject* LuncherCoin::AddObject(GameObject* parent, RewardFXType rewardFX, Callback scrollMoney, Callback callback) {
    return AddObject(parent, rewardFX, nullptr, nullptr, Vector2(), std::move(scrollMoney), std::move(callback));
}

// Both callbacks are handed over to the launcher. The result is the launcher's own object, not the
// root of the copy; null means the launch failed and both callbacks have already run.
GameObject* LuncherCoin::AddObject(GameObject* parent, RewardFXType rewardFX, Transform* startPos, Transform* endPos,
                                   Vector2 turnDir, Callback scrollMoney, Callback callback) {
    std::shared_ptr<GameObject> prefab = ResourcePrefabs::Load(TemplatePath);
    GameObject* copy = prefab ? GameObjectExtension::ExAddChild(parent, prefab.get()) : nullptr;
    Transform* node = copy ? copy->transform()->Find(ControllerName) : nullptr;
    LuncherCoin* launcher = node ? node->gameObject()->GetComponent<LuncherCoin>() : nullptr;
    if (!launcher) {
        Log::Error("LuncherCoin",
                   std::string("no coin launcher on \"") + ControllerName + "\" of \"" + TemplatePath + "\"");
        // A copy without a launcher has no coroutine to remove it, so it is destroyed here.
        if (copy) Object::Destroy(copy);
        // The caller credits the reward and goes on from these; without coins it still must.
        if (scrollMoney) scrollMoney();
        if (callback) callback();
        return nullptr;
    }
    launcher->Init(rewardFX, startPos, endPos, turnDir, std::move(scrollMoney), std::move(callback));
    return launcher->gameObject();
}

// Lets BonusTextAnimMag launch coins and look up light positions through stored functions, with
// the reward type passed as a plain integer. It has to run before those hooks are used.
void LuncherCoin::BindHooks() {
    BonusTextAnimMag::SetCoinLauncher([](Transform* parent, int32_t rewardFX, Transform* start, Transform* end,
                                         Vector2 turnDir, Callback scrollMoney, Callback finished) {
        AddObject(parent ? parent->gameObject() : nullptr, static_cast<RewardFXType>(rewardFX), start, end, turnDir,
                  std::move(scrollMoney), std::move(finished));
    });
    BonusTextAnimMag::SetLightPositionOf([](int32_t rewardFX) {
        return CoinRewardPositionMag().GetPositionData(static_cast<RewardFXType>(rewardFX)).lightFXPos;
    });
}

void LuncherCoin::Init(RewardFXType rewardFX, Transform* startPos, Transform* endPos, Vector2 turnDir,
                       Callback scrollMoney, Callback callback) {
    _scrollMoney = std::move(scrollMoney);
    _motionFinishedCallback = std::move(callback);
    // The type's data is the default. CustomStartPos replaces only the start; CustomStartEndPos
    // replaces start, end and direction, and takes the direction even when it is zero.
    const CoinRewardData data = CoinRewardPositionMag().GetPositionData(rewardFX);
    Vector3 start = data.coinStartPos;
    Vector3 end = data.coinEndPos;
    Vector2 dir = data.coinDir;
    // A node the caller does not give keeps the type's point.
    const bool customStart = rewardFX == RewardFXType::CustomStartPos || rewardFX == RewardFXType::CustomStartEndPos;
    if (customStart && startPos) start = startPos->position();
    if (rewardFX == RewardFXType::CustomStartEndPos) {
        if (endPos) end = endPos->position();
        dir = turnDir;
    }
    // The markers are moved, not just remembered, because LaunchCoin reads the start from its node
    // and gives both nodes to each coin.
    if (Transform* launch = m_startPos.Get()) launch->SetPosition(start);
    if (Transform* landing = m_endPos.Get()) landing->SetPosition(end);
    m_dirX = dir.x;
    m_dirY = dir.y;

    m_poolManager = GetComponent<PoolManager>();
    if (PoolManager* pool = m_poolManager.Get()) {
        // The count is handed over before the pool's Init, so the pool is set up with this
        // launcher's number.
        pool->m_allCount = m_allCount;
        pool->Init();
    }
    // The coroutine is not started on this behaviour, so it gets a Ref and checks for itself
    // whether the launcher still exists.
    CoroutineV2::StartCoroutine(OnCollectCoin(Ref<LuncherCoin>(this)));
    CSAudio::Play(AudioID::COIN_SCORING);
}

void LuncherCoin::OnScrollMoney() {
    // The credit runs once, and nothing of the reward stays with the coins still flying.
    if (Callback credit = std::exchange(_scrollMoney, nullptr)) credit();
    Log::Info("LuncherCoin", "OnScrollMoney");
}

// Takes down the whole template copy after t seconds; the launcher goes with it, which triggers
// OnDestroy.
void LuncherCoin::OnStop(float t) {
    if (GameObject* root = TemplateRoot()) Object::Destroy(root, t);
}

// Destruction is the finish signal, so the callback also runs when the launcher is torn down
// early, for instance along with its parent.
void LuncherCoin::OnDestroy() {
    if (Callback finished = std::exchange(_motionFinishedCallback, nullptr)) finished();
}

// Launches one coin per pass until the pool's count runs out; CreatGOs has to lower m_count, as
// nothing else in the loop does. With 3 coins, launches fall at 0, 1 and 2 intervals, and the stop
// is scheduled in the third pass without a further wait. With no pool the first pass goes straight
// to the stop, so the finished callback still comes.
Coroutine LuncherCoin::OnCollectCoin(Ref<LuncherCoin> self) {
    for (;;) {
        // Fetched again on each pass, since the launcher can be destroyed during the wait.
        LuncherCoin* launcher = self.Get();
        if (!launcher) co_return;
        PoolManager* pool = launcher->m_poolManager.Get();
        if (pool && pool->m_count > 0) launcher->LaunchCoin(pool->CreatGOs());
        // Counted from the last coin's launch: the copy goes one stop delay after it.
        if (!pool || pool->m_count <= 0) {
            if (pool) pool->ResetGosCount();
            launcher->OnStop(StopDelay);
            co_return;
        }
        co_yield WaitForSeconds(LaunchInterval);
    }
}

void LuncherCoin::LaunchCoin(GameObject* coin) {
    CollectCoin* collect = coin ? coin->GetComponent<CollectCoin>() : nullptr;
    Transform* launch = m_startPos.Get();
    // A coin that cannot be launched is skipped, though it has already been drawn from the pool.
    if (!collect || !launch) return;
    collect->m_dirX = m_dirX;
    collect->m_dirY = m_dirY;
    Random& random = Random::Global();
    // Scatters the coins to the right of and below the start: a range of 50 gives x from 0 to 50
    // and y from -50 to 0.
    const float x = random.Range(0, m_startPosRange);
    const float y = random.Range(-m_startPosRange, 0);
    // Adds the offset to the start's local position, which matches the marker only if coin and
    // marker share the same parent space.
    coin->transform()->SetLocalPosition(launch->localPosition() + Vector3(x, y, 0));
    collect->m_startPos = m_startPos;
    collect->m_collectPos = m_endPos;
    // Direction and both nodes are set before Init and Move, so the coin has its whole path when
    // it starts.
    collect->Init();
    collect->Move();
}

// The launcher sits on a node inside the template, so its parent is what must be destroyed;
// without a parent it is its own root.
GameObject* LuncherCoin::TemplateRoot() const {
    Transform* parent = transform()->parent();
    return parent ? parent->gameObject() : gameObject();
}
