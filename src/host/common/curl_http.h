#pragma once

#include <memory>
#include <vector>

#include "platform/device/http.h"

namespace host {

class CurlRequest;

/// HTTP over libcurl's multi interface: `Post` returns at once and `Poll`, called by the host each
/// frame, moves every transfer on without waiting. Only https is spoken, with its certificates
/// verified, and plain http to this machine; redirects are not followed. A transfer fails when the
/// server is silent for `kSilenceSeconds`, answers with a status outside 2xx (400 and above
/// included) or sends more than `kMaxReplyBytes`.
class CurlHttp final : public platform::Http {
public:
    static constexpr long kSilenceSeconds = 15;
    static constexpr size_t kMaxReplyBytes = size_t{16} << 20;
    static constexpr long kFirstOk = 200, kFirstNotOk = 300;

    /// `silenceSeconds`: how long a server may be silent before its transfer fails.
    explicit CurlHttp(long silenceSeconds = kSilenceSeconds);
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    std::shared_ptr<platform::HttpRequest> Post(const std::string& url, const Fields& fields) override;
    void Poll();
    /// Transfers still on their way.
    size_t Pending() const { return active_.size(); }

private:
    friend class CurlRequest;
    void Drop(CurlRequest* request);

    long silenceSeconds_;
    void* multi_;
    std::vector<std::shared_ptr<CurlRequest>> active_;
};

/// The url-encoded body of a form.
std::string EncodeForm(const platform::Http::Fields& fields);

}  // namespace host
