/*
 * Files each new download record into a running map or, when the slots are full, a waiting map,
 * and counts its users. Removing a record frees its slot and moves one waiting record over.
 * Records that need the user's decision gather in a retry set, which a single coroutine empties
 * after one prompt.
 */
#include "data/assets/WWWMgr.h"

#include "core/routine/CoroutineV2.h"
#include "net/transport/NetConnectErrorEvent.h"

#include <algorithm>

namespace {
// Breaks ties between records created in the same frame: the earlier filed goes first.
uint64_t& FilingCount() {
    static uint64_t count = 0;
    return count;
}
std::map<const WWWEx*, uint64_t>& FilingOrder() {
    // Allocated once and never destroyed, so it stays usable during static destruction. The keys
    // are raw pointers, so entries are erased together with their records.
    static auto* order = new std::map<const WWWEx*, uint64_t>();
    return *order;
}
}  // namespace

void WWWMgr::Init() {
    std::vector<std::shared_ptr<WWWEx>> all;
    for (auto& [key, record] : _wwwCaches) all.push_back(record);
    for (auto& [key, record] : _wwwWaitings) all.push_back(record);
    // The maps are emptied before any Dispose runs, so a call back into the manager finds no old
    // records; the local vector keeps them alive meanwhile.
    _wwwCaches.clear();
    _wwwWaitings.clear();
    _wwwRetrys.clear();
    for (auto& record : all) record->Dispose();
    FilingOrder().clear();
}

std::shared_ptr<IWWW> WWWMgr::LoadFromUrl(const std::string& url) { return LoadFromUrl(url, -1, false); }

std::shared_ptr<IWWW> WWWMgr::LoadFromUrl(const std::string& url, int32_t version) {
    return LoadFromUrl(url, version, false);
}

std::shared_ptr<IWWW> WWWMgr::LoadFromUrl(const std::string& url, int32_t version, bool cacheOrDownload) {
    // The cacheOrDownload flag is not part of the key: it matters only to the call that creates
    // the record, and later callers share that one.
    const std::string key = url + "?v=" + std::to_string(version);
    std::shared_ptr<WWWEx> record;
    if (auto it = _wwwCaches.find(key); it != _wwwCaches.end())
        record = it->second;
    else if (auto waiting = _wwwWaitings.find(key); waiting != _wwwWaitings.end())
        record = waiting->second;
    if (!record) {
        record = std::make_shared<WWWEx>(url, version, cacheOrDownload);
        FilingOrder()[record.get()] = ++FilingCount();
        if (CheckDownloadsIsReachMax()) {
            record->isWaiting = true;
            _wwwWaitings[key] = record;
        } else {
            _wwwCaches[key] = record;
        }
    }
    // Counts every call, including those that got an existing record.
    ++record->refCount;
    return record;
}

bool WWWMgr::CheckDownloadsIsReachMax() {
    // Finished records stay in the running map to be shared, so only unfinished ones take a slot.
    // With a limit of 8, seven unfinished leave room (7 > 7 fails) and eight do not.
    const auto running =
        std::count_if(_wwwCaches.begin(), _wwwCaches.end(), [](const auto& entry) { return !entry.second->isDone(); });
    return running > DMV2Settings::WWWMaxDownload - 1;
}

void WWWMgr::NextDownload() {
    if (_wwwWaitings.empty() || CheckDownloadsIsReachMax()) return;
    auto oldest = std::min_element(_wwwWaitings.begin(), _wwwWaitings.end(), [](const auto& a, const auto& b) {
        if (a.second->creationTime != b.second->creationTime) return a.second->creationTime < b.second->creationTime;
        return FilingOrder()[a.second.get()] < FilingOrder()[b.second.get()];
    });
    // Copied out first, because the erase destroys the map's own pointer.
    std::shared_ptr<WWWEx> record = oldest->second;
    _wwwWaitings.erase(oldest);
    record->isWaiting = false;
    _wwwCaches[record->key()] = record;
}

void WWWMgr::AskAndRetry(const std::shared_ptr<WWWEx>& record) {
    if (!record) return;
    // A non-empty set means a prompt is already pending, so this record just joins it and shares
    // its answer.
    const bool asking = !_wwwRetrys.empty();
    _wwwRetrys.insert(record);
    if (!asking) CoroutineV2::StartCoroutine(AskingRetry());
}

engine::Coroutine WWWMgr::AskingRetry() {
    auto result = std::make_shared<Engine::Net::NetBaseControl::NetFailResult>();
    if (onResourceFail) co_yield onResourceFail(result);
    // Taken after the prompt ends, so records added while it was open are included; a later one
    // finds the set empty and starts a new prompt.
    std::set<std::shared_ptr<WWWEx>> asked = std::exchange(_wwwRetrys, {});
    if (result->IsResend) {
        for (const auto& record : asked) {
            record->retryTimes = -1;
            record->isWaiting = false;
        }
        co_return;
    }
    Engine::Net::NetConnectErrorEvent::DispatchEvent(
        Engine::Net::NetConnectErrorEvent(Engine::Net::NetConnectErrorType::RESULT_IS_NULL, {}));
    // Declined: the records end as failures with their last error and give their slots back,
    // rather than holding them for good.
    for (const auto& record : asked) {
        record->isWaiting = false;
        record->isDone_ = true;
        record->progress_ = 1;
        // Marked done first, so holders still polling the record see it end; the asked set keeps
        // it alive through the removal.
        RemoveDownloading(record->key());
    }
}

void WWWMgr::RemoveDownloading(const std::string& key) {
    auto it = _wwwCaches.find(key);
    if (it != _wwwCaches.end()) {
        FilingOrder().erase(it->second.get());
        _wwwCaches.erase(it);
    }
    if (auto waiting = _wwwWaitings.find(key); waiting != _wwwWaitings.end()) {
        FilingOrder().erase(waiting->second.get());
        _wwwWaitings.erase(waiting);
    }
    NextDownload();
}

std::shared_ptr<WWWEx> WWWMgr::Find(const WWWEx* record) {
    // The pointer is compared as well as the key, since another record may since have been filed
    // under the same key. Waiting records are not searched.
    if (auto it = _wwwCaches.find(record->key()); it != _wwwCaches.end() && it->second.get() == record)
        return it->second;
    return nullptr;
}
