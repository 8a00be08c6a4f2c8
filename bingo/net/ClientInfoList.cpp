/*
 * Keeps connection records in one locked vector and finds them by a linear scan over their
 * handlers.
 */
#include "bingo/net/ClientInfoList.h"

#include <algorithm>

ClientInfoList::~ClientInfoList() {
    // Entries may have been removed on other threads; take the lock to see their last changes.
    engine::MutexLock lock(mutex_);
    clientList.clear();
}

void ClientInfoList::AddClient(std::shared_ptr<ClientInfo> client) {
    if (!client) return;
    engine::MutexLock lock(mutex_);
    clientList.push_back(std::move(client));
}

void ClientInfoList::RemoveClient(const std::shared_ptr<ClientInfo>& client) {
    if (!client) return;
    HandlerPtr handler = client->TcpSocketClientHandler();
    engine::MutexLock lock(mutex_);
    // A disposed client has no handler left, so it matches by identity alone; without the null
    // test it would take other disposed entries with it.
    std::erase_if(clientList, [&](const std::shared_ptr<ClientInfo>& entry) {
        return entry == client || (handler && entry->TcpSocketClientHandler() == handler);
    });
}

std::shared_ptr<ClientInfo> ClientInfoList::operator[](const HandlerPtr& handler) const {
    engine::MutexLock lock(mutex_);
    auto it = std::find_if(clientList.begin(), clientList.end(), [&](const std::shared_ptr<ClientInfo>& entry) {
        return entry->TcpSocketClientHandler() == handler;
    });
    return it == clientList.end() ? nullptr : *it;
}

std::vector<std::shared_ptr<ClientInfo>> ClientInfoList::CloneClientList() const {
    engine::MutexLock lock(mutex_);
    // The copy shares the records, keeping them alive even if they are removed from the list
    // meanwhile.
    return clientList;
}

size_t ClientInfoList::Count() const {
    engine::MutexLock lock(mutex_);
    return clientList.size();
}

void ClientInfoList::Dispose() {
    // Works on a copy so that the list's lock is free while handlers close and other threads
    // remove clients.
    for (const auto& client : CloneClientList()) client->Dispose();
}
