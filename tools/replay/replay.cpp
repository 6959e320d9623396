/*
 * Plays moves on a real puzzle board inside a headless host and writes the board's state as text
 * after each. Run parses the level, sets up the host, scene and board, lets the opening pass, and
 * then for each move finds the soap, sends it off and has Player step frames until the board
 * rests, is solved or has failed. Time is the scene's own, so waiting is counted in game seconds,
 * not real ones. The turn and offset of Position are set through static calls and so hold for the
 * whole process: Run sets them before it builds the board and puts the phone's values back at the
 * end.
 */
#include "replay.h"

#include <charconv>
#include <sstream>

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

// The number must fill the whole text: "3" is read, while "3x" leaves characters over and is
// refused. Empty text, a leading plus sign and a number too large for an int fail as well.
bool ReadInt(std::string_view text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

std::string Cell(const Position& p) {
    return std::to_string(p.x) + "," + std::to_string(p.y);
}

// The restart must be running with its timer above zero, so one that is running but still at zero
// does not count as a failure yet.
bool Failed(const puzzle::Playfield& board) {
    return board.GetRestart().Running() && board.GetRestart().Timer() > 0.0f;
}

// Writes one line such as "playing soaps=... rolls=3,4;5,4 brushes= dust=2 secret=0". A list
// without entries leaves nothing after its equals sign. Soaps and brushes with an actor are given
// by its nextPosition, the others by their own position.
std::string State(puzzle::Playfield& board) {
    std::ostringstream line;
    line << "playing soaps=";
    // Empty before the first entry and ";" from then on, so no list starts or ends with a
    // separator. It has to be reset before each list.
    const char* sep = "";
    for (const puzzle::Soap* soap : board.Soaps()) {
        line << sep << soap->GetColor() << "@"
             << Cell(soap->actor ? soap->actor->nextPosition : soap->position);
        sep = ";";
    }
    line << " rolls=";
    sep = "";
    for (const auto& a : board.Collisions().Actors()) {
        // Rolls are picked out of all the collision manager's actors. One that is falling down, or
        // whose next cell is not valid, is left out.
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
    // Keeps references only, so the host and the board must outlive the player.
    Player(host::HeadlessHost& host, puzzle::Playfield& board, int fps)
        : host_(host), board_(board), fps_(fps) {}

    void Frame() { host_.Step(1, 1.0f / static_cast<float>(fps_)); }

    void WaitForOpening() {
        // Gives up after a minute of frames, 3600 at 60 a second, so an opening that does not end
        // cannot hang the run.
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
            // Tested before stillness, so a solved or failed level returns at once without waiting
            // out the two seconds.
            if (board_.GetLevelEnd().Solved() || Failed(board_)) {
                return;
            }
            std::vector<float> now = puzzle::MotionSnapshot(board_);
            // The snapshots are compared exactly, so the smallest change starts the wait again,
            // and so does a board that cannot take a move yet. If the last change came at 5.0
            // seconds, this returns on the first frame at or after 7.0.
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
    // Without a first comma b becomes npos too, so the one test below covers both commas. For
    // "3,4,East" a is 1 and b is 3, which gives "3", "4" and "East".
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
    // The board is given a pointer to this document, which parsed keeps alive until Run returns.
    const puzzle::LevelDocument& level = *parsed.document;

    host::HeadlessOptions hostOptions;
    hostOptions.launch.console = options.console;
    hostOptions.contentDir = options.contentDir;
    hostOptions.fps = options.fps;
    host::HeadlessHost host(hostOptions);
    platform::Scene& scene = host.GetScene();
    // The fixed step is made as long as a frame, 1/30 of a second at 30 frames, matching the time
    // that Player steps by.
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
    // The stored solution is used only when no moves were given. With neither, the state after the
    // opening is written once.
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
        // The soap is looked up anew for every move, so a cell means where a soap stands after the
        // moves before it, not where it began.
        for (puzzle::Soap* s : board.Soaps()) {
            if (s->actor && s->actor->position == move.cell) {
                soap = s;
            }
        }
        if (soap == nullptr) {
            outcome = {1, "no soap on " + Cell(move.cell)};
            // Leaves the loop rather than the function, so that Position is still put back below.
            break;
        }
        // Moves are given in board directions, but MoveSoap is passed the direction on the screen,
        // which differs on the console's turned board.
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
    // Without this, a later board in the same process would start with the console's turn and
    // offset.
    Position::SetTurned(false);
    Position::SetOffset(puzzle::kPhoneBoardOrigin);
    return outcome;
}

}  // namespace replay
