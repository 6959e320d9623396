/*
 * Packs the two save tables into one byte buffer and unpacks them again. Write measures the
 * entries first, allocates the buffer once and fills it through an unchecked Writer, so the
 * measuring, counting and writing passes must leave out the same entries. Read goes through the
 * same layout with a Reader, testing lengths against the remaining bytes before it takes them, and
 * keeps the entries that came before a fault.
 */
#include "shell/save/container.h"

#include <cstring>
#include <limits>
#include <optional>

#include "shell/save/scramble.h"

namespace shell::container {

namespace {

constexpr size_t kMaxVarintBytes = 5;  // enough for any 32-bit length

// Seven bits go into each byte: 127 takes one byte, 300 takes two. It must agree with
// Writer::Varint, or the measured size would be wrong.
size_t VarintSize(uint32_t value) {
    size_t n = 1;
    while (value >= 0x80) {
        value >>= 7;
        ++n;
    }
    return n;
}

// Data lengths are stored as signed 32-bit numbers, hence the limit. EntriesSize, CountFitting and
// WriteEntries share this test; if one differed, the header's count or the buffer size would not
// match the entries.
bool Fits(const std::string& name, const Bytes& data) {
    constexpr size_t kMax = std::numeric_limits<int32_t>::max();
    return name.size() <= kMax && data.size() <= kMax;
}

// Checks no bounds: the buffer must already be large enough for everything written.
class Writer {
public:
    explicit Writer(uint8_t* out) : out_(out) {}
    void Int32(int32_t value) {
        const auto u = static_cast<uint32_t>(value);
        for (int i = 0; i < 4; ++i) {
            out_[at_++] = static_cast<uint8_t>(u >> (8 * i));
        }
    }
    void Varint(uint32_t value) {
        while (value >= 0x80) {
            // The top bit says that more bytes follow, and the cast drops the higher bits: 300 is
            // written as 0xAC, then 0x02.
            out_[at_++] = static_cast<uint8_t>(value | 0x80);
            value >>= 7;
        }
        out_[at_++] = static_cast<uint8_t>(value);
    }
    // Reserves `n` bytes and returns where they start; with 0 it just tells the current position.
    uint8_t* Raw(size_t n) {
        uint8_t* here = out_ + at_;
        at_ += n;
        return here;
    }
    void Copy(const void* data, size_t n) {
        if (n > 0) {  // an empty array may have no storage at all
            std::memcpy(Raw(n), data, n);
        }
    }

private:
    uint8_t* out_;
    size_t at_ = 0;
};

class Reader {
public:
    explicit Reader(std::span<const uint8_t> in) : in_(in) {}
    size_t Remaining() const { return in_.size() - at_; }
    std::optional<int32_t> Int32() {
        if (Remaining() < 4) {
            return std::nullopt;
        }
        uint32_t u = 0;
        for (int i = 0; i < 4; ++i) {
            u |= static_cast<uint32_t>(in_[at_++]) << (8 * i);
        }
        return static_cast<int32_t>(u);
    }
    std::optional<uint32_t> Varint() {
        // Five groups of seven bits make 35, so the sum needs 64 bits before the range check. A
        // fifth byte of 0x10 would give 2^32 and is refused.
        uint64_t value = 0;
        for (size_t i = 0; i < kMaxVarintBytes; ++i) {
            if (Remaining() == 0) {
                return std::nullopt;
            }
            const uint8_t b = in_[at_++];
            value |= static_cast<uint64_t>(b & 0x7f) << (7 * i);
            if ((b & 0x80) == 0) {
                if (value > std::numeric_limits<uint32_t>::max()) {
                    return std::nullopt;
                }
                return static_cast<uint32_t>(value);
            }
        }
        // The fifth byte still announced another one.
        return std::nullopt;
    }
    // The caller must have compared `n` with Remaining() first; subspan past the end is undefined.
    std::span<const uint8_t> Take(size_t n) {
        auto part = in_.subspan(at_, n);
        at_ += n;
        return part;
    }

private:
    std::span<const uint8_t> in_;
    size_t at_ = 0;
};

size_t EntriesSize(const SaveTable& table) {
    size_t size = 0;
    for (const auto& [name, data] : table) {
        // A null array counts as an empty one, here and in the other passes.
        const Bytes& bytes = data ? *data : Bytes{};
        if (Fits(name, bytes)) {
            // A 5-byte name with 10 bytes of data takes 1 + 5 + 4 + 10 = 20 bytes.
            size += VarintSize(static_cast<uint32_t>(name.size())) + name.size() + 4 + bytes.size();
        }
    }
    return size;
}

int32_t CountFitting(const SaveTable& table) {
    int32_t n = 0;
    for (const auto& [name, data] : table) {
        n += Fits(name, data ? *data : Bytes{}) ? 1 : 0;
    }
    return n;
}

void WriteEntries(Writer& out, const SaveTable& table, uint32_t scrambleValue) {
    for (const auto& [name, data] : table) {
        const Bytes& bytes = data ? *data : Bytes{};
        if (!Fits(name, bytes)) {
            continue;
        }
        out.Varint(static_cast<uint32_t>(name.size()));
        out.Copy(name.data(), name.size());
        out.Int32(static_cast<int32_t>(bytes.size()));
        // Scrambled in the buffer: the stored array itself stays as it is.
        uint8_t* place = out.Raw(0);
        out.Copy(bytes.data(), bytes.size());
        Scramble(std::span<uint8_t>(place, bytes.size()), scrambleValue);
    }
}

// Reads `count` entries into `table`; false with `fault` set at the first one that does not fit.
bool ReadEntries(Reader& in, int32_t count, SaveTable& table, uint32_t scrambleValue, std::string& fault) {
    // Nothing is reserved from `count`. An entry takes at least five bytes, so an inflated count
    // soon runs out of file and ends as a fault.
    for (int32_t i = 0; i < count; ++i) {
        const auto nameLength = in.Varint();
        if (!nameLength || *nameLength > in.Remaining()) {
            fault = "an entry's name runs past the end of the file";
            return false;
        }
        auto name = in.Take(*nameLength);
        const auto byteCount = in.Int32();
        if (!byteCount || *byteCount < 0 || static_cast<size_t>(*byteCount) > in.Remaining()) {
            fault = "an entry's byte count is damaged or runs past the end of the file";
            return false;
        }
        auto stored = in.Take(static_cast<size_t>(*byteCount));
        auto bytes = std::make_shared<Bytes>(stored.begin(), stored.end());
        // The same call with the same value as in WriteEntries, made on a copy so that the input
        // stays unchanged.
        Scramble(*bytes, scrambleValue);
        // If a name occurs twice in a table, the later entry wins.
        table.insert_or_assign(std::string(name.begin(), name.end()), std::move(bytes));
    }
    return true;
}

}  // namespace

Bytes Write(const SaveTable& permanent, const SaveTable& temporary, uint32_t scrambleValue) {
    // The 12 bytes are the format number and the two counts.
    const size_t used = 12 + EntriesSize(permanent) + EntriesSize(temporary);
    size_t capacity = kInitialBufferSize;
    // 1,500,000 used bytes get a buffer of 2,097,152; an exact fit does not double.
    while (capacity < used) {
        capacity *= 2;
    }
    Bytes buffer(capacity, 0);
    Writer out(buffer.data());
    out.Int32(kFormatNumber);
    out.Int32(CountFitting(permanent));
    out.Int32(CountFitting(temporary));
    WriteEntries(out, permanent, scrambleValue);
    WriteEntries(out, temporary, scrambleValue);
    return buffer;
}

ReadResult Read(std::span<const uint8_t> file, uint32_t scrambleValue) {
    ReadResult result;
    Reader in(file);
    const auto format = in.Int32();  // not checked: every file so far says 1
    const auto permanentCount = in.Int32();
    const auto temporaryCount = in.Int32();
    if (!format || !permanentCount || !temporaryCount) {
        result.fault = "the file is shorter than its header";
        return result;
    }
    if (*permanentCount < 0 || *temporaryCount < 0) {
        result.fault = "an entry count is negative";
        return result;
    }
    // The temporary entries follow without a marker, so after a fault in the permanent ones their
    // start is unknown and they are not tried.
    result.complete = ReadEntries(in, *permanentCount, result.permanent, scrambleValue, result.fault) &&
                      ReadEntries(in, *temporaryCount, result.temporary, scrambleValue, result.fault);
    return result;
}

}  // namespace shell::container
