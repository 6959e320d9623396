/*
 * Turns YAML into a tree of Value nodes that remember their file and line, and offers the helpers
 * that work on such trees. Loading goes through Read, which parses with yaml-cpp and passes the
 * result to Convert. Scalars stay text until a typed reader such as ReadNumber or ReadBool
 * interprets them, so parameters can be substituted first. Bad input ends in a Fault that carries
 * the position of the value or key concerned.
 */
#include "value.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace content {
namespace {

// yaml-cpp counts lines from 0, while faults count from 1.
Where At(const std::string& shown, const YAML::Mark& mark) {
    return {shown, mark.line + 1};
}

// Copies a node and everything below it, keeping sequence items and map entries in the order
// yaml-cpp yields them.
Value Convert(const YAML::Node& node, const std::string& shown) {
    Value v;
    v.where = At(shown, node.Mark());
    switch (node.Type()) {
        case YAML::NodeType::Scalar:
            v.kind = Value::Kind::Scalar;
            v.scalar = node.Scalar();
            break;
        case YAML::NodeType::Sequence:
            v.kind = Value::Kind::Sequence;
            for (const auto& item : node) {
                v.items.push_back(Convert(item, shown));
            }
            break;
        case YAML::NodeType::Map:
            v.kind = Value::Kind::Map;
            for (const auto& pair : node) {
                Value::Entry e;
                e.where = At(shown, pair.first.Mark());
                if (!pair.first.IsScalar()) {
                    throw Fault(e.where, "a key must be a plain name");
                }
                e.key = pair.first.Scalar();
                // Searches the entries gathered so far, so the fault lands on the second use of
                // the key.
                if (v.Find(e.key)) {
                    throw Fault(e.where, "the key '" + e.key + "' is given twice");
                }
                e.value = Convert(pair.second, shown);
                // A key with nothing after it has no text of its own to point at, so faults about
                // the missing value use the key's line.
                if (e.value.kind == Value::Kind::Null) {
                    e.value.where = e.where;
                }
                v.entries.push_back(std::move(e));
            }
            break;
        default:
            v.kind = Value::Kind::Null;
    }
    return v;
}

// `load` is a callable so that parsing happens inside the try block, for files and texts alike.
// yaml-cpp's exceptions become Faults here, and Convert's own Faults pass through unchanged.
Value Read(const std::string& shown, auto load) {
    YAML::Node root;
    try {
        root = load();
    } catch (const YAML::Exception& e) {
        throw Fault(At(shown, e.mark), "bad YAML: " + e.msg);
    }
    Value v = Convert(root, shown);
    if (v.kind == Value::Kind::Null) {
        v.where = {shown, 1};
    }
    return v;
}

// Digits are refused in first place, so "$5" names no parameter.
bool IsNameChar(char c, bool first) {
    return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (!first && c >= '0' && c <= '9');
}

// Edit distance: the fewest insertions, deletions and replacements that turn a into b. One row is
// enough, because each pass over b overwrites the distances of the previous prefix of a.
int Distance(const std::string& a, const std::string& b) {
    std::vector<int> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) {
        row[j] = static_cast<int>(j);
    }
    for (size_t i = 1; i <= a.size(); ++i) {
        // Holds the previous pass's value for j - 1, which the loop has already overwritten in
        // `row`.
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        for (size_t j = 1; j <= b.size(); ++j) {
            int up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = up;
        }
    }
    return row[b.size()];
}

}  // namespace

// The pointer leads into `entries`, so it must not be kept across changes to them. A null pointer
// means the key is absent, which differs from a key whose value is Null.
const Value* Value::Find(const std::string& key) const {
    for (const auto& e : entries) {
        if (e.key == key) {
            return &e.value;
        }
    }
    return nullptr;
}

Value ReadYamlFile(const std::filesystem::path& file, const std::string& shown) {
    return Read(shown, [&] { return YAML::LoadFile(file.string()); });
}

Value ReadYamlText(const std::string& text, const std::string& shown) {
    return Read(shown, [&] { return YAML::Load(text); });
}

