#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/device/services.h"
#include "platform/scene/scene.h"
#include "puzzle/board/board.h"
#include "puzzle/level/level_document.h"

namespace puzzle {

class Brush;
class ColorWall;
class Teleport;

/// A board without art on a scene of its own: built from a level document, moved by board
/// directions, stepped at a fixed rate until it rests, and read back. Tests, the replay tool and
/// the level solver stand on it.
class HeadlessBoard final : public Board {
public:
    struct Options {
        /// The console edition's turned board.
        bool console = false;
        /// Seconds a frame; one fixed step a frame.
        float fixedStep = 1.0f / 60.0f;
        /// Writes the step trace to the debug log.
        bool trace = false;
        /// Services of the scene (a log for the trace); none when absent.
        platform::Services* services = nullptr;
        uint32_t seed = 1;
    };

    /// What a board shows: lists in document order.
    struct Piece {
        int color = 0;
        Position cell;
        bool operator==(const Piece&) const = default;
    };
    struct Result {
        std::vector<Piece> soaps;
        /// Rolls still on the board (not fallen, not pushed off).
        std::vector<Position> rolls;
        std::vector<Position> brushes;
        /// Rolls that fell through a hole.
        int rollsFallen = 0;
        /// Dust still to clean.
        int dust = 0;
        bool secret = false;
        bool solved = false;
        bool failed = false;
    };

    explicit HeadlessBoard(const LevelDocument& level);
    HeadlessBoard(const LevelDocument& level, const Options& options);
    HeadlessBoard(const HeadlessBoard&) = delete;
    HeadlessBoard& operator=(const HeadlessBoard&) = delete;
    ~HeadlessBoard() override;

    /// The soap on a cell, or none.
    Soap* SoapAt(const Position& cell) const;
    /// Moves the soap on `cell` in a board direction, as a swipe would; false when there is no
    /// soap there or the board does not take moves now.
    bool Move(const Position& cell, Direction boardDirection);
    /// The swipe: a soap and a screen direction, recorded and checked against the solution.
    bool MoveSoap(Soap& soap, Direction screenDirection);
    /// No soap or brush moves.
    bool CanMove() const;
    /// Nothing moves, falls, teleports or is being cleaned up.
    bool Still() const;
    /// Runs frames until the board has been still for a whole step, or is solved or failed, or
    /// `maxFrames` have run. Answers the frames run.
    int RunUntilRest(int maxFrames = 60 * 60);
    void RunFrames(int frames);

    Result State() const;
    bool Solved() const { return solved_; }
    bool Failed() const { return failed_; }
    const ValidationData& Recording() const { return recording_; }
    std::optional<ValidationData>& LoadedSolution() { return loaded_; }
    platform::Scene& GetScene() { return *scene_; }
    platform::SceneObject& Root() { return *root_; }

    // Board.
    CollisionManager& Collisions() override { return *collisions_; }
    std::span<Soap* const> Soaps() const override { return soaps_; }
    std::span<Target* const> Targets() const override { return targets_; }
    void ObjectFinished(platform::SceneObject& piece, const Position& cell) override;
    void PickupDust(Dust& dust, Soap* soap) override;
    void PickupStar(Star& star, std::string_view soundLayer) override;
    void Retry(bool retryByPlayer) override;
    float GetRetryDuration() const override { return 1.0f / kRetrySpeed; }
    void TPaperFeltDown(TPaper& paper) override;
    void Delete(platform::SceneObject& piece) override;

private:
    static constexpr float kRetrySpeed = 2.0f;

    void Build(const LevelDocument& level);
    platform::SceneObject& NewPiece(std::string_view name);
    template <class T>
    T& AddObstacle(std::string_view name, const Position& cell);
    void AddSoap(const Position& cell, int color);
    void AddTeleport(const Position& master, const std::optional<Position>& partner);
    void AddBrush(const LevelTile& tile);

    platform::Services noServices_;
    Options options_;
    std::unique_ptr<platform::Scene> scene_;
    platform::SceneObject* root_ = nullptr;
    CollisionManager* collisions_ = nullptr;
    std::vector<Soap*> soaps_;
    std::vector<Target*> targets_;
    std::vector<Brush*> brushes_;
    std::vector<TPaper*> rolls_;
    std::vector<Dust*> dusts_;    // not yet picked up
    std::vector<Dust*> allDust_;  // as loaded
    std::vector<Teleport*> teleports_;
    int nDusts_ = 0;
    int rollsFallen_ = 0;
    std::optional<ValidationData> loaded_;
    ValidationData recording_;
    bool solved_ = false;
    bool failed_ = false;
    bool dustCleared_ = false;
    bool secretFound_ = false;
};

}  // namespace puzzle
