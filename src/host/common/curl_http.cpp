/*
 * Runs form posts through one curl multi handle without blocking, and hands each back as a request
 * the caller watches. Post checks the URL, sets up an easy handle and adds it to the multi handle;
 * Poll then moves the transfers on, while Receive gathers the reply bytes. During a transfer,
 * active_ and the caller share the CurlRequest, and owner_ points back here. Finishing, aborting
 * and closing all take the handle out of the multi handle and clear owner_, so a request can
 * outlive its CurlHttp.
 */
#include "host/common/curl_http.h"

#include <curl/curl.h>

#include <algorithm>

namespace host {
namespace {

/// Whether the URL's host is this machine: the only place plain http may go.
bool IsLoopback(const std::string& host) {
    return host == "localhost" || host == "::1" || host == "[::1]" || host.rfind("127.", 0) == 0;
}

/// Why the URL may not be fetched; empty when it may. Only https leaves the machine, so that
/// nothing on the way can read or change the player's id or the levels.
std::string CheckUrl(const std::string& url) {
    CURLU* parsed = curl_url();
    std::string problem;
    char* scheme = nullptr;
    char* host = nullptr;
    // Without flags curl demands a scheme, so "example.org/a" ends here too.
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK ||
        curl_url_get(parsed, CURLUPART_HOST, &host, 0) != CURLUE_OK) {
        problem = "not a URL";
    } else if (std::string(scheme) == "http") {
        if (!IsLoopback(host)) {
            problem = "plain http is only spoken to this machine";
        }
    } else if (std::string(scheme) != "https") {
        problem = "only http and https are spoken";
    }
    // The strings are ours to free; one that was never filled in is still null, which curl_free
    // accepts.
    curl_free(scheme);
    curl_free(host);
    curl_url_cleanup(parsed);
    return problem;
}

}  // namespace

class CurlRequest final : public platform::HttpRequest {
public:
    CurlRequest(CurlHttp* owner, std::string body) : owner_(owner), body_(std::move(body)) {}
    // active_ holds a reference while the handle is in the multi handle, so the handle is already
    // out of it when cleaned up here.
    ~CurlRequest() override {
        if (easy_ != nullptr) {
            curl_easy_cleanup(easy_);
        }
    }
    bool Done() const override { return done_; }
    const std::string& Error() const override { return error_; }
    int Status() const override { return status_; }
    const std::string& Text() const override { return text_; }
    // Sets the result before Drop, which may release the last reference; nothing after that call
    // touches the request. A request already done keeps its own result.
    void Abort() override {
        if (!done_) {
            done_ = true;
            error_ = "aborted";
            if (owner_ != nullptr) {
                owner_->Drop(this);
            }
        }
    }

    // Exactly 16777216 bytes still fit; a chunk that would pass that is refused whole. tooLarge_
    // tells Poll the reason, which curl's write error alone would not.
    static size_t Receive(char* data, size_t size, size_t count, void* self) {
        auto* request = static_cast<CurlRequest*>(self);
        if (request->text_.size() + size * count > CurlHttp::kMaxReplyBytes) {
            request->tooLarge_ = true;
            return 0;  // ends the transfer with a write error
        }
        request->text_.append(data, size * count);
        return size * count;
    }

    CurlHttp* owner_;
    CURL* easy_ = nullptr;
    // curl reads the body from here without copying it, so it must stay unchanged while the
    // transfer runs.
    std::string body_;
    std::string text_;
    std::string error_;
    int status_ = 0;
    bool done_ = false;
    bool tooLarge_ = false;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
};

std::string EncodeForm(const platform::Http::Fields& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        // Even a pair of empty strings leaves "=", so an empty body marks the first pair: a=1 then
        // b=2 gives a=1&b=2.
        if (!body.empty()) {
            body += '&';
        }
        body += platform::Http::Escape(name) + "=" + platform::Http::Escape(value);
    }
    return body;
}

CurlHttp::CurlHttp(long silenceSeconds) : silenceSeconds_(silenceSeconds) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

CurlHttp::~CurlHttp() {
    // Handles leave the multi handle first, because clear() may free them through the request's
    // destructor. Requests still held by callers end as done with an error instead of waiting for
    // a Poll that will not come.
    for (auto& r : active_) {
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), r->easy_);
        r->owner_ = nullptr;
        if (!r->done_) {
            r->done_ = true;
            r->error_ = "the game is closing";
        }
    }
    active_.clear();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

// A failure to start comes back as a request already done with its error, not as null, so callers
// look in one place.
std::shared_ptr<platform::HttpRequest> CurlHttp::Post(const std::string& url, const Fields& fields) {
    auto request = std::make_shared<CurlRequest>(this, EncodeForm(fields));
    if (std::string problem = CheckUrl(url); !problem.empty()) {
        request->done_ = true;
        request->error_ = problem;
        request->owner_ = nullptr;
        return request;
    }
    CURL* easy = curl_easy_init();
    if (easy == nullptr) {
        request->done_ = true;
        request->error_ = "cannot start a transfer";
        request->owner_ = nullptr;
        return request;
    }
    request->easy_ = easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // CheckUrl saw just this address and a redirect could lead elsewhere, so a 302 ends as an
    // error in Poll.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Silence: no connection, or less than a byte a second, for this long ends the transfer.
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, silenceSeconds_);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, silenceSeconds_);
    // Catches a reply whose announced length is too big; Receive counts the bytes of one that
    // announces none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxReplyBytes));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request->body_.c_str());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request->body_.size()));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlRequest::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request->errorBuffer_);
    // Leads Poll from the easy handle back to the request; the pointer stays valid because active_
    // keeps the request alive.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, request.get());
    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
        request->done_ = true;
        request->error_ = "cannot start a transfer";
        request->owner_ = nullptr;
        return request;
    }
    active_.push_back(request);
    return request;
}

void CurlHttp::Drop(CurlRequest* request) {
    auto it = std::find_if(active_.begin(), active_.end(), [&](const auto& r) { return r.get() == request; });
    if (it == active_.end()) {
        return;
    }
    auto keep = *it;  // the request lives until this function is done with it
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), request->easy_);
    request->owner_ = nullptr;
    active_.erase(it);
}

void CurlHttp::Poll() {
    if (active_.empty()) {
        return;
    }
    int running = 0;
    curl_multi_perform(static_cast<CURLM*>(multi_), &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(static_cast<CURLM*>(multi_), &left)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        CurlRequest* request = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&request));
        if (request == nullptr) {
            continue;
        }
        long status = 0;
        curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
        request->status_ = static_cast<int>(status);
        // Size is tested first, as the write error provoked by Receive would otherwise hide the
        // reason.
        if (request->tooLarge_ || message->data.result == CURLE_FILESIZE_EXCEEDED) {
            request->error_ = "the reply is larger than " + std::to_string(kMaxReplyBytes >> 20) + " MiB";
        } else if (message->data.result == CURLE_OPERATION_TIMEDOUT) {
            request->error_ = "the server was silent for " + std::to_string(silenceSeconds_) + " seconds";
        } else if (message->data.result != CURLE_OK) {
            request->error_ = request->errorBuffer_[0] != '\0' ? request->errorBuffer_
                                                               : curl_easy_strerror(message->data.result);
        } else if (status < kFirstOk || status >= kFirstNotOk) {
            request->error_ = "the server answered " + std::to_string(status);
        }
        request->done_ = true;
        // Removing the handle ends the life of message, so everything needed from it is read
        // before this.
        Drop(request);
    }
}

}  // namespace host
