/*
 * Holds the one shared lobby envelope, created on first use.
 */
#include "net/IRequestLobby.h"

IRequestLobby& IRequestLobby::Shared() {
    static IRequestLobby instance;
    return instance;
}
