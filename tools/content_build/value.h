#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "fault.h"

namespace content {

/// A YAML node that remembers where it was written, so that every fault found later can name
/// the file and line. Scalars stay text until a reader asks for a number.
struct Value {
    enum class Kind { Null, Scalar, Sequence, Map };
    struct Entry;

    Kind kind = Kind::Null;
    Where where;
    std::string scalar;
    std::vector<Value> items;    // a sequence
    std::vector<Entry> entries;  // a map, in written order

    bool IsMap() const { return kind == Kind::Map; }
    bool IsSequence() const { return kind == Kind::Sequence; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    /// The entry's value, or null when the map has no such key.
    const Value* Find(const std::string& key) const;
};

struct Value::Entry {
    std::string key;
    Where where;
    Value value;
};

/// Reads a YAML file. `shown` is the name faults give it. Bad YAML and a key written twice in
/// one map are faults.
Value ReadYamlFile(const std::filesystem::path& file, const std::string& shown);
/// The same for text in memory.
Value ReadYamlText(const std::string& text, const std::string& shown);

/// The value with each `$name` of its strings replaced by the argument of that name. A string
/// that is exactly `$name` takes the argument whole (a number, a list, a map); `$$` is a dollar.
/// A substituted string takes the line of the argument, where its fault lies. An unknown name is
/// a fault.
Value Substitute(const Value& value, const std::map<std::string, Value>& arguments);

/// The closest of `known` to `word`, when it is close enough to be a likely typo; else empty.
std::string Suggest(const std::string& word, const std::vector<std::string>& known);

/// Faults the first key of `map` that is not in `allowed`, naming what the map describes.
void CheckKeys(const Value& map, const std::vector<std::string>& allowed, const std::string& what);

/// Readers of scalars that fault with the value's line when it is not of the kind asked.
float ReadNumber(const Value& value, const std::string& what);
int ReadInteger(const Value& value, const std::string& what);
bool ReadBool(const Value& value, const std::string& what);
const std::string& ReadString(const Value& value, const std::string& what);

}  // namespace content
