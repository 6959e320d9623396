// level-author: solves levels, proposes boards and checks the campaign.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "board_text.h"
#include "campaign.h"
#include "search.h"
#include "secrets.h"
#include "solver.h"

namespace fs = std::filesystem;
using namespace level_author;

namespace {

/// The secret study solves one board a free cell; the machine is shared, so it takes a few cores.
constexpr unsigned kSecretThreads = 4;
/// A dust piece added for a perfect result of its own costs at most this many moves more.
constexpr int kDustDetour = 3;

// Printed by the help command alone. The options and exit codes it lists are coded separately in
// the functions below, so a change there needs a change here.
constexpr const char* kUsage =
    "usage: level-author COMMAND ...\n"
    "\n"
    "  solve [--keep] [--plain] LEVEL...   finds a shortest solution (all dust and the secret when it\n"
    "                                      can), replays it on the real board and writes it into\n"
    "                                      the document; --keep only prints it; --plain solves\n"
    "                                      without caring for dust and the secret\n"
    "  draw LEVEL...                       prints the board and its stored solution, move by move\n"
    "  import TEXT OUT.xml                 turns a board drawn as text into a solved level document\n"
    "  secret [--write] [--max N] LEVEL... gives a level dust, a secret and a perfect result longer\n"
    "                                      than its quickest way: dust where the solution stops,\n"
    "                                      the secret tried on every free cell, shows what each\n"
    "                                      costs and picks one: a real detour beyond the dust, at\n"
    "                                      most N moves (default: the chapter's upper figure, read\n"
    "                                      from the level's folder); --write puts it and its\n"
    "                                      solution in\n"
    "  check DIR                           replays every stored solution of the campaign folder on\n"
    "                                      the real board and checks the chapters' rules\n"
    "  generate --chapter N --moves A:B [--count K] [--seed S] [--tries T] [--frame]\n"
    "           [--room TEXT] --out DIR\n"
    "                                      proposes boards for a chapter: level documents with their\n"
    "                                      solutions and a drawing of each, best first; --frame\n"
    "                                      walls the board's edge all round; --room keeps the\n"
    "                                      pieces of a board drawn as text where they are and adds\n"
    "                                      no plain walls\n"
    "\n"
    "A board as text: nine rows of seven cells; . floor, r b y g p soaps, R B Y G P targets,\n"
    "# wall, #r ... colour walls, o roll, d dust, * secret, h H holes (H intact), > < ^ v one-way\n"
    "tiles, T teleport ends, B>4 a brush heading East to column 4; pieces of a cell joined by +.\n"
    "Exit 0 when all is well, 1 when a level fails, 2 on bad usage.\n";

// Returns the exit code for bad usage, so a command can report and leave in one statement. The
// message goes to stderr and stays out of the results on stdout.
int Usage(const std::string& problem) {
    std::fprintf(stderr, "level-author: %s (try --help)\n", problem.c_str());
    return 2;
}

// Throws when the file cannot be opened; main turns that into a message and exit code 2.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Opening the stream drops the old content of the file, so callers write only once the new text is
// complete. A stream that failed to open is caught by the test after the write.
void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

// The path is put in front of the parser's error, because a command may be given many levels. The
// exception ends the whole command: files earlier in the list are already done, later ones are not
// reached.
puzzle::LevelDocument LoadLevel(const fs::path& path) {
    const auto parsed = puzzle::LevelDocument::Parse(ReadFile(path), true);
    if (!parsed) {
        throw std::runtime_error(path.string() + ": " + parsed.error);
    }
    return *parsed.document;
}

std::string LevelText(const puzzle::LevelDocument& level) {
    return level.ToText(true) + "\n";
}

// Shares its name with the solver's level_author::Solve; MakePerfect spells out the namespace to
// reach that one.
int Solve(const std::vector<std::string>& args) {
    bool keep = false;
    SolveOptions options;
    std::vector<std::string> files;
    for (const std::string& a : args) {
        if (a == "--keep") {
            keep = true;
        } else if (a == "--plain") {
            // Both wishes are on unless this option clears them.
            options.wantDust = options.wantSecret = false;
        } else if (!a.empty() && a[0] == '-') {
            return Usage("unknown option " + a);
        } else {
            files.push_back(a);
        }
    }
    if (files.empty()) {
        return Usage("solve needs a level");
    }
    // Once set to 1 it stays so: a level that fails does not stop the ones after it, but the
    // command still reports failure.
    int status = 0;
    for (const std::string& file : files) {
        puzzle::LevelDocument level = LoadLevel(file);
        const Solution s = SolveBest(level, options);
        std::printf("%s: ", file.c_str());
        // The wording separates a search that ran out of budget from one that looked everywhere
        // and found nothing.
        if (!s.found) {
            std::printf("no solution%s (%lld states, %.3f s)\n", s.cutOff ? " within the search budget" : "",
                        static_cast<long long>(s.states), s.seconds);
            status = 1;
            continue;
        }
        std::string why;
        // The solver's moves count only after the real board has accepted them. This call also
        // fills level.solution, which the line printed below reads without a test.
        if (!StoreSolution(level, s.moves, &why)) {
            std::printf("refused: the solver's %zu moves on the real board: %s\n", s.moves.size(),
                        why.c_str());
            status = 1;
            continue;
        }
        std::printf("%zu moves, dust %s, secret %s (%lld states, %.3f s)\n  %s\n", s.moves.size(),
                    level.solution->allDustCleared ? "cleared" : "left",
                    level.solution->allSecretFound ? "found" : "not found", static_cast<long long>(s.states),
                    s.seconds, MovesLine(s.moves).c_str());
        // Reached only by an accepted solution, so a level that failed keeps its file as it was.
        if (!keep) {
            WriteFile(file, LevelText(level));
        }
    }
    return status;
}

// Takes no options: each argument is read as a file. A level without a stored solution is still
// drawn and is not a failure.
int Draw(const std::vector<std::string>& files) {
    if (files.empty()) {
        return Usage("draw needs a level");
    }
    for (const std::string& file : files) {
        const puzzle::LevelDocument level = LoadLevel(file);
        std::printf("%s\n%s", file.c_str(), DrawBoard(level).c_str());
        if (level.solution) {
            std::printf("%s", DrawSolution(level, MovesOf(*level.solution)).c_str());
        } else {
            std::printf("no stored solution\n");
        }
    }
    return 0;
}

int Import(const std::vector<std::string>& args) {
    if (args.size() != 2) {
        return Usage("import needs a drawing and a level to write");
    }
    // A bad token in the drawing throws std::invalid_argument, which main reports as bad usage
    // with exit code 2.
    puzzle::LevelDocument level = ParseBoard(ReadFile(args[0]));
    const Solution s = SolveBest(level);
    if (!s.found) {
        std::printf("%s: no solution\n", args[0].c_str());
        return 1;
    }
    std::string why;
    // The output file is written after this test, so a drawing without an accepted solution
    // neither creates nor replaces it.
    if (!StoreSolution(level, s.moves, &why)) {
        std::printf("%s: refused by the real board: %s\n", args[0].c_str(), why.c_str());
        return 1;
    }
    WriteFile(args[1], LevelText(level));
    std::printf("%s: %zu moves (%.3f s)\n  %s\n", args[1].c_str(), s.moves.size(), s.seconds,
                MovesLine(s.moves).c_str());
    return 0;
}

bool HasType(const puzzle::LevelDocument& level, puzzle::TileType type) {
    return std::any_of(level.tiles.begin(), level.tiles.end(),
                       [type](const puzzle::LevelTile& t) { return t.type == type; });
}

/// Stores the moves when the real board ends them solved with all dust and the secret.
bool StorePerfect(puzzle::LevelDocument& level, const std::vector<Move>& moves, std::string& why) {
    // StoreSolution also accepts moves that leave dust or the secret behind, hence the second
    // test. When that one fails, the level already carries the imperfect solution, so callers pass
    // a copy or give the level up.
    if (!StoreSolution(level, moves, &why)) {
        return false;
    }
    if (!level.solution->allSecretFound || !level.solution->allDustCleared) {
        why = "the real board leaves dust or the secret";
        return false;
    }
    return true;
}

/// Gives one level its dust, its secret and a perfect result of its own, as far as it can;
/// prints what it did. False when the level is left without a perfect stored solution.
bool MakePerfect(const std::string& file, puzzle::LevelDocument& level, int most) {
    // The order of the steps matters: dust comes first, so that the secret's costs are worked out
    // with it on the board, and a detour is tried only once the length of the perfect result is
    // known.
    std::string why;
    if (!HasType(level, puzzle::TileType::Dust)) {
        const std::vector<puzzle::Position> quiet = QuietDustCells(level);
        // If there is no such cell, the level goes on without dust and the last step tries to
        // place some.
        if (!quiet.empty()) {
            level = WithDustAt(level, quiet.front());
            std::printf("%s: dust on %d,%d, where the solution stops anyway\n", file.c_str(), quiet.front().x,
                        quiet.front().y);
        }
    }
    SolveOptions plainOptions;
    plainOptions.wantDust = plainOptions.wantSecret = false;
    // Solved after the dust was placed. This length is the measure the perfect result has to beat
    // further down.
    const Solution plain = level_author::Solve(level, plainOptions);
    // A secret already on the board is never moved; the other branch only solves the level again
    // around it.
    if (!HasType(level, puzzle::TileType::Star)) {
        const SecretStudy study = StudySecrets(level, most, static_cast<int>(kSecretThreads));
        std::printf("%s: plain %zu, with the dust %zu moves\n", file.c_str(), study.plain.moves.size(),
                    study.dustOnly.moves.size());
        // The map sorts by length, so cheap cells print first and cells of equal cost share a
        // line, such as "  9 moves: 2,3 4,3".
        std::map<size_t, std::string> byLength;
        for (const SecretOption& o : study.options) {
            byLength[o.full.moves.size()] += " " + std::to_string(o.cell.x) + "," + std::to_string(o.cell.y);
        }
        for (const auto& [n, cells] : byLength) {
            std::printf("  %zu moves:%s\n", n, cells.c_str());
        }
        const int pick = PickSecret(level, study, most);
        // A negative index means that no option was suitable, so it has to be ruled out before it
        // is used to look one up.
        if (pick < 0) {
            std::printf("  no cell fits\n");
            return false;
        }
        const SecretOption& o = study.options[static_cast<size_t>(pick)];
        // The secret goes into a copy, and the level itself changes only after the board has
        // accepted the moves.
        puzzle::LevelDocument placed = WithSecretAt(level, o.cell);
        if (!StorePerfect(placed, o.full.moves, why)) {
            std::printf("  %d,%d refused by the real board: %s\n", o.cell.x, o.cell.y, why.c_str());
            return false;
        }
        level = placed;
        std::printf("  secret on %d,%d: %zu moves\n", o.cell.x, o.cell.y, o.full.moves.size());
    } else {
        const Solution s = level_author::Solve(level);
        // When no solution is found, StorePerfect is not called and the reason printed below stays
        // empty.
        if (!s.found || !StorePerfect(level, s.moves, why)) {
            std::printf("%s: no perfect solution %s\n", file.c_str(), why.c_str());
            return false;
        }
        std::printf("%s: keeps its secret: %zu moves, plain %zu\n", file.c_str(), s.moves.size(),
                    plain.moves.size());
    }
    const bool noDust = !HasType(level, puzzle::TileType::Dust);
    // Both branches above end with a stored solution or have returned, so level.solution can be
    // read here. With a quickest way of 9 moves, a perfect result of 9 still needs a detour and
    // one of 10 does not.
    if (noDust || (plain.found && level.solution->steps.size() <= plain.moves.size())) {
        // No puzzle of its own yet (or no dust at all): a further dust piece off the way.
        const auto dust = DetourDust(level, most, kDustDetour, static_cast<int>(kSecretThreads));
        if (!dust) {
            std::printf("  no dust piece makes the perfect result longer than the quickest way\n");
            // A level that has dust still holds a perfect solution, just not a longer one, and
            // counts as a success. One without any dust fails.
            return !noDust;
        }
        // Again a copy: if the board refuses it, the level keeps the dust and solution it had.
        puzzle::LevelDocument dusty = WithDustAt(level, dust->cell);
        if (!StorePerfect(dusty, dust->full.moves, why)) {
            std::printf("  dust on %d,%d refused by the real board: %s\n", dust->cell.x, dust->cell.y,
                        why.c_str());
            return !noDust;
        }
        level = dusty;
        std::printf("  dust on %d,%d: %zu moves\n", dust->cell.x, dust->cell.y, dust->full.moves.size());
    }
    std::printf("  %s\n", MovesLine(MovesOf(*level.solution)).c_str());
    return true;
}

int PlaceSecret(const std::vector<std::string>& args) {
    bool write = false;
    int maxMoves = 0;
    std::vector<std::string> files;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--write") {
            write = true;
        } else if (args[i] == "--max" && i + 1 < args.size()) {
            // The index moves on to the number so that the loop does not take it for a file. Text
            // that is no number makes std::stoi throw, which main reports as bad usage.
            maxMoves = std::stoi(args[++i]);
        } else if (!args[i].empty() && args[i][0] == '-') {
            return Usage("unknown option " + args[i]);
        } else {
            files.push_back(args[i]);
        }
    }
    if (files.empty()) {
        return Usage("secret needs a level");
    }
    int status = 0;
    for (const std::string& file : files) {
        puzzle::LevelDocument level = LoadLevel(file);
        int most = maxMoves;
        // Zero stands for "not given", so --max 0 acts like no option at all. The limit is worked
        // out anew for each file, and levels of different chapters can share one call.
        if (most == 0) {
            const std::string folder = fs::path(file).parent_path().filename().string();
            // Only a folder named by a single digit from 1 to 5 counts: 3/07.xml gives chapter 3
            // and a limit of 22 moves. For any other name the solver's own default is used;
            // RangeOf would turn a 0 into chapter 1.
            const int chapter =
                folder.size() == 1 && folder[0] >= '1' && folder[0] <= '5' ? folder[0] - '0' : 0;
            most = chapter > 0 ? RangeOf(chapter).maxMoves : SolveOptions{}.maxMoves;
        }
        // A level that could not be made perfect is not written, even with --write, and the next
        // file is tried.
        if (!MakePerfect(file, level, most)) {
            status = 1;
            continue;
        }
        // Without --write the command is a trial run: the changed level is dropped after its
        // report has been printed.
        if (write) {
            WriteFile(file, LevelText(level));
        }
    }
    return status;
}

