/*
 * Turns a task's status text into a TaskStatus by exact match.
 */
#include "data/models/TaskInfo.h"

#include <stdexcept>

TaskStatus TaskInfo::GetTaskStatus() const {
    // An absent status also reads as None instead of throwing.
    if (!status || status->empty()) return TaskStatus::None;
    if (*status == "None") return TaskStatus::None;
    if (*status == "NotDone") return TaskStatus::NotDone;
    if (*status == "Done") return TaskStatus::Done;
    if (*status == "Taken") return TaskStatus::Taken;
    throw std::invalid_argument("Requested value '" + *status + "' was not found.");
}
