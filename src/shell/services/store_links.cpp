/*
 * Builds two addresses, the store page and a mail to the makers, and hands each to the phone
 * service to open. Both start from a copy of the published links, or of the defaults when no
 * component is published, so they work in a scene without one.
 */
#include "shell/services/store_links.h"

#include "platform/device/phone.h"
#include "platform/device/services.h"
#include "platform/scene/scene.h"
#include "platform/text/format.h"

namespace shell {

namespace {

// Does nothing on a device that has no phone service.
void Open(const std::string& url) {
    if (platform::PhoneServices* phone = platform::Device().phone) {
        phone->OpenUrl(url);
    }
}

struct Addresses {
    std::string storeAddress, applicationId, contactAddress, version;
};

// The published links, or their defaults without one.
Addresses Links() {
    if (const StoreLinks* shared = StoreLinks::Shared()) {
        return {shared->storeAddress, shared->applicationId, shared->contactAddress, shared->version};
    }
    return {StoreLinks::kDefaultStoreAddress, StoreLinks::kDefaultApplicationId,
            StoreLinks::kDefaultContactAddress, StoreLinks::kDefaultVersion};
}

}  // namespace

std::string NativeRate::StorePage() {
    const Addresses links = Links();
    return links.storeAddress + links.applicationId;
}

void NativeRate::Rate() {
    Open(StorePage());
}

std::string ContactMail::EscapeSubject(std::string_view subject) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    for (const char ch : subject) {
        // A plain char may be signed, and a negative value would index before the hex digits. As
        // unsigned, the byte 0xC3 gives 12 and 3, so "%C3"; UTF-8 text is escaped byte by byte.
        const auto c = static_cast<unsigned char>(ch);
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_' || c == '.' || c == '*';
        if (plain) {
            escaped += ch;
        } else if (c == ' ') {
            escaped += "%20";  // a form field's "+"
        } else {
            escaped += '%';
            escaped += kHex[c >> 4];
            escaped += kHex[c & 15];
        }
    }
    return escaped;
}

std::string ContactMail::Link() {
    const Addresses links = Links();
    return "mailto:" + links.contactAddress +
           "?subject=" + EscapeSubject(platform::Format(kSubject, links.version));
}

void ContactMail::Open() {
    // Qualified, since a bare Open here would find this class's own function, which takes no
    // address.
    shell::Open(Link());
}

}  // namespace shell
