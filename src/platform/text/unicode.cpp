#include "platform/text/unicode.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace platform {
namespace {

// ICU counts in 32 bits and reads a negative length as "up to a NUL", so longer texts are cut.
icu::StringPiece Piece(std::string_view text) {
    const size_t limit = static_cast<size_t>(INT32_MAX);
    return icu::StringPiece(text.data(), static_cast<int32_t>(std::min(text.size(), limit)));
}

icu::UnicodeString FromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(Piece(text));
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

// Making a collator costs far more than one comparison, and sorting a list compares many times with
// the same locale, so the last one is kept for the thread.
struct CachedCollator {
    std::string locale;
    std::unique_ptr<icu::Collator> collator;
    bool made = false;
};

icu::Collator* CollatorFor(std::string_view locale) {
    thread_local CachedCollator cache;
    if (cache.made && cache.locale == locale) {
        return cache.collator.get();
    }
    UErrorCode status = U_ZERO_ERROR;
    const std::string id(locale);
    const icu::Locale loc = id.empty() ? icu::Locale::getRoot() : icu::Locale(id.c_str());
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(loc, status));
    if (U_FAILURE(status)) {
        collator.reset();
    }
    cache.locale = id;
    cache.collator = std::move(collator);
    cache.made = true;
    // The old collator went with the assignment above; the analyzer takes the new one for it.
    return cache.collator.get();  // NOLINT(clang-analyzer-cplusplus.NewDelete)
}

}  // namespace

std::string ToUpper(std::string_view utf8) {
    icu::UnicodeString text = FromUtf8(utf8);
    text.toUpper(icu::Locale::getRoot());
    return ToUtf8(text);
}

std::string ToLower(std::string_view utf8) {
    icu::UnicodeString text = FromUtf8(utf8);
    text.toLower(icu::Locale::getRoot());
    return ToUtf8(text);
}

int Compare(std::string_view a, std::string_view b, std::string_view locale) {
    icu::Collator* collator = CollatorFor(locale);
    if (collator == nullptr) {
        // No collation data: code point order, which UTF-8 byte order already is.
        return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
    }
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult r = collator->compareUTF8(Piece(a), Piece(b), status);
    if (U_FAILURE(status)) {
        return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
    }
    return r == UCOL_LESS ? -1 : (r == UCOL_EQUAL ? 0 : 1);
}

}  // namespace platform
