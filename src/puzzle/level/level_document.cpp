#include "puzzle/level/level_document.h"

#include <algorithm>
#include <charconv>

#include "platform/text/format.h"
#include "platform/xml/xml.h"

namespace puzzle {

namespace {

constexpr TileType kTypes[] = {TileType::Soap,     TileType::Target, TileType::ColorWall, TileType::Brush,
                               TileType::Star,     TileType::Dust,   TileType::OneWay,    TileType::TPaper,
                               TileType::Teleport, TileType::Hole};

bool SoapColor(int c) {
    return (c >= 0 && c <= 4) || c == 100;
}

/// Gathers the first fault of a parse; the reader stops at it.
class Reader {
public:
    explicit Reader(bool secretEnabled) : secretEnabled_(secretEnabled) {}

    bool Read(const platform::XmlElement& root) {
        Walk(root, true);
        if (!error.empty()) {
            return false;
        }
        if (record_ && !record_->steps.empty()) {
            doc.solution = std::move(record_);
        } else {
            doc.solutionFirst = true;  // a record without steps counts as none
        }
        return true;
    }

    LevelDocument doc;
    std::string error;

private:
    bool Fail(std::string why) {
        if (error.empty()) {
            error = std::move(why);
        }
        return false;
    }

    // Every element in document order, at any depth; the root's own name is not looked at.
    void Walk(const platform::XmlElement& e, bool isRoot) {
        if (!isRoot && !Element(e)) {
            return;
        }
        if (!isRoot && e.Name() == "steps") {
            return;  // its subtree has been read as steps
        }
        for (const platform::XmlElement& child : e.Children()) {
            if (!error.empty()) {
                return;
            }
            Walk(child, false);
        }
    }

    bool Element(const platform::XmlElement& e) {
        const std::string name = e.Name();
        if (name == "valid") {
            record_.emplace();
            record_->finished = true;
            record_->allDustCleared = e.Attribute("allDustCleared") == "true";
            record_->allSecretFound = secretEnabled_ && e.Attribute("allSecretFound") == "true";
            doc.solutionFirst = tileCount_ == 0;
            return true;
        }
        if (name == "steps") {
            return Steps(e);
        }
        if (name == "tile") {
            return Tile(e);
        }
        return true;
    }

    // Every element named steps in the subtree, this one included, that carries a step's
    // attributes is a step; the element that holds them carries none.
    bool Steps(const platform::XmlElement& e) {
        if (e.Name() == "steps" &&
            (e.Attribute("color") || e.Attribute("x") || e.Attribute("y") || e.Attribute("direction"))) {
            if (!record_) {
                return Fail("a step stands before the valid element");
            }
            const std::string what = platform::Format("step {0}", record_->steps.size() + 1);
            ValidationData::Step step;
            int x = 0;
            int y = 0;
            if (!Int(e, "color", what, step.color) || !Int(e, "x", what, x) || !Int(e, "y", what, y) ||
                !Dir(e, "direction", what, step.direction)) {
                return false;
            }
            if (!SoapColor(step.color)) {
                return Fail(platform::Format("{0}: no soap has colour {1}", what, step.color));
            }
            step.position = Position(x, y);
            if (!step.position.IsValid()) {
                return Fail(platform::Format("{0}: cell {1},{2} is off the board", what, x, y));
            }
            record_->steps.push_back(step);
        }
        for (const platform::XmlElement& child : e.Children()) {
            if (!Steps(child)) {
                return false;
            }
        }
        return true;
    }

