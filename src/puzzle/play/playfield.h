#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "animation/fade/fade_script.h"
#include "animation/player/symbol_instance.h"
#include "animation/stage/layer_sorter.h"
#include "animation/text/text_instance.h"
#include "platform/scene/handle.h"
#include "puzzle/board/board.h"
#include "puzzle/level/level_document.h"
#include "puzzle/level/validation_data.h"
#include "puzzle/play/doors.h"
#include "puzzle/play/draw_order.h"
#include "puzzle/play/help_arrow.h"
#include "puzzle/play/hints.h"
#include "puzzle/play/level_end.h"
#include "puzzle/play/opening.h"
#include "puzzle/play/piece_builder.h"
#include "puzzle/play/piece_pool.h"
#include "puzzle/play/restart.h"
#include "puzzle/play/swipe_input.h"
#include "puzzle/simulation/collision_manager.h"

namespace animation {
class FadeScript;
namespace Fla {
class SymbolInstance;
}
}  // namespace animation

namespace puzzle {

class Brush;
class ColorWall;
class CollisionManager;
class HelpArrow;
class Teleport;

/// The board: owns the pieces of one level, builds them from pooled content templates, and plays
/// the level. It is a face over collaborators that each own their state: the pool, the piece
/// builders, the opening, swipe input, the level's end, restarts, hints and the draw order. The
/// scene holds two: the play board and the editor board (the one with an `editor`).
class Playfield final : public animation::LayerSorter, public Board {
    KEL_COMPONENT(Playfield)
public:
    template <class T>
    using Ref = platform::Handle<T>;

    // Scene references.
    Ref<platform::SceneObject> menuSure;
    Ref<HelpArrow> helpArrow;
    Ref<shell::ButtonScript> backButton;
    Ref<shell::ButtonScript> editorBackButton;
    Ref<TutorialPopup> tutorialPopup;
    Ref<platform::SceneObject> selection;
    Ref<animation::FadeScript> fade;
    Ref<CollisionManager> collisionManager;
    Ref<EditorGUI> editorGUI;
    Ref<IngameMenu> ingameMenu;
    Ref<animation::Fla::SymbolInstance> secretDisplay;
    Ref<animation::Fla::SymbolInstance> levelName;
    Ref<animation::Fla::TextInstance> editorLevelName;
    Ref<SwitchSoapSelector> switchSoapSelector;
    std::vector<Ref<animation::Fla::SymbolInstance>> colorLayers;
    Ref<platform::SceneObject> validSign;
    Ref<platform::SceneObject> uploadButton;
    Ref<Editor> editor;

    Ref<GameFinishScreen> gameFinishScreen;
    Ref<EditorFinishScreen> editorFinishScreen;
    /// Board layers emptied at every load.
    std::vector<Ref<platform::SceneObject>> layers;
    Ref<platform::SceneObject> camera;
    /// Shown when a solution is loaded; its frame is the number of soaps less one.
    Ref<animation::Fla::SymbolInstance> hint;
    PieceTemplates templates;

    // Scene values.
    float retrySpeed = 2.0f;
    float soapStartAnimTime = 0.1f;
    float targetStartAnimTime = 0.2f;
    float startAnimTimerStart = 0.2f;
    /// Pause before the brushes move; nothing sets it above 0.
    float moveDelay = 0.0f;

    Playfield();
    Playfield(const Playfield& other);

    // Pieces.
    PiecePool& Pool() { return pool_; }
    PieceBuilder& Builder() { return builder_; }
    std::span<Soap* const> Soaps() const override { return soaps; }
    std::span<Target* const> Targets() const override { return targets; }
    const std::vector<Brush*>& Brushes() const { return brushes; }
    const std::vector<ColorWall*>& Walls() const { return walls; }
    const std::vector<Star*>& Stars() const { return stars; }
    const std::vector<Teleport*>& Teleports() const { return teleports; }
    const std::vector<Dust*>& DustsLeft() const { return dusts; }
    const std::vector<Dust*>& DustsOnMap() const { return dustsOnMap; }
    int NDusts() const { return nDusts; }
    /// The objects of all actors on the cell, in actor order.
    std::vector<platform::SceneObject*> Select(const Position& cell) const;
    void Move(platform::SceneObject& piece, const Position& cell);
    /// Removes a piece with its partners (a brush's ghost, the other teleport end, a soap's targets).
    void Delete(platform::SceneObject& piece) override;
    /// None or exactly two teleport ends.
    bool IsValid() const;

