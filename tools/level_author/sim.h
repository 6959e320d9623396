#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "puzzle/board/position.h"
#include "puzzle/level/level_document.h"

namespace level_author {

using puzzle::Direction;
using puzzle::Position;

/// The board's rules without a scene: the same actors in document order, the same collision
/// passes and the same pre- and post-step rules as the play board, on plain values that copy
/// cheaply. The solver searches with it; the real board checks whatever it finds.
/// A short list kept inline, so that a board copies without allocating.
template <class T, int N>
class SmallList {
public:
    void push_back(T v) {
        if (n_ < N) {
            v_[n_++] = v;
        }
    }
    void clear() { n_ = 0; }
    bool empty() const { return n_ == 0; }
    bool contains(T v) const { return std::find(begin(), end(), v) != end(); }
    void remove(T v) { n_ = static_cast<uint8_t>(std::remove(v_, v_ + n_, v) - v_); }
    template <class F>
    void remove_if(F f) {
        n_ = static_cast<uint8_t>(std::remove_if(v_, v_ + n_, f) - v_);
    }
    const T* begin() const { return v_; }
    const T* end() const { return v_ + n_; }

private:
    T v_[N] = {};
    uint8_t n_ = 0;
};

class Sim {
public:
    enum class Kind : uint8_t { Soap, Target, Wall, Brush, Star, Dust, OneWay, TPaper, Teleport, Hole };

    struct Actor {
        Kind kind = Kind::Wall;
        bool trigger = false;
        bool alive = true;
        bool reportingOff = false;
        int8_t weight = -1;
        int8_t simWeight = -1;
        Direction direction = puzzle::NumDirections;
        int32_t mask = 0x0FFFFFFF;
        Position position;
        Position next;
        /// Actors met in the latest step, in the order met.
        SmallList<uint8_t, 15> met;
        int color = 0;                          ///< soap, target, wall
        Direction way = puzzle::NumDirections;  ///< one-way tile's arrow; brush's next sweep
        int other = -1;                         ///< teleport: the partner's index
    };

    /// A soap's own state across steps.
    struct SoapState {
        int actor = 0;
        Direction moving = puzzle::NumDirections;
        Direction prevDirection = puzzle::NumDirections;
        Direction prevActorDirection = puzzle::NumDirections;
        Position prevPosition;
        Position position;
        Position teleportOut;
        int nStep = 0;
        int order = 0;  ///< when the player last moved it; the later one wins a shared cell
        bool playerInteraction = false;
        bool pushByBrush = false;
        bool delegatePushByBrush = false;
        bool onewayDropsOut = false;
        bool toOneWay = false;
        bool teleported = false;
        bool jumpOutTeleport = false;
        bool falling = false;
        bool liquid = false;
        SmallList<uint8_t, 7> downWalls;
        /// Cells left and in which direction since the latest move command.
        std::vector<std::pair<Direction, Position>> steps;
    };

    struct BrushState {
        int actor = 0;
        int start = 0, end = 0;
        bool horizontal = true;
        Direction moving = puzzle::NumDirections;
        Direction prevDirection = puzzle::NumDirections;
    };
    struct RollState {
        int actor = 0;
        Direction moving = puzzle::NumDirections;
        bool falling = false;
    };
    struct Extra {
        int64_t goneAt = -1;  ///< dust: the clock at which a cleaned piece is gone; -1 while it is there
        int crack = 0;        ///< hole: 0 intact floor, 1 cracking in this step, 2 open
        int64_t jumpAt = -1;  ///< teleport exit: the clock at which the soap in transit comes out
        int transitSoap = -1;
        Direction transitDirection = puzzle::NumDirections;
    };

    explicit Sim(const puzzle::LevelDocument& level);

    /// Moves the soap standing on `cell` and runs steps until the board rests. False when there is
    /// no soap there.
    bool Move(const Position& cell, Direction d);
    bool Solved() const { return solved_; }
    bool Failed() const { return failed_; }
    int DustLeft() const;
    bool SecretFound() const { return secretFound_; }
    bool HasSecret() const { return hasSecret_; }
    int DustTotal() const { return dustTotal_; }
    /// Soaps' cells in document order.
    std::vector<Position> SoapCells() const;
    int SoapColor(int soap) const { return actors_[soaps_[soap].actor].color; }
    int SoapCount() const { return static_cast<int>(soaps_.size()); }
    /// Everything that a resting board's future depends on, packed.
    std::string Key() const;
    /// Steps run since construction (a measure of the work done).
    int64_t StepsRun() const { return stepsRun_; }

private:
    void Step();
    void Remove(int index);
    bool HasCollision(const Actor& a, const Actor& b) const;
    bool CheckCollision(bool flag, int ia, int ib);
    void Push(Actor& p, Actor& q);
    static void Stop(Actor& a);
    bool AnyAt(const Position& cell) const;
    bool OnOneWay(const Position& cell) const;
    bool Still() const;
    void ObjectFinished(int soapIndex);
    void SoapPreStep(SoapState& s);
    void SoapPostStep(SoapState& s);
    void SoapOnCollision(SoapState& s, int other);
    void RaiseWalls(SoapState& s);
    void LowerWalls(SoapState& s);
    void LowerWallsOn(SoapState& s, const Position& cell);
    bool IsCracked(int hole) const { return extra_[hole].crack == 2; }
    bool IsOutFree(int teleport) const;
    void PickupDust(int dust);
    bool IsFinished(const SoapState& s) const;
    int SoapOf(int actor) const;

    std::vector<Actor> actors_;
    std::vector<Extra> extra_;
    std::vector<SoapState> soaps_;
    std::vector<BrushState> brushes_;
    std::vector<RollState> rolls_;
    std::vector<int> kindIndex_;  ///< per actor: its index in soaps_, brushes_ or rolls_
    int moveCounter_ = 0;
    int dustTotal_ = 0;
    bool hasSecret_ = false;
    bool secretFound_ = false;
    bool solved_ = false;
    bool failed_ = false;
    bool inStep_ = false;
    int64_t stepsRun_ = 0;
    /// The collision manager's clock in whole steps. A step waits for the pieces' drawn moves, and
    /// a soap's slow move out of a one-way tile takes two; the teleport and the dust's cleaning run
    /// on game time meanwhile.
    int64_t clock_ = 0;
};

}  // namespace level_author
