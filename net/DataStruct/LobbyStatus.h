#pragma once

#include <cstdint>

// The status codes of lobby replies (`RetStatus.statuscode`), shared by the client and the
// devserver. They cross the wire: do not renumber. The negative codes are never sent by a server:
// the web service client makes them for exchanges that failed.
namespace LobbyStatus {

enum Code : int32_t {
    NoResponseRetried = -1,  // every attempt of a retry request failed
    NoResponse = -2,         // the one attempt failed
    DataError = -3,          // the reply did not map, or had no retstatus
    Dropped = -4,            // the service was reset or disposed
    Redirected = -5,         // the server answered with a redirect

    Success = 1000,
    BadRequest = 1001,      // a body that is no request of its method
    RequestRefused = 1002,  // a record that does not match the player's state
    ClientTooOld = 1203,    // a login from a version below the minimum
    Maintenance = 1204,
    TokenRefused = 1700,       // no token, an unknown one, or one a refresh replaced
    LoginRefused = 1701,       // an account and password that do not match
    SignedInElsewhere = 1703,  // a token that a newer login of its account replaced
    SessionEndedLast = 1710,
};

// 1700 to 1710: the server ended the player's session; the client signs out.
constexpr bool IsSessionEnded(int32_t code) { return code >= TokenRefused && code <= SessionEndedLast; }

// -1 to -3: the exchange got no usable reply.
constexpr bool IsNoReply(int32_t code) { return code >= DataError && code <= NoResponseRetried; }

// 1001 and 1002: the server turned the request down and changed nothing.
constexpr bool IsRefusal(int32_t code) { return code == BadRequest || code == RequestRefused; }

}  // namespace LobbyStatus
