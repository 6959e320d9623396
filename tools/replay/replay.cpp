#include "replay.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "host/common/png_write.h"
#include "host/headless/headless_host.h"
#include "puzzle/level/level_document.h"
#include "puzzle/pieces/brush.h"
#include "puzzle/pieces/dust.h"
#include "puzzle/pieces/soap.h"
#include "puzzle/pieces/tpaper.h"
#include "puzzle/play/motion_snapshot.h"
#include "puzzle/play/play_board.h"
#include "puzzle/play/playfield.h"
#include "puzzle/simulation/collision_manager.h"

namespace replay {

namespace {
using puzzle::Position;

/// After a move the board counts as at rest once nothing has moved for this long, in seconds of
/// game time; a move is given up after a minute.
constexpr double kStill = 2.0;
constexpr double kMostPerMove = 60.0;
/// The sheet waits at most this long for a board's opening, then a little for it to settle.
constexpr int kOpeningFrames = 60 * 20;
constexpr int kSettleFrames = 30;
/// Pixels between the boards of a sheet, and their colour.
constexpr int kGap = 6;
constexpr uint8_t kBackground = 255;

bool ReadInt(std::string_view text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

std::string Cell(const Position& p) {
    return std::to_string(p.x) + "," + std::to_string(p.y);
}

bool Failed(const puzzle::Playfield& board) {
    return board.GetRestart().Running() && board.GetRestart().Timer() > 0.0f;
}

std::string State(puzzle::Playfield& board) {
    std::ostringstream line;
    line << "playing soaps=";
    const char* sep = "";
    for (const puzzle::Soap* soap : board.Soaps()) {
        line << sep << soap->GetColor() << "@"
             << Cell(soap->actor ? soap->actor->nextPosition : soap->position);
        sep = ";";
    }
    line << " rolls=";
    sep = "";
    for (const auto& a : board.Collisions().Actors()) {
        if (const puzzle::TPaper* roll = a->Piece<puzzle::TPaper>();
            roll != nullptr && !roll->fallindDown && a->nextPosition.IsValid()) {
            line << sep << Cell(a->nextPosition);
            sep = ";";
        }
    }
    line << " brushes=";
    sep = "";
    for (const puzzle::Brush* brush : board.Brushes()) {
        if (!brush->isGhost) {
            line << sep << Cell(brush->actor ? brush->actor->nextPosition : brush->position);
            sep = ";";
        }
    }
    line << " dust=" << board.DustsLeft().size() << " secret=" << (board.GetLevelEnd().SecretFound() ? 1 : 0);
    return line.str();
}

class Player {
public:
    Player(host::HeadlessHost& host, puzzle::Playfield& board, int fps)
        : host_(host), board_(board), fps_(fps) {}

    void Frame() { host_.Step(1, 1.0f / static_cast<float>(fps_)); }

    void WaitForOpening() {
        for (int i = 0; i < fps_ * 60 && board_.IsOpening(); ++i) {
            Frame();
        }
    }

    /// Runs until nothing has moved for two seconds, or the level is solved or fails.
    void WaitForRest() {
        const double started = Now();
        double stillSince = Now();
        std::vector<float> last = puzzle::MotionSnapshot(board_);
        while (Now() - started < kMostPerMove) {
            Frame();
            if (board_.GetLevelEnd().Solved() || Failed(board_)) {
                return;
            }
            std::vector<float> now = puzzle::MotionSnapshot(board_);
            if (now != last || !board_.CanMove()) {
                stillSince = Now();
                last = std::move(now);
            } else if (Now() - stillSince >= kStill) {
                return;
            }
        }
    }

private:
    double Now() const { return const_cast<host::HeadlessHost&>(host_).GetScene().Time().time; }

    host::HeadlessHost& host_;
    puzzle::Playfield& board_;
    int fps_;
};
}  // namespace

std::optional<Move> ParseMove(std::string_view text) {
    const size_t a = text.find(',');
    const size_t b = a == std::string_view::npos ? a : text.find(',', a + 1);
    if (b == std::string_view::npos) {
        return std::nullopt;
    }
    Move m;
    if (!ReadInt(text.substr(0, a), m.cell.x) || !ReadInt(text.substr(a + 1, b - a - 1), m.cell.y)) {
        return std::nullopt;
    }
    const auto d = puzzle::ParseDirection(text.substr(b + 1));
    if (!d) {
        return std::nullopt;
    }
    m.direction = *d;
    return m;
}

Outcome Run(const Options& options, std::ostream& out) {
    auto parsed = puzzle::LevelDocument::Parse(options.level);
    if (!parsed) {
        return {2, "malformed level: " + parsed.error};
    }
    const puzzle::LevelDocument& level = *parsed.document;

    host::HeadlessOptions hostOptions;
    hostOptions.launch.console = options.console;
    hostOptions.contentDir = options.contentDir;
    hostOptions.fps = options.fps;
    host::HeadlessHost host(hostOptions);
    platform::Scene& scene = host.GetScene();
    scene.SetFixedDeltaTime(1.0f / static_cast<float>(options.fps));
    scene.SetTargetFrameRate(options.fps);
    Position::SetTurned(options.console);
    Position::SetOffset(options.console ? puzzle::kConsoleBoardOrigin : puzzle::kPhoneBoardOrigin);
    puzzle::PlayBoard made = puzzle::BuildPlayBoard(scene, options.useContent);
    scene.Wire();
    puzzle::Playfield& board = *made.playfield;
    Player player(host, board, options.fps);
    player.Frame();
    board.LoadFromCloud("replay", &level, "", 0);
    board.Play(true);
    player.WaitForOpening();

    std::vector<Move> moves = options.moves;
    if (moves.empty() && level.solution) {
        for (const auto& step : level.solution->steps) {
            moves.push_back({step.position, step.direction});
        }
    }
    if (moves.empty()) {
        out << State(board) << "\n";
    }
    Outcome outcome;
    for (const Move& move : moves) {
        puzzle::Soap* soap = nullptr;
        for (puzzle::Soap* s : board.Soaps()) {
            if (s->actor && s->actor->position == move.cell) {
                soap = s;
            }
        }
        if (soap == nullptr) {
            outcome = {1, "no soap on " + Cell(move.cell)};
            break;
        }
        const puzzle::Direction screen =
            options.console ? puzzle::TurnForConsole(move.direction) : move.direction;
        board.MoveSoap(*soap, screen);
        player.WaitForRest();
        if (board.GetLevelEnd().Solved()) {
            out << "solved dust=" << board.DustsLeft().size()
                << " secret=" << (board.GetLevelEnd().SecretFound() ? 1 : 0) << "\n";
            break;
        }
        if (Failed(board)) {
            out << "failed\n";
            break;
        }
        out << State(board) << "\n";
    }
    Position::SetTurned(false);
    Position::SetOffset(puzzle::kPhoneBoardOrigin);
    return outcome;
}

Outcome DrawSheet(const SheetOptions& options, std::vector<uint8_t>& png, std::ostream& out) {
    std::vector<platform::Image> boards;
    for (size_t i = 0; i < options.levels.size(); ++i) {
        auto parsed = puzzle::LevelDocument::Parse(options.levels[i]);
        if (!parsed) {
            return {2, "malformed level: " + parsed.error};
        }
        host::HeadlessOptions hostOptions;
        hostOptions.contentDir = options.contentDir;
        host::HeadlessHost host(hostOptions);
        Position::SetTurned(false);
        Position::SetOffset(puzzle::kPhoneBoardOrigin);
        puzzle::PlayBoard made = puzzle::BuildPlayBoard(host.GetScene(), true);
        host.GetScene().Wire();
        host.Step(1);
        made.playfield->LoadFromCloud("sheet", &*parsed.document, "", 0);
        made.playfield->Play(true);
        host.StepUntil([&] { return !made.playfield->IsOpening(); }, kOpeningFrames);
        host.Step(kSettleFrames);
        boards.push_back(host.Picture());
        if (boards.back().rgba.empty()) {
            return {2, "the renderer drew nothing (no offscreen context or no content)"};
        }
        const int column = static_cast<int>(i) % options.columns;
        const int row = static_cast<int>(i) / options.columns;
        out << (i < options.labels.size() ? options.labels[i] : std::to_string(i + 1)) << ": row " << row + 1
            << ", column " << column + 1 << "\n";
    }
    if (boards.empty()) {
        return {2, "no levels"};
    }
    const int shrink = std::max(1, options.shrink);
    const int cellW = boards[0].width / shrink;
    const int cellH = boards[0].height / shrink;
    const int columns = std::min(options.columns, static_cast<int>(boards.size()));
    const int rows = (static_cast<int>(boards.size()) + options.columns - 1) / options.columns;
    platform::Image sheet;
    sheet.width = columns * (cellW + kGap) + kGap;
    sheet.height = rows * (cellH + kGap) + kGap;
    sheet.rgba.assign(static_cast<size_t>(sheet.width) * sheet.height * 4, kBackground);
    for (size_t i = 0; i < boards.size(); ++i) {
        const platform::Image& b = boards[i];
        const int left = kGap + static_cast<int>(i % options.columns) * (cellW + kGap);
        const int top = kGap + static_cast<int>(i / options.columns) * (cellH + kGap);
        for (int y = 0; y < cellH && y * shrink < b.height; ++y) {
            for (int x = 0; x < cellW && x * shrink < b.width; ++x) {
                // The mean of the block keeps thin lines from vanishing.
                int sum[4] = {0, 0, 0, 0};
                int n = 0;
                for (int dy = 0; dy < shrink && y * shrink + dy < b.height; ++dy) {
                    for (int dx = 0; dx < shrink && x * shrink + dx < b.width; ++dx) {
                        const size_t at =
                            (static_cast<size_t>(y * shrink + dy) * b.width + x * shrink + dx) * 4;
                        for (int k = 0; k < 4; ++k) {
                            sum[k] += b.rgba[at + k];
                        }
                        ++n;
                    }
                }
                const size_t to = (static_cast<size_t>(top + y) * sheet.width + left + x) * 4;
                for (int k = 0; k < 4; ++k) {
                    sheet.rgba[to + k] = static_cast<uint8_t>(sum[k] / n);
                }
            }
        }
        sheet.premultiplied = b.premultiplied;
    }
    png = host::EncodePng(sheet);
    if (png.empty()) {
        return {2, "the sheet could not be encoded"};
    }
    return {};
}

}  // namespace replay
