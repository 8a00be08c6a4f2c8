#pragma once

#include "bingo/net/ClientInfo.h"
#include "engine/runtime/ThreadAnnotations.h"

#include <memory>
#include <vector>

// The server's connections, keyed by handler, in the order accepted. Every operation is locked.
class ClientInfoList {
public:
    ClientInfoList() = default;
    ~ClientInfoList();
    ClientInfoList(const ClientInfoList&) = delete;
    ClientInfoList& operator=(const ClientInfoList&) = delete;

    void AddClient(std::shared_ptr<ClientInfo> client);
    // Removes the entry of the client's handler; an absent client changes nothing.
    void RemoveClient(const std::shared_ptr<ClientInfo>& client);
    // The entry of `handler`, or null.
    std::shared_ptr<ClientInfo> operator[](const HandlerPtr& handler) const;
    std::vector<std::shared_ptr<ClientInfo>> CloneClientList() const;
    size_t Count() const;
    // Disposes the handler of every entry; the entries stay.
    void Dispose();

private:
    mutable engine::Mutex mutex_;
    std::vector<std::shared_ptr<ClientInfo>> clientList GUARDED_BY(mutex_);
};
