#include "data/models/MailData.h"

#include "core/timer/TimerEx.h"

void MailData::Clear() { TimerEx::RemoveTimer(RefreshHook()); }