int Check(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        return Usage("check needs the campaign folder");
    }
    const CampaignReport report = CheckCampaign(args[0]);
    // The report is printed whether the check passed or not; only the exit code differs.
    std::fputs(report.text.c_str(), stdout);
    return report.ok ? 0 : 1;
}

int Generate(const std::vector<std::string>& args) {
    GenerateOptions o;
    std::string out;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Captures the loop index by reference and moves it on, so the value is not read as the
        // next option. The name in the message stays right because it is bound to the option's own
        // element.
        auto value = [&]() -> std::string {
            if (i + 1 >= args.size()) {
                throw std::invalid_argument(a + " needs a value");
            }
            return args[++i];
        };
        if (a == "--chapter") {
            o.chapter = std::stoi(value());
        } else if (a == "--moves") {
            const std::string v = value();
            // "5:12" becomes 5 and 12. A missing number on either side leaves an empty string,
            // which std::stoi refuses with an exception.
            const size_t colon = v.find(':');
            if (colon == std::string::npos) {
                return Usage("--moves takes A:B");
            }
            o.minMoves = std::stoi(v.substr(0, colon));
            o.maxMoves = std::stoi(v.substr(colon + 1));
        } else if (a == "--count") {
            o.count = std::stoi(value());
        } else if (a == "--seed") {
            // Only the low 32 bits are kept: where unsigned long has 64 bits, 4294967297 gives
            // seed 1.
            o.seed = static_cast<uint32_t>(std::stoul(value()));
        } else if (a == "--tries") {
            o.tries = std::stoi(value());
        } else if (a == "--frame") {
            o.frame = true;
        } else if (a == "--room") {
            // Only the pieces of the drawing are taken over.
            o.room = ParseBoard(ReadFile(value())).tiles;
        } else if (a == "--out") {
            out = value();
        } else {
            return Usage("unknown option " + a);
        }
    }
    // Tested after the loop, so options may come in any order, and before the folder is made, so
    // bad usage leaves the disk untouched.
    if (o.chapter < 1 || o.chapter > 5 || out.empty() || o.minMoves < 1 || o.maxMoves < o.minMoves) {
        return Usage("generate needs --chapter 1-5, --moves A:B and --out DIR");
    }
    fs::create_directories(out);
    // Progress goes to stderr, which leaves the closing line as the only text on stdout.
    const std::vector<Candidate> found =
        Generate(o, [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    std::string index;
    for (size_t i = 0; i < found.size(); ++i) {
        const Candidate& c = found[i];
        char name[32];
        // Numbers follow the order of the results: the first becomes c001.xml with c001.txt beside
        // it. Files of an earlier run with higher numbers stay in the folder when this run finds
        // fewer.
        std::snprintf(name, sizeof name, "c%03zu", i + 1);
        WriteFile(fs::path(out) / (std::string(name) + ".xml"), LevelText(c.level));
        // Used twice: the index collects these short sheets, while the candidate's own text file
        // adds the board after each move.
        const std::string sheet = std::string(name) + ": " + std::to_string(c.moves.size()) + " moves, " +
                                  std::to_string(c.pieces) + " pieces, score " + std::to_string(c.score) +
                                  " (" + c.why + ")\n" + DrawBoard(c.level) + MovesLine(c.moves) + "\n";
        WriteFile(fs::path(out) / (std::string(name) + ".txt"),
                  sheet + "\n" + DrawSolution(c.level, c.moves));
        index += sheet + "\n";
    }
    // Written even when nothing was found, so an index from an earlier run does not survive; the
    // exit code is then 1.
    WriteFile(fs::path(out) / "index.txt", index);
    std::printf("%zu candidates in %s\n", found.size(), out.c_str());
    return found.empty() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return Usage("missing command");
    }
    const std::string command = argv[1];
    if (command == "--help" || command == "-h" || command == "help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // The program name and the command are left out, so "solve a.xml" hands on just "a.xml". The
    // argument count tested above keeps this range valid.
    const std::vector<std::string> args(argv + 2, argv + argc);
    try {
        if (command == "solve") {
            return Solve(args);
        }
        if (command == "draw") {
            return Draw(args);
        }
        if (command == "import") {
            return Import(args);
        }
        if (command == "secret") {
            return PlaceSecret(args);
        }
        if (command == "check") {
            return Check(args);
        }
        if (command == "generate") {
            return Generate(args);
        }
        return Usage("unknown command " + command);
    } catch (const std::invalid_argument& e) {
        // This handler has to stand before the general one, which would otherwise catch the same
        // exception. It covers bad numbers, missing values and unreadable drawings alike.
        return Usage(e.what());
    } catch (const std::exception& e) {
        // Other errors, such as a file that cannot be read, also end with code 2 but without
        // pointing to the help.
        std::fprintf(stderr, "level-author: %s\n", e.what());
        return 2;
    }
}
