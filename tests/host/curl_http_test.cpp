/*
 * Tests the curl client against a small loopback server that runs on its own thread and sends
 * prepared bytes or stays silent. A request is started with Post and moves forward through Poll,
 * which Wait calls until the request is done or time runs out. The cases cover good replies, HTTP
 * errors, redirects, oversized bodies, silence, refused connections and the choice of permitted
 * addresses. Faults must end the request with an error text.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "host/common/curl_http.h"

namespace host {
namespace {

/// A server on loopback that answers every connection with the same bytes (or with nothing,
/// holding the connection open), to show the client the faults of a real network.
class RawServer {
public:
    explicit RawServer(std::string answer, bool silent = false)
        : answer_(std::move(answer)), silent_(silent) {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, and getsockname below reads back which one it
        // was, so tests do not compete for a fixed number.
        address.sin_port = 0;
        EXPECT_EQ(::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << "bind";
        EXPECT_EQ(::listen(socket_, 4), 0) << "listen";
        socklen_t length = sizeof address;
        EXPECT_EQ(::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length), 0) << "getsockname";
        port_ = ntohs(address.sin_port);
        // The thread starts last, when the socket is already listening and the port is known. A
        // client can therefore connect as soon as the constructor returns.
        thread_ = std::thread([this] { Serve(); });
    }
    ~RawServer() {
        // The flag is set before the socket is shut down, so a silent connection leaves its
        // waiting loop and a blocked accept returns with an error. Joining comes last, because the
        // thread uses the members until it ends.
        stop_ = true;
        ::shutdown(socket_, SHUT_RDWR);
        ::close(socket_);
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/Kelvarin/GetList"; }

private:
    void Serve() {
        while (!stop_) {
            const int client = ::accept(socket_, nullptr, nullptr);
            if (client < 0) {
                return;
            }
            // One read of at most 4096 bytes takes in the request, whose content is ignored
            // because the answer does not depend on it.
            char buffer[4096];
            (void)::recv(client, buffer, sizeof buffer, 0);
            if (silent_) {
                // Holding the connection without a byte makes the client's own time limit end the
                // request. The flag is checked every 20 ms so the destructor does not wait long.
                while (!stop_) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                }
            } else {
                size_t sent = 0;
                while (sent < answer_.size()) {
                    // send may accept just part of a long answer, so the loop continues from the
                    // bytes already sent. MSG_NOSIGNAL turns a write to a closed connection into
                    // an error instead of a SIGPIPE that would end the test program, which matters
                    // when the client gives up on an oversized reply.
                    const ssize_t n =
                        ::send(client, answer_.data() + sent, answer_.size() - sent, MSG_NOSIGNAL);
                    if (n <= 0) {
                        break;
                    }
                    sent += static_cast<size_t>(n);
                }
            }
            ::close(client);
        }
    }

    std::string answer_;
    bool silent_;
    int socket_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_ = false;
    std::thread thread_;
};

// The length is computed from the body, so Http(404, "") announces Content-Length: 0 and Http(500,
// "oops") announces 4.
std::string Http(int status, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

/// Polls as the host does each frame until the request has ended (at most `seconds`).
void Wait(CurlHttp& http, const platform::HttpRequest& request, double seconds = 10) {
    // The steady clock is not affected by changes to the system time. Running out of time is not
    // reported here, so callers check Done or the error themselves.
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!request.Done() && std::chrono::steady_clock::now() < until) {
        http.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

TEST(CurlHttpTest, AnswersOnALaterPollAndReportsEveryFaultAsATransportError) {
    struct Case {
        const char* what;
        std::string answer;
        bool ok;
        // A piece of text that the error must contain. The empty string is found in any text, so
        // the successful case passes that check and is judged by ok.
        const char* error;
    };
    // The oversized bodies are one byte above kMaxReplyBytes. One announces its length and the
    // other does not, so the limit must also hold while bytes are being counted as they arrive.
    const std::vector<Case> cases = {
        {"a reply", Http(200, "<list/>"), true, ""},
        {"status 500", Http(500, "oops"), false, "500"},
        {"status 404", Http(404, ""), false, "404"},
        {"a redirect is not followed",
         "HTTP/1.1 302 X\r\nLocation: http://127.0.0.1:9/\r\nContent-Length: 0\r\n\r\n", false, "302"},
        {"over 16 MiB", Http(200, std::string(CurlHttp::kMaxReplyBytes + 1, 'x')), false,
         "larger than 16 MiB"},
        {"over 16 MiB without a length",
         "HTTP/1.1 200 X\r\nConnection: close\r\n\r\n" + std::string(CurlHttp::kMaxReplyBytes + 1, 'x'),
         false, "larger than 16 MiB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RawServer server(c.answer);
        CurlHttp http;
        auto request = http.Post(server.Url(), {{"ClientID", "Linux:1.0.0"}});
        EXPECT_FALSE(request->Done()) << "never answered within the call";
        Wait(http, *request);
        ASSERT_TRUE(request->Done());
        EXPECT_EQ(request->Error().empty(), c.ok) << request->Error();
        EXPECT_NE(request->Error().find(c.error), std::string::npos) << request->Error();
        if (c.ok) {
            EXPECT_EQ(request->Text(), "<list/>");
        }
        // A finished request must no longer be counted as pending, whether it succeeded or failed.
        EXPECT_EQ(http.Pending(), 0u);
    }
}

TEST(CurlHttpTest, ASilentServerFailsAfterTheSilenceAndARefusedConnectionAtOnce) {
    {
        RawServer server("", true);
        // The argument is the permitted silence in seconds, here 1. Wait allows 10 seconds but the
        // test demands an end within 5, so a limit that comes too late is noticed.
        CurlHttp http(1);
        const auto start = std::chrono::steady_clock::now();
        auto request = http.Post(server.Url(), {});
        Wait(http, *request, 10);
        EXPECT_NE(request->Error().find("silent for 1 seconds"), std::string::npos) << request->Error();
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    }
    int port = 0;
    {
        RawServer closed("");
        port = std::stoi(closed.Url().substr(17));
    }
    CurlHttp http;
    auto refused = http.Post("http://127.0.0.1:" + std::to_string(port) + "/Kelvarin/GetList", {});
    Wait(http, *refused);
    EXPECT_TRUE(refused->Done());
    EXPECT_FALSE(refused->Error().empty());
}

TEST(CurlHttpTest, PlainHttpGoesToThisMachineOnlyAndNothingButHttpOrHttps) {
    CurlHttp http;
    for (const char* url :
         {"http://levels.example.com/Kelvarin/Register", "http://10.0.0.1/Kelvarin/Register",
          "ftp://127.0.0.1/x", "file:///etc/passwd", "not a url"}) {
        auto request = http.Post(url, {});
        // Refused addresses are finished when Post returns, without any Poll, and leave nothing
        // pending.
        EXPECT_TRUE(request->Done()) << url;
        EXPECT_FALSE(request->Error().empty()) << url;
    }
    EXPECT_EQ(http.Pending(), 0u);
    for (const char* url : {"http://127.0.0.1:1/Kelvarin/", "http://localhost:1/Kelvarin/",
                            "http://[::1]:1/Kelvarin/", "https://levels.example.com/Kelvarin/"}) {
        auto request = http.Post(url, {});
        // Plain http is accepted for the loopback names and https for another host too. Abort ends
        // each request here, so the test needs no answer from them.
        EXPECT_FALSE(request->Done()) << url << ": on its way";
        request->Abort();
    }
}

}  // namespace
}  // namespace host
