// level-server: the level server that the game's online screens talk to, over HTTP on one port,
// with its levels and players in one SQLite file.
#include <pthread.h>
#include <csignal>

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <thread>

#include "server.h"
#include "store.h"

namespace {

constexpr const char* kUsage =
    "usage: level-server --port N --db FILE [--host ADDRESS]\n"
    "\n"
    "Serves the game's online levels: uploads, lists, likes and players, kept in one SQLite file.\n"
    "Prints its base URL (http://ADDRESS:PORT/Kelvarin/) as its first line, then serves until\n"
    "it is sent SIGINT or SIGTERM. A new file starts with a dozen levels credited to \"Kelvarin\".\n"
    "\n"
    "  --port N        the port to listen on; 0 picks a free one\n"
    "  --db FILE       the database, created when it does not exist\n"
    "  --host ADDRESS  the address to listen on (default 127.0.0.1, this machine only)\n"
    "  --help          this text\n";

int Usage(const std::string& problem) {
    std::fprintf(stderr, "level-server: %s (try --help)\n", problem.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string host = "127.0.0.1";
    std::string db;
    int port = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg != "--port" && arg != "--db" && arg != "--host") {
            return Usage(arg.starts_with("-") ? "unknown option '" + arg + "'" : "unexpected '" + arg + "'");
        }
        if (i + 1 >= argc) {
            return Usage(arg + " needs a value");
        }
        const std::string value = argv[++i];
        if (arg == "--port") {
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), port);
            if (ec != std::errc() || end != value.data() + value.size() || port < 0 || port > 65535) {
                return Usage("--port takes a number from 0 to 65535, not '" + value + "'");
            }
        } else if (arg == "--db") {
            db = value;
        } else {
            host = value;
        }
    }
    if (port < 0) {
        return Usage("--port is needed");
    }
    if (db.empty()) {
        return Usage("--db is needed");
    }

    // SIGINT and SIGTERM are taken by one thread that stops the server, so that a request being
    // answered finishes and the database closes in order. The mask is set before any thread starts.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    std::string error;
    std::unique_ptr<level_server::Store> store = level_server::Store::Open(db, error);
    if (!store) {
        std::fprintf(stderr, "level-server: cannot open %s: %s\n", db.c_str(), error.c_str());
        return 1;
    }
    level_server::LevelServer server(*store);
    if (server.Bind(host, port) < 0) {
        std::fprintf(stderr, "level-server: cannot listen on %s port %d\n", host.c_str(), port);
        return 1;
    }
    std::printf("%s\n", server.BaseUrl().c_str());
    std::fflush(stdout);

    std::thread watcher([&server, stopSignals] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server.Stop();
    });
    const bool served = server.Run();
    // Wakes the watcher when the server ended by itself: SIGTERM is blocked and the watcher waits
    // for it, so it ends no thread.
    pthread_kill(watcher.native_handle(), SIGTERM);  // NOLINT(bugprone-bad-signal-to-kill-thread)
    watcher.join();
    if (!served) {
        std::fprintf(stderr, "level-server: the server stopped with an error\n");
        return 1;
    }
    return 0;
}