    // Loading.
    void LoadCampaign(const std::string& fileName, const LevelDocument* doc, int chapter, int level);
    void LoadEditor(const std::string& fileName, const LevelDocument* doc, const std::string& levelID,
                    int bgColor);
    void LoadFromCloud(const std::string& fileName, const LevelDocument* doc, const std::string& levelID,
                       int backgroundColor);
    void LoadLevel(const std::string& fileName, const LevelDocument* doc, const std::string& levelID,
                   int backgroundColor);
    void SetBGColor(int color);
    int GetBGColor() const { return bgColor; }
    /// The pieces now on the board as a level document, with the better solution unless ignored.
    LevelDocument GetXML(bool ignoreValidation = false) const;
    bool IsChanged() const;
    /// The document that `IsChanged` compares the board with.
    void SetLastLoadedWithoutValidation(std::string documentText) {
        lastLoadedmapWitoutValidation = std::move(documentText);
    }
    const ValidationData* BetterValidation() const;
    const std::string& FileName() const { return fileName; }
    std::optional<ValidationData>& LoadedValidation() { return loadedValidationData; }
    const ValidationData& RecordingValidation() const { return recordingValidationData; }
    bool IsRecording() const { return validationInProgress; }
    bool IsEditorBoard() const { return static_cast<bool>(editor); }

    // Play.
    void Play(bool play) { opening_.Play(play); }
    void PlayStartAnim() { opening_.PlayStartAnim(); }
    void SetupStartAnim() { opening_.SetupStartAnim(); }
    bool IsTutorialPlaying() const { return opening_.IsTutorialPlaying(); }
    bool IsOpening() const { return opening_.Running(); }
    void FadeoutFinished();
    void Tap(const glm::vec3& point);
    void Touch(const glm::vec3& point);
    void Release(const glm::vec3& point);
    void MoveSoap(Soap& soap, Direction direction);
    bool CanMove() const;
    bool CanGoBack() const;
    void Retry(bool retryByPlayer) override { restart_.Retry(retryByPlayer); }
    float GetRetryDuration() const override { return 1.0f / retrySpeed; }
    void ObjectFinished(platform::SceneObject& piece, const Position& /*cell*/) override {
        levelEnd_.ObjectFinished(piece);
    }
    void PickupDust(Dust& dust, Soap* soap) override { levelEnd_.PickupDust(dust, soap); }
    void PickupStar(Star& star, std::string_view soundLayer) override {
        levelEnd_.PickupStar(star, soundLayer);
    }
    void TPaperFeltDown(TPaper& paper) override;
    CollisionManager& Collisions() override;
    void Impact(Haptic strength) override;
    bool IsSecretOnTheMap() const override;
    glm::vec3 GetSecretPosition() const override;
    /// The secret piece has finished its pick-up: the secret display shows, the tutorial hears.
    void SecretStored() override;

    // Controls.
    void ShowEditorUI();
    void ShowIngameUI(bool helpBought);
    void ActivateEditor();
    void SavaValidatedEditorMap();
    void ShowAdLoadingScreen();

    // Hints.
    void ShowHelp() { hints_.ShowHelp(); }
    void ShowNextHelp() { hints_.ShowNextHelp(); }
    void PauseHelp() { hints_.PauseHelp(); }
    void ResumeHelp() { hints_.ResumeHelp(); }
    bool IsHelpActive() const { return hints_.IsHelpActive(); }
    void BuyHelp() { hints_.BuyHelp(); }
    void TutorialShowHelpForSoap(int color, Direction direction) {
        hints_.TutorialShowHelpForSoap(color, direction);
    }

    // Console.
    void PlayBump();
    void NextSoap();
    void PrevSoap();

    /// Numbers the board's layers for drawing; returns the next free number.
    int Sort(int idx) override { return drawOrder_.Sort(idx); }

    // The collaborators, for the screens and tests that read their state.
    const Opening& GetOpening() const { return opening_; }
    const LevelEnd& GetLevelEnd() const { return levelEnd_; }
    const Restart& GetRestart() const { return restart_; }
    Hints& GetHints() { return hints_; }
    const Hints& GetHints() const { return hints_; }
    const SwipeInput& GetSwipeInput() const { return swipe_; }
    bool AllSoapFinished() const { return allSoapFinished; }

    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    friend class PieceBuilder;
    friend class Opening;
    friend class SwipeInput;
    friend class LevelEnd;
    friend class Restart;
    friend class Hints;
    friend class DrawOrder;

    void Bind();
    void ReturnAllToPool();
    void UpdateValidityDisplay();
    void UpdateSelectionMarker();

    PiecePool pool_;
    PieceBuilder builder_;
    Opening opening_;
    SwipeInput swipe_;
    LevelEnd levelEnd_;
    Restart restart_;
    Hints hints_;
    DrawOrder drawOrder_;

    bool allSoapFinished = true;
    std::optional<ValidationData> loadedValidationData;
    ValidationData recordingValidationData;
    bool validationInProgress = false;
    std::vector<Dust*> dusts;
    std::vector<Dust*> dustsOnMap;
    int nDusts = 0;
    std::vector<Soap*> soaps;
    std::vector<Target*> targets;
    std::vector<Star*> stars;
    std::vector<ColorWall*> walls;
    std::vector<Teleport*> teleports;
    std::vector<Brush*> brushes;
    int bgColor = 0;
    double secretAnimTime = 0.0;
    bool secretInitialized = false;
    std::string fileName;
    std::optional<LevelDocument> lastLoadedmap;
    std::string lastLoadedmapWitoutValidation = "<tiles />";
    float selectionDelay = 0.0f;
};

}  // namespace puzzle
