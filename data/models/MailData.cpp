#include "data/models/MailData.h"

#include "core/timer/TimerEx.h"

void MailData::Clear() { TimerEx::RemoveTimer(RefreshHook()); }

void MailData::SetData(std::vector<std::vector<int32_t>> maillist, int32_t reFreshTimeStamp, bool newMailFlag) {
    MailRows = std::move(maillist);
    ReFreshTimeStamp = reFreshTimeStamp;
    NewMailFlag = newMailFlag;
}
