/*
 * Puts Protocol behind HTTP: the constructor registers a POST route for each request name, and the
 * handler reads the body, parses the form, calls Protocol::Handle and copies the reply out. Bind
 * comes first, then Run, which blocks until Stop is called from another thread. The flags
 * starting_ and stopped_ let Run and Stop meet in either order.
 */
#include "server.h"

#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <thread>

namespace level_server {

namespace {

constexpr const char* kBasePath = "/Kelvarin/";

}  // namespace

LevelServer::LevelServer(Store& store) : protocol_(store), http_(std::make_unique<httplib::Server>()) {
    http_->set_payload_max_length(kMaxBodyBytes);
    for (std::string_view name : RequestNames()) {
        const std::string request(name);
        // The name is captured by value because the handler outlives this loop. It also captures
        // this, so the server object has to stay where it is.
        http_->Post(kBasePath + request, [this, request](const httplib::Request& req, httplib::Response& res,
                                                         const httplib::ContentReader& reader) {
            std::string body;
            bool tooLong = false;
            reader([&](const char* data, size_t length) {
                if (body.size() + length > kMaxBodyBytes) {
                    tooLong = true;
                    return false;
                }
                body.append(data, length);
                return true;
            });
            Reply reply;
            // Tested first, since body then holds just part of the form.
            if (tooLong) {
                reply = {413, "the request is too long\n"};
            } else if (req.is_multipart_form_data()) {
                reply = {415, "fields come url-encoded\n"};
            } else if (std::optional<Form> form = ParseForm(body)) {
                try {
                    reply = protocol_.Handle(request, *form);
                } catch (const std::exception& e) {
                    std::fprintf(stderr, "level-server: %s: %s\n", request.c_str(), e.what());
                    reply = {500, "the server failed\n"};
                }
            } else {
                reply = {400, "the form is malformed\n"};
            }
            res.status = reply.status;
            res.set_content(reply.body, reply.status == 200 && reply.body != "null"
                                            ? "text/xml; charset=utf-8"
                                            : "text/plain; charset=utf-8");
        });
    }
}

LevelServer::~LevelServer() = default;

int LevelServer::Bind(const std::string& host, int port) {
    host_ = host;
    port_ = port == 0 ? http_->bind_to_any_port(host) : (http_->bind_to_port(host, port) ? port : -1);
    return port_;
}

std::string LevelServer::BaseUrl() const {
    // A colon in the host marks an IPv6 address, which a URL needs in brackets to keep its colons
    // apart from the port's.
    const bool ipv6 = host_.find(':') != std::string::npos;
    return "http://" + (ipv6 ? "[" + host_ + "]" : host_) + ":" + std::to_string(port_) + kBasePath;
}

bool LevelServer::Run() {
    // Set before stopped_ is read, while Stop sets stopped_ before it reads starting_, so at least
    // one side sees the other. If Stop came first, Run returns true without listening.
    starting_ = true;
    const bool ok = stopped_ || http_->listen_after_bind();
    starting_ = false;
    return ok;
}

void LevelServer::Stop() {
    stopped_ = true;
    // A stop that comes while the server is still starting waits until it listens, so it is not lost.
    while (starting_ && !http_->is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    http_->stop();
}

}  // namespace level_server
