/*
 * Implements the parts of the recording services that need more than a push into a list. Post
 * notes the request, then either passes it to the real client or parks it as a Pending that a
 * later Poll completes. The caller and the parked list share that Pending, so the caller sees the
 * result through its own pointer.
 */
#include "host/headless/recording_services.h"

#include <cstdio>

#include "host/common/curl_http.h"

namespace host {

int RecordingAnalytics::Count(const std::string& name) const {
    int n = 0;
    for (const auto& e : events) {
        n += e.name == name;
    }
    return n;
}

struct RecordingHttp::Pending final : platform::HttpRequest {
    std::string url;
    Fields fields;
    bool done = false;
    std::string error;
    int status = 0;
    std::string text;
    bool Done() const override { return done; }
    const std::string& Error() const override { return error; }
    int Status() const override { return status; }
    const std::string& Text() const override { return text; }
    void Abort() override {
        // Aborting after completion changes nothing, so a result already delivered stays as it
        // was.
        if (!done) {
            done = true;
            error = "aborted";
        }
    }
};

std::shared_ptr<platform::HttpRequest> RecordingHttp::Post(const std::string& url, const Fields& fields) {
    requests.push_back({url, fields});
    // The route is fixed here: with failAll set the request is parked even if there is a real
    // client, and Poll then fails it.
    if (network != nullptr && !failAll) {
        return network->Post(url, fields);
    }
    auto request = std::make_shared<Pending>();
    request->url = url;
    request->fields = fields;
    pending_.push_back(request);
    return request;
}

void RecordingHttp::Poll() {
    std::vector<std::shared_ptr<Pending>> now;
    // Emptying the list first means a request posted from inside the responder lands in the new
    // list and waits for the next Poll.
    now.swap(pending_);
    for (auto& r : now) {
        if (r->done) {
            continue;
        }
        if (failAll) {
            r->done = true;
            r->error = "could not connect";
        } else if (responder) {
            Reply reply = responder(r->url, r->fields);
            r->done = true;
            r->status = reply.status;
            r->text = std::move(reply.text);
            r->error = std::move(reply.error);
            // An error given by the responder wins; otherwise a 404 becomes "the server answered
            // 404", while 200 to 299 leave the error empty.
            if (r->error.empty() && (reply.status < 200 || reply.status >= 300)) {
                r->error = "the server answered " + std::to_string(reply.status);
            }
        } else {
            pending_.push_back(r);
        }
    }
    if (network != nullptr) {
        network->Poll();
    }
}

void MemoryLog::Write(const std::string& line) {
    lines.push_back(line);
    if (echo) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

bool MemoryLog::Contains(const std::string& part) const {
    // An empty `part` matches any line, but the answer is still false when nothing was logged.
    for (const auto& l : lines) {
        if (l.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace host
