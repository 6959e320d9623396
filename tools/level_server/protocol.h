#pragma once

#include <span>
#include <string>
#include <string_view>

#include "form.h"
#include "store.h"

namespace level_server {

/// An answer: the status and the body (an XML document, the bare "null", or a reason for a 4xx).
struct Reply {
    int status = 200;
    std::string body;
};

/// Bounds of the lists that "GetList" answers, and of the texts a player names.
inline constexpr int kInboxLength = 20;
inline constexpr int kUploadsLength = 20;
inline constexpr int kTopLength = 10;
inline constexpr int kRecentLength = 20;
inline constexpr size_t kMaxNameLength = 40;  ///< code points, for levels and players
inline constexpr size_t kMaxClientIdBytes = 100;

/// The requests the game sends, each the last part of its URL.
std::span<const std::string_view> RequestNames();

/// Answers one request from its form fields. Every field is checked before anything is written:
/// a request refused with a 4xx changes nothing.
class Protocol {
public:
    explicit Protocol(Store& store) : store_(store) {}

    Reply Handle(std::string_view request, const Form& form);

private:
    Reply Register(const Form& form);
    Reply Upload(const Form& form);
    Reply GetLevel(const Form& form, bool start);
    Reply GetList(const Form& form);
    Reply GetRandomLevel(const Form& form);
    Reply LikeLevel(const Form& form);
    Reply Rename(const Form& form);

    Store& store_;
};

}  // namespace level_server
