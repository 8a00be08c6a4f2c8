#include "engine/device/LocalNotifications.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace engine {

namespace {

struct State {
    std::vector<LocalNotification> scheduled;
    int nextId = 1;
};

State& Current() {
    static State state;
    return state;
}

}  // namespace

int LocalNotifications::Schedule(LocalNotification notification) {
    State& state = Current();
    if (notification.id <= 0) notification.id = state.nextId;
    if (notification.id < std::numeric_limits<int>::max()) state.nextId = std::max(state.nextId, notification.id + 1);
    Cancel(notification.id);
    if (notification.repeatInterval < std::chrono::seconds(0)) notification.repeatInterval = std::chrono::seconds(0);
    state.scheduled.push_back(std::move(notification));
    return state.scheduled.back().id;
}

int LocalNotifications::ScheduleAfter(std::string title, std::string body, std::chrono::seconds delay) {
    LocalNotification notification;
    notification.title = std::move(title);
    notification.body = std::move(body);
    notification.fireTime = std::chrono::system_clock::now() + delay;
    return Schedule(std::move(notification));
}

bool LocalNotifications::Cancel(int id) {
    return std::erase_if(Current().scheduled, [id](const LocalNotification& n) { return n.id == id; }) != 0;
}

void LocalNotifications::CancelAll() { Current().scheduled.clear(); }

const std::vector<LocalNotification>& LocalNotifications::scheduled() { return Current().scheduled; }

void LocalNotifications::Reset() { Current() = State{}; }

}  // namespace engine
