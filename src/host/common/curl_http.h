#pragma once

#include <memory>
#include <vector>

#include "platform/device/http.h"

namespace host {

class CurlRequest;

/// HTTP over libcurl's multi interface: `Post` returns at once and `Poll`, called by the host each
/// frame, moves every transfer on without waiting. Only http and https are spoken, and redirects
/// are not followed.
class CurlHttp final : public platform::Http {
public:
    CurlHttp();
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

    void* multi_;
    std::vector<std::shared_ptr<CurlRequest>> active_;
};

/// The url-encoded body of a form.
std::string EncodeForm(const platform::Http::Fields& fields);

}  // namespace host