    bool Tile(const platform::XmlElement& e) {
        const size_t index = ++tileCount_;
        if (index > kMaxLevelTiles) {
            return Fail(platform::Format("more than {0} tiles", kMaxLevelTiles));
        }
        std::string what = platform::Format("tile {0}", index);
        LevelTile t;
        if (!Int(e, "x", what, t.x) || !Int(e, "y", what, t.y)) {
            return false;
        }
        if (!t.Cell().IsValid()) {
            return Fail(platform::Format("{0}: cell {1},{2} is off the board", what, t.x, t.y));
        }
        const std::optional<std::string> type = e.Attribute("type");
        if (!type) {
            doc.tiles.push_back(t);
            return true;
        }
        bool known = false;
        for (TileType k : kTypes) {
            if (*type == TileTypeName(k)) {
                t.type = k;
                known = true;
            }
        }
        if (!known) {
            return true;  // a piece this game does not know is skipped
        }
        what += platform::Format(" ({0})", *type);
        switch (t.type) {
            case TileType::Soap:
            case TileType::Target:
                if (!Int(e, "color", what, t.color)) {
                    return false;
                }
                if (!SoapColor(t.color)) {
                    return Fail(platform::Format("{0}: colour {1} is not a soap's", what, t.color));
                }
                break;
            case TileType::ColorWall:
                if (!Int(e, "color", what, t.color)) {
                    return false;
                }
                if (t.color < -1 || t.color > 4) {
                    return Fail(platform::Format("{0}: colour {1} is not a wall's", what, t.color));
                }
                break;
            case TileType::Brush: {
                if (!Dir(e, "direction", what, t.direction) || !Int(e, "end", what, t.end)) {
                    return false;
                }
                if (e.Attribute("start") && !Int(e, "start", what, t.start)) {
                    return false;
                }
                const int limit = t.Vertical() ? kRows : kColumns;
                for (int v : {t.start, t.end}) {
                    if (v < 0 || v >= limit) {
                        return Fail(platform::Format("{0}: track end {1} is off the board", what, v));
                    }
                }
                break;
            }
            case TileType::OneWay:
                if (!Dir(e, "direction", what, t.direction)) {
                    return false;
                }
                break;
            case TileType::Teleport:
                if ((e.Attribute("otherX") && !Int(e, "otherX", what, t.otherX)) ||
                    (e.Attribute("otherY") && !Int(e, "otherY", what, t.otherY))) {
                    return false;
                }
                if (t.HasPartner() && !Position(t.otherX, t.otherY).IsValid()) {
                    return Fail(platform::Format("{0}: partner cell {1},{2} is off the board", what, t.otherX,
                                                 t.otherY));
                }
                if (t.otherX < -1 || t.otherY < -1) {
                    return Fail(platform::Format("{0}: partner cell {1},{2} is off the board", what, t.otherX,
                                                 t.otherY));
                }
                break;
            case TileType::Hole:
                t.closed = e.Attribute("closed").has_value();
                break;
            default:
                break;
        }
        doc.tiles.push_back(t);
        return true;
    }

    bool Int(const platform::XmlElement& e, std::string_view name, const std::string& what, int& out) {
        const std::optional<std::string> text = e.Attribute(name);
        if (!text) {
            return Fail(platform::Format("{0}: {1} is missing", what, name));
        }
        const std::string& s = *text;
        const char* first = s.data();
        const char* last = s.data() + s.size();
        auto [end, ec] = std::from_chars(first, last, out);
        if (ec != std::errc() || end != last) {
            return Fail(platform::Format("{0}: {1} \"{2}\" is not a whole number", what, name, s));
        }
        return true;
    }

    bool Dir(const platform::XmlElement& e, std::string_view name, const std::string& what, Direction& out) {
        const std::optional<std::string> text = e.Attribute(name);
        if (!text) {
            return Fail(platform::Format("{0}: {1} is missing", what, name));
        }
        const std::optional<Direction> d = ParseDirection(*text);
        if (!d) {
            return Fail(platform::Format("{0}: \"{1}\" is not a direction", what, *text));
        }
        out = *d;
        return true;
    }

