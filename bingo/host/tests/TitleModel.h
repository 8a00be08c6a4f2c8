/*
 * Drives the base manager one frame per Update and keeps a log that callers can query. Update runs
 * the base's own update, then asks for one game packet; ServerPacketIn logs what arrives, and
 * Kinds and Last search that log by the integer under key 10.
 */
#pragma once

#include "bingo/base/PacketReader.h"
#include "bingo/base/REDazedurBaseManager.h"
#include "bingo/net/KorvaneMessage.h"

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace hosttest {

// A title's client model as far as the model base's contract goes: answers the login-done packet
// with command 0 and records every game packet it handles, with the frame it was handled in.
class TitleModel : public REDazedurBaseManager {
public:
    explicit TitleModel(uint16_t port) : REDazedurBaseManager(port, KeepAliveTicks::Manual) {}

    struct Handled {
        MessageDictionary packet;
        int frame;
    };
    std::vector<Handled> handled;
    int frame = 0;

    void Update() override {
        // Counted first, so packets handled during the first Update carry frame 1.
        ++frame;
        REDazedurBaseManager::Update();
        ProcessOneGamePacket();
    }
    void ServerPacketIn(const MessageDictionary& packet) override {
        REDazedurBaseManager::ServerPacketIn(packet);
        handled.push_back({packet, frame});
        if (PacketReader::Int32(packet, 10) == 31) {
            // A missing key 11 counts as false and marks the player disconnected.
            if (PacketReader::Bool(packet, 11).value_or(false))
                Command(0);
            else
                m_bIsPlayerDisconnect = true;
        }
    }
    void Command(int32_t command, std::initializer_list<std::pair<uint8_t, engine::Any>> args = {}) {
        MessageDictionary d;
        d.Set(104, engine::Any(m_iPlayerID));
        d.Set(7, engine::Any(command));
        for (const auto& [key, value] : args) d.Set(key, value);
        Send(KorvaneMessage::OpGameRequest, d);
    }
    std::vector<int32_t> Kinds() const {
        std::vector<int32_t> kinds;
        // A packet without key 10 yields -1, keeping indexes aligned with handled.
        for (const auto& h : handled) kinds.push_back(PacketReader::Int32(h.packet, 10).value_or(-1));
        return kinds;
    }
    // Returns the newest match, or null; the pointer aims into handled, so a later packet can
    // invalidate it.
    const MessageDictionary* Last(int32_t kind) const {
        for (auto it = handled.rbegin(); it != handled.rend(); ++it)
            if (PacketReader::Int32(it->packet, 10) == kind) return &it->packet;
        return nullptr;
    }
};

}  // namespace hosttest
