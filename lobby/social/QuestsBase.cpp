/*
 * Reads and writes a quest's progress, which is kept in the shared QuestsData record with the
 * quest's id and not in the quest object. Reports go through SetQuestsValue to WriteQuestsValue,
 * which caps, stores and announces them. Without a record, progress reads as 0 and writes are
 * dropped.
 */
#include "lobby/social/QuestsBase.h"

#include "core/EventManager.h"
#include "core/routine/CoroutineV2.h"
#include "data/GameDatasManager.h"
#include "lobby/social/QuestsManager.h"

#include <stdexcept>

using Common::Data::QuestsData;
using Common::Event::EventManager;
using Common::Event::EventTable::LobbyUpdate;

// The base has no kind to return, so asking a type that does not override this throws.
QuestsUnlockType QuestsBase::UnlockType() const { throw std::logic_error("UnlockType is not overridden"); }

void QuestsBase::SetQuestsValue(int32_t Value) {
    // A finished quest takes no more reports. With the default target of 0 a quest counts as
    // finished from the start.
    if (!IsFinish()) WriteQuestsValue(QuestsValue() + Value);
}

void QuestsBase::OnClickCollect(std::function<void()> callback) {
    CoroutineV2::StartCoroutine(QuestsManager::Instance().GetQuestsRewards(this, std::move(callback)));
}

QuestsStatusSingleData* QuestsBase::QestsStatusSingleData() const {
    // The result points into the shared list, so it is looked up for each use and not stored.
    if (!GameDatasManager::Contains<QuestsData>()) return nullptr;
    for (QuestsStatusSingleData& status : GameDatasManager::Get<QuestsData>().QuestsStatusList)
        if (status.QuestsId == _questsId) return &status;
    return nullptr;
}

int32_t QuestsBase::QuestsValue() const {
    const QuestsStatusSingleData* status = QestsStatusSingleData();
    return status ? status->QuestsValue : 0;
}

void QuestsBase::WriteQuestsValue(int32_t value) {
    QuestsStatusSingleData* status = QestsStatusSingleData();
    if (!status) return;  // no record: nothing to advance
    // With a target of 50, a value of 55 is stored as 50 and counts as reached.
    const bool reached = value >= CompleteValue();
    if (reached) value = CompleteValue();
    // The record is updated before the manager and the panel hear of it, so they find the new
    // progress there.
    status->QuestsValue = value;
    if (!status->IsCollect) status->IsChange = true;
    if (reached) QuestsManager::Instance().CheckNotification();
    QuestsManager::Instance().SetQuestsTemp();
    EventManager::RaiseLobby(LobbyUpdate::UpdateQuestsPanel);
}

bool QuestsBase::IsCollect() const {
    const QuestsStatusSingleData* status = QestsStatusSingleData();
    return status && status->IsCollect;
}

void QuestsBase::SetIsCollect(bool value) {
    if (QuestsStatusSingleData* status = QestsStatusSingleData()) status->IsCollect = value;
}

void QuestsBase::Init(int32_t index, int32_t questsIndex, int32_t questsId, Json param, Json rewards,
                      ::QuestsType type) {
    Index = index;
    QuestsIndex = questsIndex;
    _questsId = questsId;
    Param = std::move(param);
    Rewards = std::move(rewards);
    QuestsType = type;
}

int32_t QuestsBase::ParamAt(int32_t index) const {
    // A missing parameter reads as 0. Only the upper bound is tested, so the index must be 0 or
    // more.
    return Param != nullptr && Param.IsArray() && index < Param.Count() ? Param[index].IntValue() : 0;
}
