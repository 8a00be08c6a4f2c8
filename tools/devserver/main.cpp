// devserver [--port P] [--content DIR] [--bundles DIR]: the local storage server on 127.0.0.1.
// Prints "http://127.0.0.1:PORT/" as its first line, then serves until stopped.
#include "tools/devserver/DevServer.h"

#include <csignal>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

volatile std::sig_atomic_t stopRequested = 0;
void RequestStop(int) { stopRequested = 1; }

}  // namespace

int main(int argc, char** argv) {
    devserver::DevServer::Options options{CASINO_CONTENT_DIR, CASINO_BUNDLE_DIR, 0};
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--port" && hasValue) {
            char* end = nullptr;
            const long port = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || port < 0 || port > 65535) {
                std::fprintf(stderr, "devserver: bad port %s\n", argv[i]);
                return 2;
            }
            options.port = static_cast<int>(port);
        } else if (arg == "--content" && hasValue) {
            options.contentDir = argv[++i];
        } else if (arg == "--bundles" && hasValue) {
            options.bundleDir = argv[++i];
        } else {
            std::fprintf(stderr, "usage: devserver [--port P] [--content DIR] [--bundles DIR]\n");
            return 2;
        }
    }
    devserver::DevServer server(options);
    if (server.Start() < 0) {
        std::fprintf(stderr, "devserver: cannot listen on 127.0.0.1:%d\n", options.port);
        return 1;
    }
    std::printf("%s\n", server.BaseUrl().c_str());
    std::fflush(stdout);
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    while (!stopRequested) pause();
    server.Stop();
    return 0;
}
