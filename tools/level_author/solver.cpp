/*
 * Searches a level for a shortest winning move list and replays move lists on the real board. The
 * search goes breadth first over copies of Sim at rest, linking each new board to its parent so
 * that the moves can be read back from the goal. Replays run on a fresh HeadlessBoard, and its
 * verdict, not the search's, decides whether a move list is stored in the document.
 */
#include "solver.h"

#include <chrono>
#include <unordered_map>

#include "puzzle/board/headless_board.h"
#include "sim.h"

namespace level_author {

using puzzle::Direction;
using puzzle::NumDirections;

namespace {
constexpr Direction kDirections[] = {puzzle::East, puzzle::North, puzzle::West, puzzle::South};

// The index in the node list identifies a board. Index 0 is the root, whose parent stays -1 and
// whose move is unused.
struct Node {
    int parent = -1;
    Move move;
};

// A level without a secret passes the secret test, otherwise the default options could never be
// met on it.
bool Reached(const Sim& sim, const SolveOptions& o) {
    return sim.Solved() && (!o.wantDust || sim.DustLeft() == 0) &&
           (!o.wantSecret || !sim.HasSecret() || sim.SecretFound());
}
}  // namespace

Solution Solve(const puzzle::LevelDocument& level, const SolveOptions& options) {
    const auto begin = std::chrono::steady_clock::now();
    Solution out;
    std::vector<Node> nodes;
    std::unordered_map<std::string, int> seen;
    std::vector<std::pair<Sim, int>> frontier;
    std::vector<std::pair<Sim, int>> next;
    {
        Sim root(level);
        seen.emplace(root.Key(), 0);
        nodes.push_back({});
        frontier.emplace_back(std::move(root), 0);
    }
    int goal = -1;
    const Sim* goalSim = nullptr;
    // Keeps the goal board alive after the loop's child goes out of scope. Sim has no default
    // constructor, so it is built from the level first.
    Sim last(level);
    // Running out of moves or of new boards leaves cutOff false; only the state budget sets it.
    for (int depth = 0; depth < options.maxMoves && goal < 0 && !frontier.empty(); ++depth) {
        next.clear();
        for (auto& [sim, node] : frontier) {
            const std::vector<puzzle::Position> cells = sim.SoapCells();
            for (size_t s = 0; s < cells.size() && goal < 0; ++s) {
                for (Direction d : kDirections) {
                    Sim child = sim;
                    child.Move(cells[s], d);
                    out.steps += child.StepsRun() - sim.StepsRun();
                    // A solved board that misses a wanted extra is dropped rather than searched
                    // further. The dust test compares with the parent, so it judges this one move.
                    if (child.Failed() || (child.Solved() && !Reached(child, options)) ||
                        (options.avoidDust && child.DustLeft() < sim.DustLeft())) {
                        continue;
                    }
                    // The stored value is the index that the push_back below gives the node, so
                    // nothing may be added to the list in between. A board seen before was reached
                    // in as many moves or fewer, so the repeat is dropped.
                    auto [it, added] = seen.emplace(child.Key(), static_cast<int>(nodes.size()));
                    if (!added) {
                        continue;
                    }
                    nodes.push_back({node, {cells[s], d, sim.SoapColor(static_cast<int>(s))}});
                    if (child.Solved()) {
                        goal = it->second;
                        last = child;
                        goalSim = &last;
                        break;
                    }
                    next.emplace_back(std::move(child), it->second);
                }
            }
            if (goal >= 0) {
                break;
            }
            // Tested once per expanded board, so the count can pass the budget: with maxStates 100
            // and two soaps it may reach 108.
            if (static_cast<int64_t>(nodes.size()) > options.maxStates) {
                out.cutOff = true;
                break;
            }
        }
        if (out.cutOff) {
            break;
        }
        frontier.swap(next);
    }
    out.states = static_cast<int64_t>(nodes.size());
    if (goal >= 0) {
        out.found = true;
        // Walks from the goal to the root, putting each move in front. With the chain 7, 3, 0 the
        // move of node 7 goes in first, then that of node 3 before it.
        for (int n = goal; nodes[n].parent >= 0; n = nodes[n].parent) {
            out.moves.insert(out.moves.begin(), nodes[n].move);
        }
        out.dustCleared = goalSim->DustLeft() == 0;
        out.secretFound = goalSim->SecretFound();
    }
    out.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    return out;
}

// Gives up the secret first, then the dust too. Each search starts from scratch, and the returned
// counts and seconds cover only the last one run.
Solution SolveBest(const puzzle::LevelDocument& level, SolveOptions options) {
    Solution best = Solve(level, options);
    if (best.found || (!options.wantDust && !options.wantSecret)) {
        return best;
    }
    options.wantSecret = false;
    Solution s = Solve(level, options);
    if (s.found) {
        return s;
    }
    options.wantDust = false;
    return Solve(level, options);
}

std::string Replay::Describe() const {
    // The index counts from 0 and the text from 1, so 2 reads as move 3.
    if (refused >= 0) {
        return "the board refused move " + std::to_string(refused + 1);
    }
    if (failed) {
        return "the level restarted";
    }
    if (!solved) {
        return "the board did not end solved";
    }
    return "solved dust=" + std::to_string(dust) + " secret=" + (secret ? "1" : "0");
}

Replay ReplayOnBoard(const puzzle::LevelDocument& level, const std::vector<Move>& moves, BoardRun run) {
    puzzle::HeadlessBoard::Options options;
    options.console = run.console;
    options.fixedStep = 1.0f / static_cast<float>(run.fps);
    puzzle::HeadlessBoard board(level, options);
    // The opening position must settle first, because a busy board refuses moves.
    board.RunUntilRest();
    Replay r;
    for (size_t i = 0; i < moves.size() && !board.Solved() && !board.Failed(); ++i) {
        if (!board.Move(moves[i].cell, moves[i].direction)) {
            r.refused = static_cast<int>(i);
            break;
        }
        board.RunUntilRest();
    }
    const puzzle::HeadlessBoard::Result state = board.State();
    r.solved = state.solved;
    r.failed = state.failed;
    r.dust = state.dust;
    r.secret = state.secret;
    return r;
}

std::vector<puzzle::HeadlessBoard::Result> StatesOnBoard(const puzzle::LevelDocument& level,
                                                         const std::vector<Move>& moves) {
    puzzle::HeadlessBoard board(level);
    board.RunUntilRest();
    std::vector<puzzle::HeadlessBoard::Result> states;
    for (const Move& m : moves) {
        // A refused move adds no entry, so the result can be shorter than the move list.
        if (board.Solved() || board.Failed() || !board.Move(m.cell, m.direction)) {
            break;
        }
        board.RunUntilRest();
        states.push_back(board.State());
    }
    return states;
}

std::vector<Move> MovesOf(const puzzle::ValidationData& record) {
    std::vector<Move> moves;
    for (const auto& s : record.steps) {
        moves.push_back({s.position, s.direction, s.color});
    }
    return moves;
}

bool StoreSolution(puzzle::LevelDocument& level, const std::vector<Move>& moves, std::string* why) {
    const Replay r = ReplayOnBoard(level, moves);
    if (!r.solved || r.refused >= 0) {
        if (why != nullptr) {
            *why = r.Describe();
        }
        return false;
    }
    // Built apart and assigned last, so the document changes only after the replay has passed.
    puzzle::ValidationData record;
    record.finished = true;
    record.allDustCleared = r.dust == 0;
    record.allSecretFound = r.secret;
    for (const Move& m : moves) {
        record.AddStep(m.cell.x, m.cell.y, m.color, m.direction);
    }
    level.solution = record;
    return true;
}

}  // namespace level_author
