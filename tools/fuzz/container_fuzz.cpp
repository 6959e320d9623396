// Feeds arbitrary bytes to the save container's reader, as a damaged or hostile data folder would.
// Whatever it accepts must write back and read again to the same tables, and every entry must be
// safe to hand to the document parser the way the store does.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

#include "platform/xml/xml.h"
#include "shell/save/container.h"
#include "shell/save/scramble.h"

namespace {

bool SameTables(const shell::SaveTable& a, const shell::SaveTable& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.first == y.first && *x.second == *y.second;
    });
}

void ParseLikeTheStore(const shell::Bytes& data) {
    const auto end = std::find(data.begin(), data.end(), uint8_t{0});
    platform::XmlDocument doc;
    doc.Parse(std::string_view(reinterpret_cast<const char*>(data.data()),
                               static_cast<size_t>(end - data.begin())));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> file(data, size);
    const shell::container::ReadResult read = shell::container::Read(file, shell::kContainerScrambleValue);

    size_t stored = 0;
    for (const auto* table : {&read.permanent, &read.temporary}) {
        for (const auto& [name, bytes] : *table) {
            stored += name.size() + bytes->size();
            ParseLikeTheStore(*bytes);
        }
    }
    if (stored > size) {
        std::abort();  // the reader made more than the file holds
    }

    const shell::Bytes written =
        shell::container::Write(read.permanent, read.temporary, shell::kContainerScrambleValue);
    const shell::container::ReadResult again =
        shell::container::Read(written, shell::kContainerScrambleValue);
    if (!again.complete || !SameTables(again.permanent, read.permanent) ||
        !SameTables(again.temporary, read.temporary)) {
        std::abort();
    }
    return 0;
}
