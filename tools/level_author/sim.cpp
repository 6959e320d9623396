/*
 * Simulates a level's board step by step to find where a move leaves the pieces and whether it
 * solves or fails the level. The constructor turns tiles into a flat list of actors, with further
 * state for soaps, brushes and rolls reached through kindIndex_. Move sets one soap going and
 * repeats Step until the board rests. Step lets pieces act on the contacts of the step before,
 * settles collisions in repeated passes, then lets pieces act on the outcome; the met lists carry
 * contacts between these phases, so their order matters. Once solved_ or failed_ is set, Move
 * refuses further commands. Key packs a resting board into a string, so that equal boards can be
 * told.
 */
#include "sim.h"

#include <algorithm>
#include <tuple>

namespace level_author {

using puzzle::East;
using puzzle::North;
using puzzle::NumDirections;
using puzzle::South;
using puzzle::TileType;
using puzzle::West;

namespace {
// Two actors can block each other only when their masks share a bit. Soaps all carry the base
// bits, so they block each other whatever their colors; the target bits lie outside the base.
constexpr int32_t kSoapMaskBase = 0x0F000000;
constexpr int32_t kTargetMask = 0x00F00000;
constexpr int32_t kWallMask = 0xFFFF;
constexpr int kLiquid = 100;
constexpr int kMaxPasses = 10;
/// Leaving one cell in one direction more often than this within one move restarts the level.
constexpr int kMaxCellPasses = 3;
/// Clock steps from a soap entering the teleport until it comes out: the exit end's animation
/// reaches its jump frame just before the second step after.
constexpr int kTeleportSteps = 2;
/// Clock steps a cleaned dust piece stays on the board while its animation plays: it is gone just
/// before the fifth step after.
constexpr int kDustLingerSteps = 5;
/// A move out of a one-way tile is drawn over two steps' time, and the next step waits for it.
constexpr int kSlowMoveSteps = 2;
/// The play board counts a board at rest once it has been still over this many steps.
constexpr int kStillSteps = 3;
// Bounds one Move, so that a board which never comes to rest still returns.
constexpr int kMaxMoveSteps = 4000;
constexpr int kOutsideMargin = 3;

// Clears the bit of the wall's own color, so a soap of that color passes. For color 3 the wall's
// mask is 0xFFF7 and the soap's 0x0F000008, which share no bit; a color 5 wall has 0xFFDF, shares
// bit 3 with that soap and blocks it. A negative color leaves all 16 bits set.
int32_t WallMask(int color) {
    return color < 0 ? kWallMask : kWallMask & ~(1 << (color % 32));
}

// Indexes are stored in one byte, so actor numbers must stay within 0 to 255; a larger one would
// wrap and name another actor. The check for duplicates is needed because the same pair can meet
// again in later passes of a step.
template <class L>
void AddOnce(L& list, int index) {
    if (!list.contains(static_cast<uint8_t>(index))) {
        list.push_back(static_cast<uint8_t>(index));
    }
}
}  // namespace

Sim::Sim(const puzzle::LevelDocument& level) {
    bool teleportMade = false;
    // Grows actors_, extra_ and kindIndex_ together, so one index serves all three. The returned
    // reference holds only until the next add, which may move the vector's storage. With position
    // and next equal, no move is pending at the start.
    auto add = [&](Kind kind, const Position& cell) -> Actor& {
        Actor a;
        a.kind = kind;
        a.position = a.next = cell;
        actors_.push_back(a);
        extra_.emplace_back();
        kindIndex_.push_back(-1);
        return actors_.back();
    };
    for (const puzzle::LevelTile& t : level.tiles) {
        const Position cell = t.Cell();
        switch (t.type) {
            case TileType::Soap: {
                Actor& a = add(Kind::Soap, cell);
                a.weight = 2;
                a.color = t.color;
                a.mask = (1 << (t.color % 32)) + kSoapMaskBase;
                SoapState s;
                s.actor = static_cast<int>(actors_.size()) - 1;
                s.prevPosition = s.position = cell;
                s.liquid = t.color == kLiquid;
                kindIndex_.back() = static_cast<int>(soaps_.size());
                soaps_.push_back(s);
                break;
            }
            case TileType::Target: {
                Actor& a = add(Kind::Target, cell);
                a.color = t.color;
                a.mask = kTargetMask;
                break;
            }
            case TileType::ColorWall: {
                Actor& a = add(Kind::Wall, cell);
                a.color = t.color;
                a.mask = WallMask(t.color);
                break;
            }
            case TileType::Dust:
                add(Kind::Dust, cell).trigger = true;
                ++dustTotal_;
                break;
            case TileType::Star:
                add(Kind::Star, cell).trigger = true;
                hasSecret_ = true;
                break;
            case TileType::Hole: {
                add(Kind::Hole, cell).trigger = true;
                // A closed hole starts at 0. A soap leaving it sets 1 in its post-step, and the
                // frame hooks at the end of that same step make it 2, the value an open hole
                // starts with.
                extra_.back().crack = t.closed ? 0 : 2;
                break;
            }
            case TileType::OneWay: {
                Actor& a = add(Kind::OneWay, cell);
                a.trigger = true;
                a.way = t.direction;
                break;
            }
            case TileType::TPaper: {
                Actor& a = add(Kind::TPaper, cell);
                a.weight = 1;
                RollState r;
                r.actor = static_cast<int>(actors_.size()) - 1;
                kindIndex_.back() = static_cast<int>(rolls_.size());
                rolls_.push_back(r);
                break;
            }
            case TileType::Brush: {
                BrushState b;
                // Sorting the ends lets Step compare against start and end whichever way round the
                // level stores them; the heading is kept apart, in way.
                b.start = std::min(t.start, t.end);
                b.end = std::max(t.start, t.end);
                b.horizontal = !t.Vertical();
                Actor& a = add(Kind::Brush, t.BrushCell());
                a.weight = 3;
                a.way = t.Heading();
                b.actor = static_cast<int>(actors_.size()) - 1;
                kindIndex_.back() = static_cast<int>(brushes_.size());
                brushes_.push_back(b);
                break;
            }
            case TileType::Teleport: {
                if (teleportMade) {
                    break;  // one pair a board
                }
                teleportMade = true;
                // The partner end's actor comes first, as the board makes them.
                int partner = -1;
                if (t.HasPartner()) {
                    add(Kind::Teleport, Position(t.otherX, t.otherY)).trigger = true;
                    // Kept as an index, since the next add may reallocate actors_ and leave a
                    // reference dangling. It stays -1 without a partner, and IsOutFree then
                    // refuses the teleport.
                    partner = static_cast<int>(actors_.size()) - 1;
                }
                Actor& m = add(Kind::Teleport, cell);
                m.trigger = true;
                m.other = partner;
                if (partner >= 0) {
                    actors_[partner].other = static_cast<int>(actors_.size()) - 1;
                }
                break;
            }
            case TileType::Untyped:
                break;
        }
    }
}

int Sim::SoapOf(int actor) const {
    return actors_[actor].kind == Kind::Soap ? kindIndex_[actor] : -1;
}

bool Sim::AnyAt(const Position& cell) const {
    return std::any_of(actors_.begin(), actors_.end(),
                       [&](const Actor& a) { return a.alive && a.position == cell; });
}

bool Sim::OnOneWay(const Position& cell) const {
    return std::any_of(actors_.begin(), actors_.end(), [&](const Actor& a) {
        return a.alive && a.kind == Kind::OneWay && a.position == cell;
    });
}

// Only a soap, a roll or a brush occupies the exit; dust or a one-way tile there does not. The
// false for a missing partner also keeps SoapPostStep from using -1 as an index.
bool Sim::IsOutFree(int teleport) const {
    const int exit = actors_[teleport].other;
    if (exit < 0) {
        return false;
    }
    for (const Actor& a : actors_) {
        if (a.alive && a.position == actors_[exit].position &&
            (a.kind == Kind::Soap || a.kind == Kind::TPaper || a.kind == Kind::Brush)) {
            return false;
        }
    }
    return true;
}

void Sim::PickupDust(int dust) {
    Actor& d = actors_[dust];
    // Dust is a trigger, so its mask never blocks anything and zero can mark it as cleaned.
    // DustLeft and Key count it as gone at once, while AnyAt and LowerWalls still see it until
    // Step removes it. Picked up at clock 10, it goes in the first step that starts at clock 15 or
    // later.
    d.mask = 0;
    extra_[dust].goneAt = clock_ + kDustLingerSteps;
}

int Sim::DustLeft() const {
    int n = 0;
    for (const auto& actor : actors_) {
        n += actor.kind == Kind::Dust && actor.alive && actor.mask != 0 ? 1 : 0;
    }
    return n;
}

std::vector<Position> Sim::SoapCells() const {
    std::vector<Position> out;
    for (const SoapState& s : soaps_) {
        // Reads next because position lags behind until the following step commits the move.
        out.push_back(actors_[s.actor].next);
    }
    return out;
}

// A soap passing over its target does not count until it has no direction. The color must match
// here, although SoapPreStep stops a moving soap on a target of any color.
bool Sim::IsFinished(const SoapState& s) const {
    const Actor& a = actors_[s.actor];
    if (a.direction != NumDirections || s.falling) {
        return false;
    }
    return std::any_of(actors_.begin(), actors_.end(), [&](const Actor& t) {
        return t.alive && t.kind == Kind::Target && t.position == a.position && t.color == a.color;
    });
}

void Sim::ObjectFinished(int soapIndex) {
    if (solved_ || failed_) {
        return;
    }
    if (std::all_of(soaps_.begin(), soaps_.end(), [&](const SoapState& s) { return IsFinished(s); })) {
        solved_ = true;
        return;
    }
    // A soap that ends its own run sends every brush off along its stored heading. A soap marked
    // as pushed by a brush does not, or a brush could set itself going again through the soap it
    // moved. Index -1, passed when a brush ends its sweep, only checks for a solved board.
    if (soapIndex >= 0 && !soaps_[soapIndex].pushByBrush) {
        for (BrushState& b : brushes_) {
            b.moving = actors_[b.actor].way;
        }
    }
}

// Returns true as soon as a soap is found on the cell, even if that soap then cannot move. It
// returns false, with nothing changed, when the cell has no soap or the level is already solved or
// failed.
bool Sim::Move(const Position& cell, Direction d) {
    if (solved_ || failed_) {
        return false;
    }
    int found = -1;
    for (size_t i = 0; i < soaps_.size(); ++i) {
        if (actors_[soaps_[i].actor].position == cell) {
            found = static_cast<int>(i);
            break;
        }
    }
    if (found < 0) {
        return false;
    }
    SoapState& s = soaps_[found];
    s.nStep = 0;
    s.moving = d;
    s.pushByBrush = false;
    s.playerInteraction = true;
    // The latest command holds the highest number, which wins in CheckCollision when two soaps
    // head for the same cell.
    s.order = ++moveCounter_;
    s.steps.clear();
    int still = 0;
    for (int i = 0; i < kMaxMoveSteps && !solved_ && !failed_; ++i) {
        Step();
        // A single moving step sets the count back to 0, so the still steps must come in a row.
        still = Still() ? still + 1 : 0;
        if (still >= kStillSteps) {
            break;
        }
    }
    // A soap's passes count from its latest move command on, across the moves of others in which
    // a brush drags it or it drops out of a one-way tile. Where nothing but a move command can set
    // a soap moving again, they can never count and are dropped, which keeps the boards at rest
    // that differ only in them one.
    for (SoapState& o : soaps_) {
        if (brushes_.empty() && !OnOneWay(actors_[o.actor].next)) {
            o.steps.clear();
        }
    }
    return true;
}

bool Sim::Still() const {
    for (const SoapState& s : soaps_) {
        if (actors_[s.actor].direction != NumDirections || s.moving != NumDirections || s.falling) {
            return false;
        }
    }
    for (const BrushState& b : brushes_) {
        if (b.moving != NumDirections || actors_[b.actor].direction != NumDirections) {
            return false;
        }
    }
    for (const RollState& r : rolls_) {
        const Actor& a = actors_[r.actor];
        if (a.alive && (r.moving != NumDirections || a.direction != NumDirections || r.falling)) {
            return false;
        }
    }
    // A pending timer counts as motion. A soap inside a teleport has no direction, so without this
    // check the move could end while the soap still waits at the entry.
    for (const Extra& e : extra_) {
        if (e.goneAt >= 0 || e.jumpAt >= 0) {
            return false;
        }
    }
    return true;
}

// --- One step, as the collision manager runs it -------------------------------------------------

void Sim::Remove(int index) {
    // The slot is kept and only marked dead, because actors refer to each other by index and
    // erasing it would shift the rest.
    actors_[index].alive = false;
    for (Actor& o : actors_) {
        o.met.remove(static_cast<uint8_t>(index));
    }
    actors_[index].met.clear();
}

// Within a step, position is the cell a piece starts from and next the cell it will hold at the
// end. Timers that are due run first, then the pre-steps, the collision passes, the post-steps,
// the frame hooks and last the clock.
void Sim::Step() {
    ++stepsRun_;
    const int count = static_cast<int>(actors_.size());
    // What game time did before this step: teleport jumps, cleaned dust going.
    for (int i = 0; i < count; ++i) {
        Actor& a = actors_[i];
        Extra& e = extra_[i];
        if (!a.alive) {
            continue;
        }
        if (e.goneAt >= 0 && e.goneAt <= clock_) {
            e.goneAt = -1;
            Remove(i);
        }
        if (e.jumpAt >= 0 && e.jumpAt <= clock_) {
            e.jumpAt = -1;
            // The jump is booked on the exit end, so a is the exit here. The soap goes on in the
            // direction it entered with, and its contacts are dropped because they belong to the
            // entry cell.
            SoapState& s = soaps_[e.transitSoap];
            Actor& sa = actors_[s.actor];
            s.position = a.position;
            sa.position = sa.next = a.position;
            sa.met.clear();
            s.moving = e.transitDirection;
            s.jumpOutTeleport = true;
            e.transitSoap = -1;
        }
    }
    inStep_ = true;
    for (int i = 0; i < count; ++i) {
        Actor& a = actors_[i];
        if (!a.alive) {
            continue;
        }
        // Undoes Stop, whose simWeight of -1 is meant to last for one step only.
        a.simWeight = a.weight;
        a.direction = NumDirections;
        // Commits the previous step's move. Actors are handled in index order, so a soap that
        // calls AnyAt in its pre-step still sees later actors on their old cells.
        a.position = a.next;
        switch (a.kind) {
            case Kind::Soap:
                SoapPreStep(soaps_[kindIndex_[i]]);
                break;
            case Kind::Brush: {
                BrushState& b = brushes_[kindIndex_[i]];
                // Goes on while the brush is inside its range, else turns the heading round and
                // rests. With end 5 and heading East, a brush at x 4 moves on, while at x 5 it
                // stops with way set to West for its next sweep.
                auto sweep = [&](bool goesOn, Direction d) {
                    if (goesOn) {
                        a.direction = d;
                    } else {
                        a.way = puzzle::Opposite(d);
                        b.moving = NumDirections;
                    }
                };
                switch (b.moving) {
                    case East:
                        sweep(a.position.x < b.end, East);
                        break;
                    case North:
                        sweep(a.position.y > b.start, North);
                        break;
                    case West:
                        sweep(a.position.x > b.start, West);
                        break;
                    case South:
                        sweep(a.position.y < b.end, South);
                        break;
                    default:
                        break;
                }
                if (b.prevDirection != NumDirections && a.direction == NumDirections) {
                    ObjectFinished(-1);
                }
                b.prevDirection = a.direction;
                break;
            }
            case Kind::TPaper: {
                RollState& r = rolls_[kindIndex_[i]];
                for (uint8_t ci : a.met) {
                    Actor& c = actors_[ci];
                    if (c.kind == Kind::Dust && c.mask != 0) {
                        PickupDust(ci);
                    } else if (c.kind == Kind::OneWay && c.position == a.position) {
                        r.moving = c.way;
                    } else if (c.kind == Kind::Hole && c.position == a.position && IsCracked(ci)) {
                        r.falling = true;
                    }
                }
                a.direction = r.moving;
                break;
            }
            default:
                break;
        }
        // Must come after the pre-step has read the last step's contacts; the passes below fill
        // the list afresh.
        a.met.clear();
    }
    // Each settled collision changes a direction, which can cause or remove others, so next is
    // worked out again and the pairs are tested from the start. In a row of soaps, stopping the
    // front one in one pass lets the next pass stop the one behind. The loop ends when a pass
    // settles nothing, or at kMaxPasses.
    for (int pass = 1; pass <= kMaxPasses; ++pass) {
        for (Actor& a : actors_) {
            a.next = a.direction == NumDirections ? a.position : a.position.Next(a.direction);
        }
        bool flag = false;
        for (int i = 0; i < count && !flag; ++i) {
            if (!actors_[i].alive) {
                continue;
            }
            // Weight -1 marks a fixed piece, and two fixed pieces are never tested. A movable
            // actor is tested against the fixed ones behind it in the list first, so a wall stops
            // it before its pairs with later movable actors are looked at.
            const bool fixedA = actors_[i].weight == -1;
            for (int j = i + 1; j < count; ++j) {
                if (actors_[j].alive && actors_[j].weight == -1 && !fixedA) {
                    flag = CheckCollision(flag, i, j);
                }
            }
            if (flag) {
                break;
            }
            for (int j = i + 1; j < count; ++j) {
                if (actors_[j].alive && actors_[j].weight != -1) {
                    flag = CheckCollision(flag, i, j);
                }
            }
        }
        if (!flag) {
            break;
        }
    }
    for (int i = 0; i < count; ++i) {
        Actor& a = actors_[i];
        if (!a.alive) {
            continue;
        }
        if (a.kind == Kind::Soap) {
            SoapPostStep(soaps_[kindIndex_[i]]);
        } else if (a.kind == Kind::Brush) {
            BrushState& b = brushes_[kindIndex_[i]];
            // The check on prevDirection spares a brush that ObjectFinished has just started in
            // this same loop: it has a moving but no direction yet, and would otherwise count as
            // stopped early.
            if (b.prevDirection != NumDirections && a.direction != b.moving) {
                a.way = puzzle::Opposite(b.moving);  // stopped early: the next sweep goes back
                b.moving = NumDirections;
            }
            if (b.moving != NumDirections) {
                for (uint8_t ci : a.met) {
                    if (actors_[ci].kind == Kind::Soap) {
                        soaps_[kindIndex_[ci]].pushByBrush = true;
                    }
                }
            }
        } else if (a.kind == Kind::TPaper) {
            RollState& r = rolls_[kindIndex_[i]];
            // A roll forgets its push after each step, so one push moves it one cell. Once its
            // next cell is off the board it keeps its direction, until that cell is beyond the
            // margin too.
            r.moving = NumDirections;
            if (!a.next.IsValid()) {
                r.moving = a.direction;
            }
            if (!a.next.IsValid(kOutsideMargin)) {
                r.moving = NumDirections;
            }
        }
    }
    inStep_ = false;

    // What the pieces' frame hooks do before the next step.
    for (int i = 0; i < count; ++i) {
        Actor& a = actors_[i];
        if (!a.alive) {
            continue;
        }
        if (extra_[i].crack == 1) {
            extra_[i].crack = 2;
        }
        if (a.kind == Kind::TPaper && rolls_[kindIndex_[i]].falling) {
            rolls_[kindIndex_[i]].falling = false;
            Remove(i);
        }
    }
    bool slow = false;
    for (const SoapState& s : soaps_) {
        // Timers run on the clock, so a slow step brings them closer by two: dust due five ticks
        // from now goes one step sooner if one slow step falls in between.
        slow = slow || (s.onewayDropsOut && s.position != actors_[s.actor].next);
    }
    clock_ += slow ? kSlowMoveSteps : 1;
    for (const SoapState& s : soaps_) {
        if (!solved_ && (s.falling || !s.position.IsValid())) {
            failed_ = true;
        }
    }
}

bool Sim::HasCollision(const Actor& a, const Actor& b) const {
    // Triggers meet by sharing a cell; other pairs need movement. A soap at x 3 going East meets a
    // still wall at x 4, as its next is the wall's cell. Two soaps at x 3 and 4 both going East do
    // not meet, since the front one clears its cell.
    bool met = (a.trigger || b.trigger) && a.position == b.position;
    if (a.direction != b.direction) {
        met = met || a.position == b.next || b.position == a.next;
    }
    if (a.direction != NumDirections && b.direction != NumDirections && a.next == b.next) {
        met = true;
    }
    return met;
}

void Sim::Stop(Actor& a) {
    a.next = a.position;
    a.direction = NumDirections;
    // From here to the end of the step the actor counts as fixed, so whatever runs into it in a
    // later pass is stopped too.
    a.simWeight = -1;
}

void Sim::Push(Actor& p, Actor& q) {
    if (q.direction == NumDirections) {
        // The pushed actor takes the direction at once, but its next changes only in the following
        // pass, which then tests its new path. If it was already moving another way, it stops as a
        // fixed piece, and the pusher is stopped on it if they still meet.
        q.direction = p.direction;
    } else if (q.direction != p.direction) {
        q.direction = NumDirections;
        q.simWeight = -1;
    }
}

bool Sim::CheckCollision(bool flag, int ia, int ib) {
    Actor& a = actors_[ia];
    Actor& b = actors_[ib];
    if (!HasCollision(a, b)) {
        return flag;
    }
    // A lowered wall reports no contacts. For other pairs the contact is kept even when a later
    // pass stops the movement, so readers of met compare cells where that matters.
    if (!a.reportingOff && !b.reportingOff) {
        AddOnce(a.met, ib);
        AddOnce(b.met, ia);
    }
    if (a.kind == Kind::Soap) {
        SoapOnCollision(soaps_[kindIndex_[ia]], ib);
    }
    if (b.kind == Kind::Soap) {
        SoapOnCollision(soaps_[kindIndex_[ib]], ia);
    }
    // Triggers are only recorded as met, never blocked or pushed.
    if (a.trigger || b.trigger || (a.mask & b.mask) == 0) {
        return flag;
    }
    const int sa = a.simWeight;
    const int sb = b.simWeight;
    if (sa <= 0) {
        Stop(b);
        return true;
    }
    if (sb <= 0) {
        Stop(a);
        return true;
    }
    if (sa > sb) {
        Push(a, b);
        return true;
    }
    if (sb > sa) {
        Push(b, a);
        return true;
    }
    if (a.direction != NumDirections && b.direction != NumDirections && a.next == b.next) {
        if (a.kind == Kind::Soap && b.kind == Kind::Soap) {
            // The soap commanded earlier gives way: with orders 4 and 7, the soap with 4 stops and
            // the other takes the cell.
            if (soaps_[kindIndex_[ia]].order < soaps_[kindIndex_[ib]].order) {
                Stop(a);
            } else {
                Stop(b);
            }
        } else {
            Stop(a);
            Stop(b);
        }
        return true;
    }
    // Stops only the actor whose way is taken. When two soaps run head-on, a stops here, and the
    // next pass stops b because a now counts as fixed.
    if (a.next == b.position) {
        Stop(a);
    } else if (b.next == a.position) {
        Stop(b);
    } else {
        return flag;
    }
    return true;
}

// --- The soap's rules ---------------------------------------------------------------------------

void Sim::SoapOnCollision(SoapState& s, int other) {
    const Actor& o = actors_[other];
    if (o.kind == Kind::Brush) {
        s.delegatePushByBrush = true;
    } else if (o.kind == Kind::TPaper) {
        Actor& a = actors_[s.actor];
        // A soap needs a run-up to push a roll: nStep is still 0 on its first step, so it stays
        // put beside one. Contact with a brush earlier in the same step lifts this rule.
        if (!s.delegatePushByBrush && s.nStep == 0 && a.next == o.position) {
            a.direction = NumDirections;
        }
    }
}

void Sim::SoapPreStep(SoapState& s) {
    Actor& a = actors_[s.actor];
    s.delegatePushByBrush = false;
    // Must run before the two lines below shift the cells, since RaiseWalls compares the old
    // prevPosition and position with the new a.position.
    RaiseWalls(s);
    s.prevPosition = s.position;
    s.position = a.position;
    bool onOneWay = false;
    for (uint8_t ci : a.met) {
        Actor& c = actors_[ci];
        if (c.kind == Kind::OneWay) {
            if (c.position != s.position) {
                continue;
            }
            onOneWay = true;
            if (s.onewayDropsOut) {
                s.toOneWay = false;
            }
            if (s.playerInteraction) {
                // A fresh command overrides the tile for this step, so the player can send the
                // soap off in any direction.
                s.onewayDropsOut = false;
            } else {
                s.moving = c.way;
                // A soap that passes over is turned without stopping; one that rested here drops
                // out of the tile. Any live piece on the cell ahead holds it back, and the tile is
                // met again each step, so it leaves once that cell is empty.
                if (s.prevActorDirection == NumDirections) {
                    s.onewayDropsOut = true;
                    if (AnyAt(s.position.Next(s.moving))) {
                        s.moving = NumDirections;
                    }
                }
            }
        } else if (s.moving != NumDirections) {
            if (c.kind == Kind::Dust) {
                // A liquid soap neither cleans dust nor stops on it. Dust is met one step before
                // the soap reaches it, so at pick-up the soap stands on the dust's cell.
                if (!s.liquid && c.mask != 0) {
                    PickupDust(ci);
                    s.moving = NumDirections;
                }
            } else if (c.kind == Kind::Hole && c.position == s.position && IsCracked(ci)) {
                s.falling = true;
                s.moving = NumDirections;
            } else if (c.kind == Kind::Target && c.position == s.position &&
                       s.prevActorDirection != NumDirections) {
                s.moving = NumDirections;
            }
        }
        if (c.kind == Kind::Star && c.position == s.position) {
            secretFound_ = true;
        }
    }
    // Dropping out of a one-way tile carries the soap one cell, and here it stops.
    if (!onOneWay && s.onewayDropsOut) {
        s.moving = NumDirections;
        s.onewayDropsOut = false;
    }
    a.direction = s.moving;
    s.prevDirection = s.moving;
    if (s.teleported && s.jumpOutTeleport) {
        if (s.position != s.teleportOut) {
            s.teleported = s.jumpOutTeleport = false;
        } else if (s.moving == NumDirections && s.nStep != 0) {
            ObjectFinished(kindIndex_[s.actor]);
            s.nStep = 0;
        }
    }
}

void Sim::SoapPostStep(SoapState& s) {
    Actor& a = actors_[s.actor];
    for (uint8_t ci : a.met) {
        const Actor& c = actors_[ci];
        // The soap is entering against the arrow. Going East from x 5 into a tile at x 6 that
        // points West, it steps onto 6, is turned back to 5 and stops there. The last test leaves
        // out a soap that is just leaving the tile.
        if (c.kind == Kind::OneWay && a.direction != NumDirections &&
            c.way == puzzle::Opposite(a.direction) && a.position != c.position) {
            s.onewayDropsOut = s.toOneWay = true;
        }
    }
    // The collision passes have the last word: a blocked soap loses its movement here, and a
    // pushed one takes over the pusher's direction.
    s.moving = a.direction;
    if (s.moving != NumDirections) {
        ++s.nStep;
        s.steps.emplace_back(s.moving, a.position);
        const auto passes = std::count_if(s.steps.begin(), s.steps.end(), [&](const auto& st) {
            return st.first == s.moving && st.second == a.position;
        });
        // With a limit of 3, the fourth time the soap leaves the same cell in the same direction
        // fails the level, which ends endless loops.
        if (passes > kMaxCellPasses && !solved_) {
            failed_ = true;
        }
    }
    for (uint8_t ci : a.met) {
        Actor& c = actors_[ci];
        if (c.kind == Kind::TPaper) {
            // The roll gave way, so the soap still enters its old cell in this step and then
            // stops.
            if (c.position != c.next) {
                s.moving = NumDirections;
            }
        } else if (c.kind == Kind::Teleport) {
            // The teleported flag stays set until the soap leaves the exit cell; without it, a
            // soap at rest on the exit would be sent straight back.
            if (c.position == a.next && !s.teleported && IsOutFree(ci)) {
                const int exit = c.other;
                s.teleportOut = actors_[exit].position;
                Extra& e = extra_[exit];
                e.transitSoap = kindIndex_[s.actor];
                e.transitDirection = s.moving;
                e.jumpAt = clock_ + kTeleportSteps;
                s.moving = NumDirections;
                s.teleported = true;
                s.jumpOutTeleport = false;
            }
        } else if (c.kind == Kind::Hole) {
            // The hole gives way behind the soap. The leaving soap does not fall, because its next
            // pre-step finds it on another cell than the hole.
            if (a.position != a.next && c.position == a.position && extra_[ci].crack == 0) {
                extra_[ci].crack = 1;
            }
        }
    }
    if (s.moving != NumDirections) {
        LowerWalls(s);
    }
    s.playerInteraction = false;
    if (a.direction == NumDirections && s.prevActorDirection != NumDirections && !s.teleported) {
        ObjectFinished(kindIndex_[s.actor]);
        s.nStep = 0;
    }
    s.prevActorDirection = a.direction;
}

void Sim::RaiseWalls(SoapState& s) {
    const Actor& a = actors_[s.actor];
    auto raise = [&](uint8_t wi) {
        Actor& w = actors_[wi];
        // The wall rises once the soap has been off it for a step. For a wall at x 4, a soap now
        // at x 5 has just left and it stays down; at the next pre-step, whether the soap is at 5
        // or 6, it goes up. A wall lowered ahead of a soap that stopped short stays down.
        if (w.position != s.prevPosition || w.position == s.position || w.position == a.position) {
            return false;
        }
        w.mask = WallMask(w.color);
        w.reportingOff = false;
        return true;
    };
    s.downWalls.remove_if(raise);
}

void Sim::LowerWalls(SoapState& s) {
    if (s.onewayDropsOut) {
        return;
    }
    const Actor& a = actors_[s.actor];
    const Position p1 = a.position.Next(a.direction);
    bool blocked = false;
    for (size_t i = 0; i < actors_.size(); ++i) {
        const Actor& o = actors_[i];
        if (!o.alive || o.position != p1) {
            continue;
        }
        // Nothing is lowered when the next cell will stop, turn or swallow the soap. Cleaned dust
        // that is still lingering counts as well, so its timer affects which walls open.
        switch (o.kind) {
            case Kind::Dust:
                blocked = s.liquid ? blocked : true;
                break;
            case Kind::OneWay:
                blocked = blocked || o.way != a.direction;
                break;
            case Kind::Hole:
                blocked = blocked || IsCracked(static_cast<int>(i));
                break;
            case Kind::Teleport:
                blocked = blocked || IsOutFree(static_cast<int>(i));
                break;
            case Kind::Target:
                blocked = true;
                break;
            default:
                break;
        }
    }
    if (blocked) {
        return;
    }
    // Opens the cell being entered and the one after it, so the second wall is already down before
    // the soap's next step is tested.
    LowerWallsOn(s, p1);
    LowerWallsOn(s, p1.Next(a.direction));
}

void Sim::LowerWallsOn(SoapState& s, const Position& cell) {
    const int color = actors_[s.actor].color;
    for (size_t i = 0; i < actors_.size(); ++i) {
        Actor& o = actors_[i];
        if (!o.alive || o.kind != Kind::Wall || o.position != cell || o.color != color) {
            continue;
        }
        if (s.downWalls.contains(static_cast<uint8_t>(i))) {
            continue;
        }
        s.downWalls.push_back(static_cast<uint8_t>(i));
        // Any piece can now cross this wall, not just a soap of its color, and it leaves no
        // contacts until RaiseWalls restores both fields.
        o.mask = 0;
        o.reportingOff = true;
    }
}

std::string Sim::Key() const {
    std::string k;
    k.reserve(actors_.size() * 3 + 4);
    auto cell = [&](const Position& p) {
        // The shift keeps cells a little way off the board from giving negative bytes: x -4 is
        // stored as 4.
        k.push_back(static_cast<char>(p.x + 8));
        k.push_back(static_cast<char>(p.y + 8));
    };
    for (size_t i = 0; i < actors_.size(); ++i) {
        const Actor& a = actors_[i];
        switch (a.kind) {
            case Kind::Soap: {
                const SoapState& s = soaps_[kindIndex_[i]];
                cell(a.next);
                k.push_back(static_cast<char>(a.color));
                k.push_back(static_cast<char>((s.onewayDropsOut ? 1 : 0) | (s.teleported ? 2 : 0) |
                                              (s.jumpOutTeleport ? 4 : 0) | (s.toOneWay ? 8 : 0)));
                for (uint8_t w : s.downWalls) {
                    // Adding 1 keeps wall index 0 apart from the zero byte that ends the list; the
                    // directions below are shifted for the same reason. Without this, two
                    // different boards could share a key.
                    k.push_back(static_cast<char>(w + 1));
                }
                k.push_back(0);
                // The passes that still count, in any order.
                std::vector<std::pair<Direction, Position>> passes = s.steps;
                std::sort(passes.begin(), passes.end(), [](const auto& p, const auto& q) {
                    return std::tie(p.first, p.second.x, p.second.y) <
                           std::tie(q.first, q.second.x, q.second.y);
                });
                for (const auto& [d, p] : passes) {
                    k.push_back(static_cast<char>(d + 1));
                    cell(p);
                }
                k.push_back(0);
                break;
            }
            case Kind::TPaper:
            case Kind::Brush:
                k.push_back(a.alive ? 1 : 0);
                cell(a.next);
                k.push_back(static_cast<char>(a.way));
                break;
            case Kind::Dust:
                k.push_back(a.alive && a.mask != 0 ? 1 : 0);
                break;
            case Kind::Hole:
                k.push_back(static_cast<char>(extra_[i].crack));
                break;
            default:
                break;
        }
    }
    k.push_back(secretFound_ ? 1 : 0);
    return k;
}

}  // namespace level_author
