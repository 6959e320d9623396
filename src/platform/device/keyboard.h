#pragma once

#include <string>

namespace platform {

/// The on-screen text keyboard (on the desktop: the real keyboard and input method). While it is
/// open, keys reach nothing else.
class TextKeyboard {
public:
    enum class Status { Closed, Visible, Done, Canceled };
    virtual ~TextKeyboard() = default;
    /// Opens it on a single line of text, without autocorrection.
    virtual void Open(const std::string& text) = 0;
    virtual void Close() = 0;
    virtual Status GetStatus() const = 0;
    /// The text typed so far, UTF-8.
    virtual const std::string& Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
};

}  // namespace platform