    bool secretEnabled_;
    std::optional<ValidationData> record_;
    size_t tileCount_ = 0;
};

void Attr(std::string& out, std::string_view name, std::string_view value) {
    out += ' ';
    out += name;
    out += "=\"";
    out += value;
    out += '"';
}

void Attr(std::string& out, std::string_view name, int value) {
    Attr(out, name, std::to_string(value));
}

void WriteRecord(std::string& out, const ValidationData& record, bool secretEnabled) {
    out += "\t<valid";
    Attr(out, "valid", "true");
    if (record.allDustCleared) {
        Attr(out, "allDustCleared", "true");
    }
    if (secretEnabled && record.allSecretFound) {
        Attr(out, "allSecretFound", "true");
    }
    out += " />\n";
    if (record.steps.empty()) {
        out += "\t<steps />\n";
        return;
    }
    out += "\t<steps>\n";
    for (const ValidationData::Step& s : record.steps) {
        out += "\t\t<steps";
        Attr(out, "color", s.color);
        Attr(out, "x", s.position.x);
        Attr(out, "y", s.position.y);
        Attr(out, "direction", DirectionName(s.direction));
        out += " />\n";
    }
    out += "\t</steps>\n";
}

void WriteTile(std::string& out, const LevelTile& t) {
    out += "\t<tile";
    Attr(out, "x", t.x);
    Attr(out, "y", t.y);
    const std::string_view type = TileTypeName(t.type);
    switch (t.type) {
        case TileType::Untyped:
            break;
        case TileType::Soap:
        case TileType::Target:
        case TileType::ColorWall:
            Attr(out, "color", t.color);
            Attr(out, "type", type);
            break;
        case TileType::Brush:
            Attr(out, "type", type);
            Attr(out, "direction", DirectionName(t.direction));
            Attr(out, "end", t.end);
            Attr(out, "start", t.start);
            break;
        case TileType::OneWay:
            Attr(out, "direction", DirectionName(t.direction));
            Attr(out, "type", type);
            break;
        case TileType::Teleport:
            Attr(out, "type", type);
            // An end without a partner is written without one, so that it reads back the same.
            if (t.HasPartner()) {
                Attr(out, "otherX", t.otherX);
                Attr(out, "otherY", t.otherY);
            }
            break;
        case TileType::Hole:
            Attr(out, "type", type);
            if (t.closed) {
                Attr(out, "closed", "true");
            }
            break;
        default:
            Attr(out, "type", type);
            break;
    }
    out += " />\n";
}

}  // namespace

bool SecretEnabled() {
#ifdef KEL_DEBUG_BUILD
    return true;
#else
    return false;
#endif
}

std::string_view TileTypeName(TileType type) {
    switch (type) {
        case TileType::Soap:
            return "Soap";
        case TileType::Target:
            return "Target";
        case TileType::ColorWall:
            return "ColorWall";
        case TileType::Brush:
            return "Brush";
        case TileType::Star:
            return "Star";
        case TileType::Dust:
            return "Dust";
        case TileType::OneWay:
            return "OneWay";
        case TileType::TPaper:
            return "TPaper";
        case TileType::Teleport:
            return "Teleport";
        case TileType::Hole:
            return "Hole";
        default:
            return "";
    }
}

Direction LevelTile::Heading() const {
    if (Vertical()) {
        return end < start ? North : South;
    }
    return end < start ? West : East;
}

Position LevelTile::BrushCell() const {
    Position cell = Cell();
    const Direction h = Heading();
    if (h == West) {
        cell.x = std::max(start, end);
    } else if (h == North) {
        cell.y = std::max(start, end);
    }
    return cell;
}

LevelDocument::Parsed LevelDocument::Parse(std::string_view text, bool secretEnabled) {
    Parsed result;
    if (text.size() > kMaxLevelBytes) {
        result.error = platform::Format("the document is larger than {0} bytes", kMaxLevelBytes);
        return result;
    }
    const std::optional<platform::XmlDocument> xml = platform::XmlDocument::Parse(text);
    if (!xml) {
        result.error = "the document is not well-formed XML";
        return result;
    }
    Reader reader(secretEnabled);
    if (!reader.Read(xml->Root())) {
        result.error = std::move(reader.error);
        return result;
    }
    result.document = std::move(reader.doc);
    return result;
}

std::string LevelDocument::ToText(bool secretEnabled) const {
    if (tiles.empty() && !solution) {
        return "<tiles />\n";
    }
    std::string out = "<tiles>\n";
    if (solution && solutionFirst) {
        WriteRecord(out, *solution, secretEnabled);
    }
    for (const LevelTile& t : tiles) {
        WriteTile(out, t);
    }
    if (solution && !solutionFirst) {
        WriteRecord(out, *solution, secretEnabled);
    }
    out += "</tiles>\n";
    return out;
}

}  // namespace puzzle
