#pragma once

#include <map>
#include <string>
#include <vector>

#include "model.h"
#include "value.h"

namespace content {

/// The font a text is written in unless it says otherwise, and the ink every text starts with.
inline constexpr const char* kDefaultFont = "Comfortaa";
inline constexpr std::array<float, 4> kInk{0x23 / 255.0f, 0x1a / 255.0f, 0x4d / 255.0f, 1};

/// Reads the symbol files: collects their templates and symbols first, then expands each symbol
/// through its templates and reads it into records. References to pictures, sounds, texts and
/// other symbols are read but not checked here (see CheckReferences).
class SymbolReader {
public:
    /// Adds one file's `templates:` and `symbols:`. Faults: a bad layout, a name given twice.
    void AddFile(const Value& root);

    /// Every symbol in the order added, expanded and read.
    std::vector<Symbol> ReadAll() const;

private:
    struct Named {
        std::string name;
        Value description;
    };

    Value Expand(const Value& description, std::vector<std::string>& using_) const;

    std::map<std::string, Value> templates_;
    std::vector<Named> symbols_;
};

/// Reads one expanded symbol description (no `use:` left).
Symbol ReadSymbol(const std::string& name, const Value& description);

/// Faults the first placement of a symbol that the library lacks, and a symbol that contains
/// itself, directly or through others; then sets each symbol's hasMotionTween.
void LinkSymbols(std::vector<Symbol>& symbols);

}  // namespace content
