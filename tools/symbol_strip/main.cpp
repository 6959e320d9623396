// symbol-strip: draws frames of a built symbol side by side in one PNG, to judge motion by eye.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/image/png.h"
#include "strip.h"

namespace {

constexpr const char* kUsage =
    "usage: symbol-strip --symbol NAME [--frames A:B] [--step N] [--scale S] [--content DIR] OUT.png\n"
    "\n"
    "Plays a symbol of the built library through the game's animation player on the headless host\n"
    "and saves the frames from A up to (not including) B, every Nth, side by side in one PNG.\n"
    "\n"
    "  --symbol NAME   the symbol, as named in content/symbols (without .xml)\n"
    "  --frames A:B    the frames to draw (default: all, 0 to the symbol's length)\n"
    "  --step N        draw every Nth frame (default 1)\n"
    "  --scale S       pixels a stage unit (default 1)\n"
    "  --content DIR   the built content (default: the one beside the program)\n"
    "  --help          this text\n";

// The code 2 stands for a wrong command line; failures to draw or write the strip end with 1.
int Usage(const std::string& problem) {
    std::fprintf(stderr, "symbol-strip: %s (try --help)\n", problem.c_str());
    return 2;
}

// Serves both the whole-number options and the scale. The number must fill the text, so "1.5" is
// refused for a whole number because reading stops at the point. In that case out already holds
// the 1, so callers must go by the result.
template <typename Number>
bool Read(std::string_view text, Number& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

int main(int argc, char** argv) {
    strip::StripOptions options;
    std::string out;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        // Options with a value are gathered here so that the missing-value check and the step past
        // the value are written once. A new one must be added to this list and given its own
        // branch below, or the last branch would read it as --frames.
        bool takesValue = arg == "--symbol" || arg == "--frames" || arg == "--step" || arg == "--scale" ||
                          arg == "--content";
        if (takesValue) {
            if (i + 1 >= argc) {
                return Usage(arg + " needs a value");
            }
            std::string value = argv[++i];
            if (arg == "--symbol") {
                options.symbol = value;
            } else if (arg == "--content") {
                options.contentDir = value;
            } else if (arg == "--step") {
                if (!Read(value, options.step) || options.step < 1) {
                    return Usage("--step takes a whole number from 1, not '" + value + "'");
                }
            } else if (arg == "--scale") {
                // Written as !(scale > 0) so that "nan", which from_chars accepts, is refused too,
                // since it fails every comparison. "inf" is stopped by the upper limit.
                if (!Read(value, options.scale) || !(options.scale > 0) || options.scale > 16) {
                    return Usage("--scale takes a number above 0 and up to 16, not '" + value + "'");
                }
            } else {
                // Only --frames is left here. "0:12" splits at index 1 into from 0 and to 12,
                // which draws frames 0 to 11. "5:5" would hold no frame and is refused, as is
                // ":12", whose empty side is not a number.
                auto colon = value.find(':');
                if (colon == std::string::npos ||
                    !Read(std::string_view(value).substr(0, colon), options.from) ||
                    !Read(std::string_view(value).substr(colon + 1), options.to) || options.from < 0 ||
                    options.to <= options.from) {
                    return Usage("--frames takes A:B with 0 <= A < B, not '" + value + "'");
                }
            }
            continue;
        }
        // This comes after the known options, so an output name that begins with a dash is refused
        // as well.
        if (arg.starts_with("-")) {
            return Usage("unknown option '" + arg + "'");
        }
        if (!out.empty()) {
            return Usage("one output file only");
        }
        out = arg;
    }
    // Checked after the loop, so the options and the output file may come in any order.
    if (options.symbol.empty()) {
        return Usage("--symbol is needed");
    }
    if (out.empty()) {
        return Usage("the output file OUT.png is needed");
    }

    strip::StripResult result = strip::RenderStrip(options);
    if (!result.Ok()) {
        std::fprintf(stderr, "symbol-strip: %s\n", result.error.c_str());
        return 1;
    }
    std::string error;
    std::vector<uint8_t> png = platform::EncodePng(result.image, &error);
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    // An empty result from the encoder counts as a failure before anything is written, and its
    // message, if there is one, ends the line below.
    if (png.empty() ||
        !file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()))) {
        std::fprintf(stderr, "symbol-strip: cannot write %s %s\n", out.c_str(), error.c_str());
        return 1;
    }
    // The image holds all frames in one row, so its width is divided by their number: 1200 pixels
    // for 12 frames prints as 100. The std::max keeps the divisor from being zero.
    std::printf("%s: %d frames of %s, %d x %d pixels\n", out.c_str(), result.frames, options.symbol.c_str(),
                result.image.width / std::max(result.frames, 1), result.image.height);
    return 0;
}
