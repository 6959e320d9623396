/*
 * Turns the moment of a prompt into text with a whole-hour UTC offset and reads it back.
 * FormatPromptTime shifts the moment by the offset and prints the local calendar fields;
 * ParsePromptTime walks the text once with a Scanner, checks the ranges and takes the offset off
 * again. Fractions of a second are dropped on the way out, so a round trip gives the moment
 * floored to its second.
 */
#include "shell/profile/prompt_time.h"

#include <array>
#include <charconv>
#include <ctime>

#include "platform/text/format.h"

namespace shell {

namespace {

using namespace std::chrono;

// In calendar order: the index plus one is the month number.
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// Bound for both signs: "+14" and "-14" are read, "+15" is refused.
constexpr int kMaxOffsetHours = 14;

// A cursor over the text that reads the pattern's pieces one by one.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}
    bool AtEnd() const { return at_ == text_.size(); }
    // Moves only on a match, so a caller can try '-' and then '+' at the same place.
    bool Char(char c) {
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    /// A number of `min` to `max` digits.
    std::optional<int> Digits(size_t min, size_t max) {
        size_t n = 0;
        // Stops at `max` even if more digits follow; the surplus then fails the caller's next
        // check.
        while (at_ + n < text_.size() && n < max && text_[at_ + n] >= '0' && text_[at_ + n] <= '9') {
            ++n;
        }
        if (n < min) {
            return std::nullopt;
        }
        int value = 0;
        std::from_chars(text_.data() + at_, text_.data() + at_ + n, value);
        at_ += n;
        return value;
    }
    std::optional<int> Month() {
        for (size_t i = 0; i < kMonths.size(); ++i) {
            if (text_.substr(at_, 3) == kMonths[i]) {
                at_ += 3;
                return static_cast<int>(i) + 1;
            }
        }
        return std::nullopt;
    }

private:
    std::string_view text_;
    size_t at_ = 0;
};

}  // namespace

std::string FormatPromptTime(WallClock::time_point when, int utcOffsetHours) {
    // The offset goes in before the split into day and time, so the date follows it: 23:30 UTC at
    // +1 prints as 00:30 of the next day.
    const auto local = floor<seconds>(when) + hours(utcOffsetHours);
    // Flooring, not truncating, keeps the time of day non-negative for moments before 1970.
    const auto day = floor<days>(local);
    const year_month_day date(day);
    const hh_mm_ss clock(local - day);
    return platform::Format(
        "{0:02} {1} {2:04} {3:02}:{4:02}:{5:02} {6}{7}", static_cast<unsigned>(date.day()),
        kMonths[static_cast<unsigned>(date.month()) - 1], static_cast<int>(date.year()),
        clock.hours().count(), clock.minutes().count(), clock.seconds().count(),
        utcOffsetHours < 0 ? '-' : '+', utcOffsetHours < 0 ? -utcOffsetHours : utcOffsetHours);
}

std::optional<WallClock::time_point> ParsePromptTime(std::string_view text) {
    Scanner in(text);
    const auto d = in.Digits(1, 2);
    if (!d || !in.Char(' ')) {
        return std::nullopt;
    }
    const auto m = in.Month();
    if (!m || !in.Char(' ')) {
        return std::nullopt;
    }
    const auto y = in.Digits(4, 4);
    if (!y || !in.Char(' ')) {
        return std::nullopt;
    }
    const auto h = in.Digits(2, 2);
    if (!h || !in.Char(':')) {
        return std::nullopt;
    }
    const auto min = in.Digits(2, 2);
    if (!min || !in.Char(':')) {
        return std::nullopt;
    }
    const auto s = in.Digits(2, 2);
    if (!s || !in.Char(' ')) {
        return std::nullopt;
    }
    const bool negative = in.Char('-');
    if (!negative && !in.Char('+')) {
        return std::nullopt;
    }
    const auto offset = in.Digits(1, 2);
    if (!offset || !in.AtEnd()) {
        return std::nullopt;
    }
    // The scanner only limits the digit count, so "31 Apr" gets this far and is refused by ok().
    const year_month_day date{year(*y), month(static_cast<unsigned>(*m)), day(static_cast<unsigned>(*d))};
    if (!date.ok() || *h > 23 || *min > 59 || *s > 59 || *offset > kMaxOffsetHours) {
        return std::nullopt;
    }
    const auto local = sys_days(date) + hours(*h) + minutes(*min) + seconds(*s);
    // Local time minus the offset is UTC: 18:05:09 +1 becomes 17:05:09.
    return WallClock::time_point(local - hours(negative ? -*offset : *offset));
}

int LocalUtcOffsetHours(WallClock::time_point when) {
    const std::time_t t = WallClock::to_time_t(when);
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr) {
        return 0;
    }
    // Half hours are cut off: 19800 seconds gives 5 and -12600 gives -3. The moment still survives
    // storage, because formatting and parsing apply the same whole number.
    return static_cast<int>(local.tm_gmtoff / 3600);
}

}  // namespace shell
