/*
 * Turns level XML into a LevelDocument and back, covering the tiles and an optional recorded
 * solution. Parse checks the size, parses the XML and lets one Reader walk the tree; the walk
 * stops at the first error, so the caller gets either a document or a message. Writing goes
 * through WriteRecord and WriteTile, whose output has to stay within what Reader accepts, so a new
 * tile type or attribute needs both sides changed. In both directions the valid element has to
 * come before the steps that belong to it.
 */
#include "puzzle/level/level_document.h"

#include <algorithm>
#include <charconv>

#include "platform/text/format.h"
#include "platform/xml/xml.h"

namespace puzzle {

namespace {

// The types a tile's type attribute is matched against, by TileTypeName. Untyped is left out
// because it is expressed by having no type attribute. A type that is named in TileTypeName but
// absent here would be written and then skipped on reading.
constexpr TileType kTypes[] = {TileType::Soap,     TileType::Target, TileType::ColorWall, TileType::Brush,
                               TileType::Star,     TileType::Dust,   TileType::OneWay,    TileType::TPaper,
                               TileType::Teleport, TileType::Hole};

// Accepts 0 to 4 and 100, so -1, 5 and 99 are refused. Steps, soaps and targets share this test; a
// ColorWall has its own range in Tile.
bool SoapColor(int c) {
    return (c >= 0 && c <= 4) || c == 100;
}

/// Gathers the first fault of a parse; the reader stops at it.
class Reader {
public:
    explicit Reader(bool secretEnabled) : secretEnabled_(secretEnabled) {}

    // Use a Reader for one document only: the tile count, the error and the record carry over, and
    // the record is moved out at the end. After a false result doc may still hold the tiles read
    // before the fault.
    bool Read(const platform::XmlElement& root) {
        Walk(root, true);
        if (!error.empty()) {
            return false;
        }
        if (record_ && !record_->steps.empty()) {
            doc.solution = std::move(record_);
        } else {
            // ToXml ignores this flag when there is no solution. Setting it here makes a level
            // whose empty record follows its tiles come out the same as a level with no record at
            // all.
            doc.solutionFirst = true;  // a record without steps counts as none
        }
        return true;
    }

    LevelDocument doc;
    std::string error;

private:
    // Keeps the first message and drops later ones. It returns false so that a reading method can
    // report and leave in one statement.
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
        // Going further down would hand each nested step to Element again and record it twice. It
        // also means that a tile inside a steps element is not read as a tile.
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
            // Replaces any earlier record together with its steps, so the last valid element wins.
            record_.emplace();
            record_->finished = true;
            record_->allDustCleared = e.Attribute("allDustCleared") == "true";
            record_->allSecretFound = secretEnabled_ && e.Attribute("allSecretFound") == "true";
            // True only when no tile element has come before this one. Tiles of unknown type count
            // too, since tileCount_ goes up before the type is looked at.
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