// Works on a copy and leaves `value` as it was. Only values are substituted, not map keys, and an
// inserted argument is not searched for further parameters.
Value Substitute(const Value& value, const std::map<std::string, Value>& arguments) {
    Value out = value;
    if (value.kind == Value::Kind::Sequence) {
        for (auto& item : out.items) {
            item = Substitute(item, arguments);
        }
        return out;
    }
    if (value.kind == Value::Kind::Map) {
        for (auto& e : out.entries) {
            e.value = Substitute(e.value, arguments);
        }
        return out;
    }
    if (value.kind != Value::Kind::Scalar || value.scalar.find('$') == std::string::npos) {
        return out;
    }
    // Returns a reference into `arguments`. An unknown name is a fault that lists the accepted
    // names, in the map's sorted order.
    auto lookup = [&](const std::string& name) -> const Value& {
        auto found = arguments.find(name);
        if (found == arguments.end()) {
            std::string known;
            for (const auto& [key, _] : arguments) {
                known += (known.empty() ? "" : ", ") + key;
            }
            throw Fault(value.where, "unknown parameter $" + name +
                                         (known.empty() ? " (this template takes none)"
                                                        : " (this template takes " + known + ")"));
        }
        return found->second;
    };
    const std::string& s = value.scalar;
    // A value that is just "$name" becomes the argument itself, with its kind and position, so a
    // list or map can be passed this way. The separate test of s[1] is needed because all_of lets
    // a digit through in first place.
    if (s.size() > 1 && s[0] == '$' &&
        std::all_of(s.begin() + 1, s.end(), [](char c) { return IsNameChar(c, false); }) &&
        IsNameChar(s[1], true)) {
        return lookup(s.substr(1));
    }
    std::string result;
    bool moved = false;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '$') {
            result += s[i];
            continue;
        }
        // Two dollar signs make one: "$$5" gives "$5".
        if (i + 1 < s.size() && s[i + 1] == '$') {
            result += '$';
            ++i;
            continue;
        }
        size_t end = i + 1;
        // Takes the longest possible name: "$size2" asks for size2, not for size followed by a 2.
        while (end < s.size() && IsNameChar(s[end], end == i + 1)) {
            ++end;
        }
        if (end == i + 1) {
            throw Fault(value.where, "a lone '$' in \"" + s + "\": write $$ for a dollar sign");
        }
        const Value& arg = lookup(s.substr(i + 1, end - i - 1));
        // Only text can be joined to text, as in "$a-$b"; a list or map has to take the
        // whole-value path above.
        if (arg.kind == Value::Kind::Sequence || arg.kind == Value::Kind::Map) {
            throw Fault(value.where, "the parameter " + s.substr(i, end - i) +
                                         " is a list or a map and must stand alone in its value");
        }
        result += arg.scalar;
        // A mixed value can keep just one position, so it takes that of the first argument
        // inserted.
        if (!moved) {
            out.where = arg.where;
            moved = true;
        }
        // Stops on the name's last character, since the loop's ++i then steps past it.
        i = end - 1;
    }
    out.scalar = result;
    return out;
}

// Returns the closest known word, or "" if none is near enough; on a tie the earlier one stays.
std::string Suggest(const std::string& word, const std::vector<std::string>& known) {
    std::string best;
    // Long words may be further off: "lenght" still finds "len".
    int bestDistance = word.size() >= 6 ? 4 : 3;
    for (const auto& k : known) {
        int d = Distance(word, k);
        // The distance must also be below the longer word's length, or else short words with
        // nothing in common would match: "ab" and "xy" are only 2 apart.
        if (d < bestDistance && d < static_cast<int>(std::max(word.size(), k.size()))) {
            bestDistance = d;
            best = k;
        }
    }
    return best;
}

// Stops at the first unknown key. It looks only at entries, so whether `map` really is a map is
// for the caller to check.
void CheckKeys(const Value& map, const std::vector<std::string>& allowed, const std::string& what) {
    for (const auto& e : map.entries) {
        if (std::find(allowed.begin(), allowed.end(), e.key) != allowed.end()) {
            continue;
        }
        std::string message = "unknown key '" + e.key + "' in " + what;
        if (auto near = Suggest(e.key, allowed); !near.empty()) {
            message += " (did you mean '" + near + "'?)";
        } else {
            std::string list;
            for (const auto& a : allowed) {
                list += (list.empty() ? "" : ", ") + a;
            }
            message += " (known keys: " + list + ")";
        }
        throw Fault(e.where, message);
    }
}

// The whole scalar must be a finite number, so "5px" and "inf" are faults. A leading plus is
// removed because std::from_chars does not accept one.
float ReadNumber(const Value& value, const std::string& what) {
    if (value.kind == Value::Kind::Scalar) {
        std::string_view s = value.scalar;
        if (!s.empty() && s.front() == '+') {
            s.remove_prefix(1);
        }
        float f = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), f);
        if (ec == std::errc() && end == s.data() + s.size() && std::isfinite(f)) {
            return f;
        }
    }
    throw Fault(value.where, what + " must be a number" +
                                 (value.kind == Value::Kind::Scalar ? ", not '" + value.scalar + "'" : ""));
}

int ReadInteger(const Value& value, const std::string& what) {
    float f = ReadNumber(value, what);
    // "3.0" passes and "2.5" does not. The bound of 1e9 keeps the cast below within the range of a
    // 32-bit int.
    if (f != std::floor(f) || std::fabs(f) > 1e9f) {
        throw Fault(value.where, what + " must be a whole number, not '" + value.scalar + "'");
    }
    return static_cast<int>(f);
}

// The spelling must match exactly: "True" and "1" are faults.
bool ReadBool(const Value& value, const std::string& what) {
    if (value.kind == Value::Kind::Scalar) {
        if (value.scalar == "true" || value.scalar == "yes" || value.scalar == "on") {
            return true;
        }
        if (value.scalar == "false" || value.scalar == "no" || value.scalar == "off") {
            return false;
        }
    }
    throw Fault(value.where, what + " must be true or false");
}

// Returns a reference into `value`, which must outlive its use. Numbers and booleans pass as well,
// because Convert keeps them as text.
const std::string& ReadString(const Value& value, const std::string& what) {
    if (value.kind != Value::Kind::Scalar) {
        throw Fault(value.where, what + " must be a single word or text");
    }
    return value.scalar;
}

}  // namespace content
