#pragma once

#include <stdexcept>
#include <string>

namespace content {

/// Where a description stands: a file (as the author knows it) and a line, counted from 1.
struct Where {
    std::string file;
    int line = 0;
};

/// A fault in the content that stops the build. It prints as `file:line: message`.
class Fault : public std::runtime_error {
public:
    Fault(const Where& where, const std::string& message)
        : std::runtime_error(where.file + ":" + std::to_string(where.line) + ": " + message), where(where) {}

    Where where;
};

}  // namespace content