    // Every element named steps in the subtree, this one included, that carries an attribute is a
    // step; the element that holds them carries none.
    bool Steps(const platform::XmlElement& e) {
        if (e.Name() == "steps" && !e.Attributes().empty()) {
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
            // The step is stored before its children are visited, so nested steps keep document
            // order.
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
        // Counted from 1 and before any check, so the number in a message matches the tile's place
        // in the document. Skipped tiles use up the limit as well; exactly kMaxLevelTiles tiles
        // still pass.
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
        // A tile without a type is kept with just its cell, the same form WriteTile gives an
        // Untyped tile.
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
        // The cell was checked earlier, so an unknown piece that lies off the board still fails
        // the whole document. One that is skipped here is not in doc and is gone when the level is
        // written back.
        if (!known) {
            return true;  // a piece this game does not know is skipped
        }
        // Later messages then name the piece too, for example "tile 3 (Brush): end is missing".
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
                // Walls allow -1 besides 0 to 4, but not the 100 that a soap may have.
                if (t.color < -1 || t.color > 4) {
                    return Fail(platform::Format("{0}: colour {1} is not a wall's", what, t.color));
                }
                break;
            case TileType::Brush: {
                if (!Dir(e, "direction", what, t.direction) || !Int(e, "end", what, t.end)) {
                    return false;
                }
                // Without a start attribute the value LevelTile begins with stays; one that is
                // present but malformed is an error.
                if (e.Attribute("start") && !Int(e, "start", what, t.start)) {
                    return false;
                }
                // Track ends are rows on a vertical track and columns on a horizontal one. Ask
                // Vertical() only after the direction has been read. The loop checks start even
                // when it was not given.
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
                // Reached with bad values only when HasPartner() is false. A coordinate of -1
                // passes here, while -2 is refused.
                if (t.otherX < -1 || t.otherY < -1) {
                    return Fail(platform::Format("{0}: partner cell {1},{2} is off the board", what, t.otherX,
                                                 t.otherY));
                }
                break;
            case TileType::Hole:
                // Only the presence of the attribute counts, not its value; WriteTile therefore
                // leaves it out for an open hole.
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
        // The whole text must be the number. An empty text, a leading space or plus sign, or a
        // value too big for int sets ec; "3a" parses as 3 but stops before last, so it fails too.
        // In that last case out has already been changed.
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
    // Empty until a valid element is met, which is how Steps notices a step that comes too early.
    std::optional<ValidationData> record_;
    size_t tileCount_ = 0;
};

// The element is passed by value but refers to the caller's tree, so the children added here
// appear there. Both are appended to root as siblings, valid first, as Steps requires.
void WriteRecord(platform::XmlElement root, const ValidationData& record, bool secretEnabled) {
    platform::XmlElement valid = root.AppendChild("valid");
    valid.SetAttribute("valid", "true");
    // Flags are written only when true, because a missing attribute reads as false.
    if (record.allDustCleared) {
        valid.SetAttribute("allDustCleared", "true");
    }
    if (secretEnabled && record.allSecretFound) {
        valid.SetAttribute("allSecretFound", "true");
    }
    // This holder must stay without attributes: Steps takes a steps element that has one for a
    // step.
    platform::XmlElement steps = root.AppendChild("steps");
    for (const ValidationData::Step& s : record.steps) {
        platform::XmlElement step = steps.AppendChild("steps");
        step.SetAttribute("color", s.color);
        step.SetAttribute("x", s.position.x);
        step.SetAttribute("y", s.position.y);
        step.SetAttribute("direction", DirectionName(s.direction));
    }
}

void WriteTile(platform::XmlElement root, const LevelTile& t) {
    platform::XmlElement tile = root.AppendChild("tile");
    tile.SetAttribute("x", t.x);
    tile.SetAttribute("y", t.y);
    const std::string_view type = TileTypeName(t.type);
    // Reader finds attributes by name, so their differing order in these cases affects only the
    // text produced.
    switch (t.type) {
        case TileType::Untyped:
            break;
        case TileType::Soap:
        case TileType::Target:
        case TileType::ColorWall:
            tile.SetAttribute("color", t.color);
            tile.SetAttribute("type", type);
            break;
        case TileType::Brush:
            tile.SetAttribute("type", type);
            tile.SetAttribute("direction", DirectionName(t.direction));
            tile.SetAttribute("end", t.end);
            tile.SetAttribute("start", t.start);
            break;
        case TileType::OneWay:
            tile.SetAttribute("direction", DirectionName(t.direction));
            tile.SetAttribute("type", type);
            break;
        case TileType::Teleport:
            tile.SetAttribute("type", type);
            // An end without a partner is written without one, so that it reads back the same.
            if (t.HasPartner()) {
                tile.SetAttribute("otherX", t.otherX);
                tile.SetAttribute("otherY", t.otherY);
            }
            break;
        case TileType::Hole:
            tile.SetAttribute("type", type);
            if (t.closed) {
                tile.SetAttribute("closed", "true");
            }
            break;
        default:
            tile.SetAttribute("type", type);
            break;
    }
}

}  // namespace

// Callers pass this kind of switch as secretEnabled; when it is off, allSecretFound is neither
// read nor written.
bool SecretEnabled() {
#ifdef KEL_DEBUG_BUILD
    return true;
#else
    return false;
#endif
}

// Used for both reading and writing, so changing a name here makes levels saved under the old name
// lose those pieces when read.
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

// Rows grow southwards and columns eastwards. A vertical track with start 5 and end 2 heads North;
// equal ends give South or East.
Direction LevelTile::Heading() const {
    if (Vertical()) {
        return end < start ? North : South;
    }
    return end < start ? West : East;
}

Position LevelTile::BrushCell() const {
    Position cell = Cell();
    const Direction h = Heading();
    // West and North mean that end is less than start, so the larger value is start: start 6 and
    // end 2 give column 6. For East and South the tile's own cell is returned unchanged.
    if (h == West) {
        cell.x = std::max(start, end);
    } else if (h == North) {
        cell.y = std::max(start, end);
    }
    return cell;
}

LevelDocument::Parsed LevelDocument::Parse(std::string_view text, bool secretEnabled) {
    Parsed result;
    // Refuses oversized text before any XML work is done; a text of exactly kMaxLevelBytes is let
    // through.
    if (text.size() > kMaxLevelBytes) {
        result.error = platform::Format("the document is larger than {0} bytes", kMaxLevelBytes);
        return result;
    }
    platform::XmlDocument xml;
    platform::XmlLimits limits;
    limits.maxBytes = kMaxLevelBytes;
    if (const platform::XmlParseResult parsed = xml.Parse(text, limits); !parsed) {
        result.error = "the document is not well-formed XML: " + parsed.error;
        return result;
    }
    Reader reader(secretEnabled);
    if (!reader.Read(xml.Root())) {
        result.error = std::move(reader.error);
        return result;
    }
    result.document = std::move(reader.doc);
    return result;
}

// Adds the record without removing one that is already there. If root holds an older record,
// Reader takes the later one.
void LevelDocument::AttachValidation(const ValidationData& record, platform::XmlElement root,
                                     bool secretEnabled) {
    WriteRecord(root, record, secretEnabled);
}

// The record goes before or after all tiles according to solutionFirst, which keeps the place it
// was read from. If it stood between tiles, it moves behind the last one.
platform::XmlDocument LevelDocument::ToXml(bool secretEnabled) const {
    platform::XmlDocument xml;
    platform::XmlElement root = xml.CreateRoot("tiles");
    if (solution && solutionFirst) {
        WriteRecord(root, *solution, secretEnabled);
    }
    for (const LevelTile& t : tiles) {
        WriteTile(root, t);
    }
    if (solution && !solutionFirst) {
        WriteRecord(root, *solution, secretEnabled);
    }
    return xml;
}

std::string LevelDocument::ToText(bool secretEnabled) const {
    platform::XmlWriteOptions options;
    options.declaration = false;
    return ToXml(secretEnabled).ToString(options);
}

}  // namespace puzzle
