#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

/// One request on its way. The reply comes on a later frame; nothing ever blocks a frame.
class HttpRequest {
public:
    virtual ~HttpRequest() = default;
    virtual bool Done() const = 0;
    /// Empty on success; otherwise what went wrong.
    virtual const std::string& Error() const = 0;
    virtual int Status() const = 0;
    virtual const std::string& Text() const = 0;
    /// Stops waiting; the request is dropped.
    virtual void Abort() = 0;
};

/// Posts url-encoded form fields in UTF-8.
class Http {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;
    virtual ~Http() = default;
    virtual std::shared_ptr<HttpRequest> Post(const std::string& url, const Fields& fields) = 0;
    /// Percent-escapes every byte that is not unreserved.
    static std::string Escape(const std::string& text);
};

}  // namespace platform
