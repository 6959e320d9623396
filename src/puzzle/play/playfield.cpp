/*
 * Runs one puzzle board, from loading a level through play to saving it back as a document. The
 * three load methods end in LoadLevel, which empties the board, builds the document's tiles
 * through builder_ and stores the resulting text as the reference for later changes. Pieces are
 * tracked twice, as actors in the collision manager, which cell lookups and saving read, and in
 * lists by type, so adding or removing a piece has to keep both in step. Touches go to the editor
 * if one is linked and to swipe_ otherwise, while MoveSoap decides whether a soap may start.
 * Update then advances the level end, the restart and the timers, and LateUpdate sorts the drawing
 * order.
 */
#include "puzzle/play/playfield.h"

#include <algorithm>

#include "animation/fade/fade_script.h"
#include "animation/player/symbol_instance.h"
#include "animation/text/text_instance.h"
#include "animation/tree/layer.h"
#include "platform/device/device.h"
#include "platform/device/input.h"
#include "platform/device/services.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "puzzle/faces/soap_presenter.h"
#include "puzzle/pieces/brush.h"
#include "puzzle/pieces/color_wall.h"
#include "puzzle/pieces/dust.h"
#include "puzzle/pieces/hole.h"
#include "puzzle/pieces/one_way.h"
#include "puzzle/pieces/soap.h"
#include "puzzle/pieces/star.h"
#include "puzzle/pieces/target.h"
#include "puzzle/pieces/teleport.h"
#include "puzzle/pieces/tpaper.h"
#include "puzzle/play/help_arrow.h"
#include "puzzle/play/level_tutorial.h"
#include "puzzle/play/shell_links.h"
#include "puzzle/simulation/collision_manager.h"
#include "shell/services/taptic.h"

namespace puzzle {

namespace {
constexpr float kSecretReplay = 30.0f;  // seconds between replays of the secret display
/// The secret display is authored for a camera of this half-height.
constexpr float kAuthoredHalfHeight = 56.8f;

// Takes the pointer out of the list and leaves the object itself alone. An item that is not listed
// changes nothing, so Delete can call it without looking first.
template <class T>
void Erase(std::vector<T*>& list, const T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// Skips handles that are not linked, so callers can switch optional parts without testing them.
void SetActive(const platform::Handle<platform::SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}
}  // namespace

Playfield::Playfield()
    : pool_(),
      builder_(*this),
      opening_(*this),
      swipe_(*this),
      levelEnd_(*this),
      restart_(*this),
      hints_(*this),
      drawOrder_(*this) {}

// The helpers are built anew on this board, because copied ones would go on working for the source
// board. pool_ is not taken from the source either. A field added to the class must be named in
// this list if a copy is to keep its value.
Playfield::Playfield(const Playfield& other)
    : animation::LayerSorter(other),
      Board(other),
      menuSure(other.menuSure),
      helpArrow(other.helpArrow),
      backButton(other.backButton),
      editorBackButton(other.editorBackButton),
      tutorialPopup(other.tutorialPopup),
      selection(other.selection),
      fade(other.fade),
      collisionManager(other.collisionManager),
      editorGUI(other.editorGUI),
      ingameMenu(other.ingameMenu),
      secretDisplay(other.secretDisplay),
      levelName(other.levelName),
      editorLevelName(other.editorLevelName),
      switchSoapSelector(other.switchSoapSelector),
      colorLayers(other.colorLayers),
      validSign(other.validSign),
      uploadButton(other.uploadButton),
      editor(other.editor),

      gameFinishScreen(other.gameFinishScreen),
      editorFinishScreen(other.editorFinishScreen),
      layers(other.layers),
      camera(other.camera),
      hint(other.hint),
      templates(other.templates),
      retrySpeed(other.retrySpeed),
      soapStartAnimTime(other.soapStartAnimTime),
      targetStartAnimTime(other.targetStartAnimTime),
      startAnimTimerStart(other.startAnimTimerStart),
      moveDelay(other.moveDelay),
      builder_(*this),
      opening_(*this),
      swipe_(*this),
      levelEnd_(*this),
      restart_(*this),
      hints_(*this),
      drawOrder_(*this) {}

// The manager must be linked here: this method dereferences the handle directly, where others in
// the class test it first.
CollisionManager& Playfield::Collisions() {
    return *collisionManager;
}

// The strength crosses over by its number alone, so Haptic and ImpactFeedback must list their
// values in the same order.
void Playfield::Impact(Haptic strength) {
    shell::Taptic::Impact(static_cast<shell::Taptic::ImpactFeedback>(static_cast<int>(strength)));
}

void Playfield::Start() {
    for (const auto* t : {&templates.star, &templates.spaceship}) {
        SetActive(*t, false);
    }
}

// --- Pieces -------------------------------------------------------------------------------------

std::vector<platform::SceneObject*> Playfield::Select(const Position& cell) const {
    // Matches actors by exact cell, so several pieces on one cell are all returned, in actor
    // order. The result is a separate list, which lets callers remove pieces from the board while
    // they walk it. An actor whose object is gone is left out.
    std::vector<platform::SceneObject*> found;
    if (!collisionManager) {
        return found;
    }
    for (const auto& a : collisionManager->Actors()) {
        if (a->position == cell) {
            if (platform::SceneObject* o = a->pieceObject.Get()) {
                found.push_back(o);
            }
        }
    }
    return found;
}

// Changes only the actor's cells, not the scene object's own position. Current and next cell are
// set together so that the actor is not left with a different cell to go to.
void Playfield::Move(platform::SceneObject& piece, const Position& cell) {
    if (!collisionManager) {
        return;
    }
    for (const auto& a : collisionManager->Actors()) {
        if (a->pieceObject.Get() == &piece) {
            a->position = cell;
            a->nextPosition = cell;
            a->orderPosition = cell.LimitedPosition();
        }
    }
}

namespace {
// The pointer is borrowed from the piece's component and is null if the piece is neither a soap
// nor an obstacle, or has no actor yet.
CollisionManager::Actor* ActorOf(platform::SceneObject& piece) {
    if (auto* soap = piece.Get<Soap>()) {
        return soap->actor.get();
    }
    if (auto* obstacle = piece.Get<Obstacle>()) {
        return obstacle->actor.get();
    }
    return nullptr;
}
}  // namespace

// Removes a piece together with what cannot stand without it: a brush takes its ghost, a teleport
// its other end, a soap the targets of its colour, and a target its soap. The lists and links are
// cleared first, then the actor goes, and the object is handed to the pool last.
void Playfield::Delete(platform::SceneObject& piece) {
    // The running tutorial hears of a dust piece whose cleaning has ended, before it goes.
    if (Dust* dust = piece.Get<Dust>(); dust != nullptr && dust->cleanTimer >= 0.0f) {
        if (LevelTutorial* tutorial = LevelTutorial::Active()) {
            tutorial->DustPickedUp();
        }
    }
    if (Brush* brush = piece.Get<Brush>()) {
        // The ghost has an actor, a list entry and an object of its own, so all three are released
        // here. The link is cleared before the object is pooled, so the brush does not keep
        // pointing at it.
        if (Brush* ghost = brush->ghost.Get()) {
            if (ghost->actor && collisionManager) {
                collisionManager->DestroyActor(*ghost->actor);
            }
            Erase(brushes, ghost);
            brush->ghost = nullptr;
            pool_.DestroyObject(&ghost->Object());
        }
        Erase(brushes, brush);
    }
    if (Teleport* teleport = piece.Get<Teleport>()) {
        // Both ends drop their link to each other before the partner is pooled, so neither keeps a
        // pointer to a piece that has left the board.
        if (Teleport* other = teleport->other.Get()) {
            Erase(teleports, other);
            if (other->actor && collisionManager) {
                collisionManager->DestroyActor(*other->actor);
            }
            other->other = nullptr;
            teleport->other = nullptr;
            pool_.DestroyObject(&other->Object());
        }
        Erase(teleports, teleport);
    }
    if (Star* star = piece.Get<Star>()) {
        Erase(stars, star);
    }
    if (ColorWall* wall = piece.Get<ColorWall>()) {
        Erase(walls, wall);
    }
    if (Dust* dust = piece.Get<Dust>()) {
        Erase(dusts, dust);
    }
    Soap* soap = piece.Get<Soap>();
    Target* target = piece.Get<Target>();
    if (target != nullptr) {
        Erase(targets, target);
    }
    // The soap leaves the list before its targets are deleted, and this ends the recursion: each
    // target's own Delete looks for a soap of its colour and no longer finds this one. A soap that
    // is not listed skips the search for targets.
    if (soap != nullptr && std::find(soaps.begin(), soaps.end(), soap) != soaps.end()) {
        Erase(soaps, soap);
        for (int y = 0; y < kRows; ++y) {
            for (int x = 0; x < kColumns; ++x) {
                for (platform::SceneObject* o : Select(Position(x, y))) {
                    if (Target* t = o->Get<Target>(); t != nullptr && t->GetColor() == soap->GetColor()) {
                        Delete(*o);
                        break;
                    }
                }
            }
        }
    } else if (target != nullptr) {
        const int color = target->GetColor();
        // Works on a copy, because the nested Delete erases from soaps.
        for (Soap* s : std::vector<Soap*>(soaps)) {
            if (s->GetColor() == color) {
                Delete(s->Object());  // which deletes that colour's targets
                break;
            }
        }
    }
    // The actor may be gone by now. Deleting a target deletes its soap, which in turn deletes the
    // targets of that colour, this one included. So the actor is destroyed only while the manager
    // still lists it.
    if (Actor* actor = ActorOf(piece); actor != nullptr && collisionManager) {
        const auto& all = collisionManager->Actors();
        if (std::any_of(all.begin(), all.end(), [&](const auto& a) { return a.get() == actor; })) {
            collisionManager->DestroyActor(*actor);
        }
    }
    pool_.DestroyObject(&piece);
}

// Teleports work in pairs, so the grid must hold no end or exactly two. One end alone fails, and
// so do three or four. Ends outside the grid are not counted.
bool Playfield::IsValid() const {
    int ends = 0;
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            for (platform::SceneObject* o : Select(Position(x, y))) {
                ends += o->Get<Teleport>() != nullptr ? 1 : 0;
            }
        }
    }
    return ends == 0 || ends == 2;
}

void Playfield::TPaperFeltDown(TPaper& paper) {
    Delete(paper.Object());
}

// The star has to be on the board and not yet found; a level without a star gives false.
bool Playfield::IsSecretOnTheMap() const {
    return !levelEnd_.SecretFound() && !stars.empty();
}

// Gives the star's position relative to its parent. Without a star or a collision manager it is
// the zero vector, so a caller that needs to tell the difference should ask IsSecretOnTheMap
// first.
glm::vec3 Playfield::GetSecretPosition() const {
    glm::vec3 at{0};
    if (collisionManager) {
        for (const auto& a : collisionManager->Actors()) {
            if (const Star* star = a->Piece<Star>()) {
                at = star->Object().LocalPosition();
            }
        }
    }
    return at;
}

void Playfield::SecretStored() {
    if (secretDisplay) {
        secretDisplay->SetShown(true);
        secretDisplay->Play(0, -1, false);
        secretDisplay->update = true;
        // Starts the count for the replays: Update plays the display again once more than 30
        // seconds have passed since this time.
        secretAnimTime = platform::Time().time;
    }
    if (LevelTutorial* tutorial = LevelTutorial::Active()) {
        tutorial->StarStored();
    }
}

// --- Loading ------------------------------------------------------------------------------------

void Playfield::LoadCampaign(const std::string& name, const LevelDocument* doc, int chapter, int level) {
    validationInProgress = false;
    LoadLevel(name, doc, "", 0);
    // The background comes after the load here, so the walls were built with the previous bgColor.
    // SetBGColor paints them again for this chapter.
    SetBGColor(chapter);
    if (shell::PlayerProfile* profile = shell_links::Profile()) {
        profile->LevelRetried(chapter, level);
    }
}

void Playfield::LoadEditor(const std::string& name, const LevelDocument* doc, const std::string& levelID,
                           int color) {
    shell::OwnLevels* own = shell_links::Game() != nullptr ? shell_links::Game()->GetEditorSave() : nullptr;
    // An own level is known by its file name; callers that have no server id pass none.
    if (editorLevelName && own != nullptr) {
        editorLevelName->SetText(own->GetLevelName(levelID.empty() ? name : levelID));
    }
    // From here on MoveSoap records the player's steps, so that solving the level yields a
    // solution to store with it. The other two load methods switch recording off.
    validationInProgress = true;
    SetBGColor(color);
    LoadLevel(name, doc, levelID, color);
}

void Playfield::LoadFromCloud(const std::string& name, const LevelDocument* doc, const std::string& levelID,
                              int color) {
    validationInProgress = false;
    // Set before loading, because LoadLevel passes bgColor to each wall it builds.
    SetBGColor(color);
    LoadLevel(name, doc, levelID, color);
}

// Works in passes: the listed pieces, then whatever else stands on the grid, such as dust and
// holes, then the actors outside it. The later passes find pieces through the actors, so the
// collision manager is reset last. A piece can be reached by more than one pass, so the pool has
// to accept it again.
void Playfield::ReturnAllToPool() {
    auto park = [&](auto& list) {
        for (auto* piece : list) {
            pool_.DestroyObject(&piece->Object());
        }
    };
    park(soaps);
    park(brushes);
    park(stars);
    park(walls);
    park(targets);
    // Drops both the loaded and the recorded solution. LoadLevel must therefore read the new
    // document's solution after this method has run, not before.
    loadedValidationData.reset();
    recordingValidationData = ValidationData();
    brushes.clear();
    soaps.clear();
    stars.clear();
    targets.clear();
    walls.clear();
    teleports.clear();
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            for (platform::SceneObject* o : Select(Position(x, y))) {
                pool_.DestroyObject(o);
            }
        }
    }
    // Pieces pushed off the board stand outside the grid.
    if (collisionManager) {
        for (const auto& a : collisionManager->Actors()) {
            pool_.DestroyObject(a->pieceObject.Get());
        }
        collisionManager->Reset();
    }
}

// Loads in a fixed order: the interface and the old pieces are cleared, the tiles are built, the
// pieces are initialised, and the finished board is written out as reference text. A null document
// leaves an empty board without a solution.
void Playfield::LoadLevel(const std::string& name, const LevelDocument* doc, const std::string& levelID,
                          int /*backgroundColor*/) {
    if (LevelTutorial* tutorial = LevelTutorial::Active()) {
        tutorial->Finish();
    }
    allSoapFinished = false;
    if (levelName) {
        levelName->SetShown(false);
    }
    if (tutorialPopup) {
        tutorialPopup->Hide();
    }
    restart_.ResetCount();
    SetActive(menuSure, false);
    levelEnd_.Reset();
    hints_.helpNeeded = false;
    dusts.clear();
    SetActive(selection, false);
    SetActive(validSign, false);
    SetActive(uploadButton, false);
    if (gameFinishScreen) {
        gameFinishScreen->Hide();
        // LoadCampaign passes an empty levelID, and that is what makes the finish screen take the
        // name as a campaign level.
        if (levelID.empty()) {
            gameFinishScreen->SetCampaignLevel(name);
        }
    }
    if (editorFinishScreen) {
        editorFinishScreen->Hide();
        editorFinishScreen->SetLevel(name, levelID);
    }
    ReturnAllToPool();
    // Switches off what is left under the layers. This has to come before the tiles are built, or
    // the new pieces placed there would be hidden as well.
    for (const auto& layerObject : layers) {
        if (!layerObject) {
            continue;
        }
        if (auto* layer = layerObject->Get<animation::Layer>()) {
            layer->guide = false;
        }
        for (platform::SceneObject* child : layerObject->Children()) {
            child->SetActive(false);
        }
    }
    fileName = name;
    // Keeps a copy, so the board does not depend on how long the caller's document lives.
    lastLoadedmap = doc != nullptr ? std::optional<LevelDocument>(*doc) : std::nullopt;
    if (ingameMenu) {
        ingameMenu->ShowHelpButton(false, false);
    }
    if (helpArrow) {
        helpArrow->Hide();
    }

    if (doc != nullptr) {
        // Only a solution that passes IsValid is taken over. Its step counter goes back to zero,
        // so that checking and hints begin at the first move whatever the document held.
        if (doc->solution && doc->solution->IsValid()) {
            loadedValidationData = *doc->solution;
            loadedValidationData->currentStep = 0;
            SetActive(validSign, true);
            SetActive(uploadButton, true);
        }
        for (const LevelTile& t : doc->tiles) {
            const Position cell = t.Cell();
            switch (t.type) {
                case TileType::Soap:
                    builder_.AddSoap(cell, t.color);
                    break;
                case TileType::ColorWall:
                    builder_.AddWall(cell, t.color, bgColor);
                    break;
                case TileType::Target:
                    builder_.AddTarget(cell, t.color);
                    break;
                case TileType::Dust:
                    builder_.AddDust(cell);
                    break;
                case TileType::Hole:
                    // GetXML saves a hole as closed while it is not cracked, and this puts that
                    // state back on loading. The builder may return null, hence the test.
                    if (platform::SceneObject* hole = builder_.AddHole(cell); hole != nullptr && t.closed) {
                        hole->Get<Hole>()->FixEditor();
                    }
                    break;
                case TileType::Teleport:
                    // One tile describes both ends, its own cell and the other one. GetXML
                    // accordingly writes the teleport type for the master end alone.
                    builder_.AddTeleport(cell, Position(t.otherX, t.otherY));
                    break;
                case TileType::TPaper:
                    builder_.AddTPaper(cell);
                    break;
                case TileType::Brush: {
                    const Direction heading = t.Heading();
                    // The range is passed smaller number first. GetXML saves the brush's own cell
                    // as start and its ghost's as end, so a brush at x 5 with its ghost at x 2 is
                    // stored as 5 and 2 and reaches the builder as 2 and 5.
                    builder_.AddBrush(cell, heading, std::min(t.start, t.end), std::max(t.start, t.end));
                    break;
                }
                case TileType::Star:
                    builder_.AddStar(cell);
                    break;
                case TileType::OneWay:
                    builder_.AddOneWay(cell, t.direction);
                    break;
                case TileType::Untyped:
                    break;
            }
        }
    }

    // A second pass, made when all tiles are built, so Init runs with the whole level in place. It
    // goes row by row rather than in tile order, and dustsOnMap gets its order from that.
    dustsOnMap.clear();
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            for (platform::SceneObject* o : Select(Position(x, y))) {
                if (o->Get<Soap>() != nullptr) {
                    if (auto* face = o->Get<SoapPresenter>()) {
                        face->Init();
                    }
                } else if (auto* obstacle = o->Get<Obstacle>()) {
                    obstacle->Init();
                }
                if (auto* dust = o->Get<Dust>()) {
                    dustsOnMap.push_back(dust);
                }
            }
        }
    }
    // The reference is written by GetXML from the built board, not taken from the incoming
    // document, so IsChanged compares two texts from the same writer. The solution is left out,
    // because recording one is no change to the map.
    lastLoadedmapWitoutValidation = GetXML(true).ToText();
    // Holds the number of dust pieces at the start; Delete shrinks dusts but leaves this count as
    // it is.
    nDusts = static_cast<int>(dusts.size());
    recordingValidationData = ValidationData();

    if (hint) {
        // Frames count from zero, so a level with three soaps shows frame 2.
        hint->SetFirstFrame(static_cast<float>(soaps.size()) - 1.0f);
        hint->SetShown(loadedValidationData && loadedValidationData->HasStep());
    }
    if (secretDisplay) {
        secretDisplay->SetShown(false);
        // The shift is added to the current position, so it may happen only once; a second time
        // would move the display further. With a camera half-height of 60 it goes up by 60 - 56.8
        // = 3.2 units.
        if (!secretInitialized && camera) {
            if (auto* cam = camera->Get<platform::Camera>()) {
                glm::vec3 p = secretDisplay->Object().Position();
                p.y += cam->orthographicSize - kAuthoredHalfHeight;
                secretDisplay->Object().SetPosition(p);
            }
        }
        secretInitialized = true;
    }
    swipe_.Clear();
    if (switchSoapSelector) {
        // Must follow the building of the tiles, since the selector is given the new level's
        // soaps.
        switchSoapSelector->Init(soaps);
    }
}

// The number serves directly as the frame of each colour layer. Walls keep their own colour but
// are set again, because their look also depends on the background.
void Playfield::SetBGColor(int color) {
    bgColor = color;
    for (auto& layer : colorLayers) {
        if (layer) {
            layer->SetFirstFrame(static_cast<float>(color));
        }
    }
    for (ColorWall* wall : walls) {
        wall->SetColor(wall->GetColor(), bgColor);
    }
}

// Writes one tile for each actor, in actor order and with its present cell, so the text reflects
// moves made since loading. A solution is added only if the better one is finished and the caller
// has not asked to leave it out.
LevelDocument Playfield::GetXML(bool ignoreValidation) const {
    LevelDocument doc;
    if (!ignoreValidation) {
        if (const ValidationData* best = BetterValidation(); best != nullptr && best->finished) {
            doc.solution = *best;
            doc.solutionFirst = true;
        }
    }
    if (!collisionManager) {
        return doc;
    }
    for (const auto& a : collisionManager->Actors()) {
        LevelTile t;
        t.x = a->position.x;
        t.y = a->position.y;
        if (const Soap* s = a->Piece<Soap>()) {
            t.type = TileType::Soap;
            t.color = s->GetColor();
        } else if (const Target* target = a->Piece<Target>()) {
            t.type = TileType::Target;
            t.color = target->GetColor();
        } else if (const ColorWall* wall = a->Piece<ColorWall>()) {
            t.type = TileType::ColorWall;
            t.color = wall->GetColor();
        } else if (const Brush* b = a->Piece<Brush>()) {
            // A ghost gets no brush data, because its brush already stores the ghost's cell as the
            // end of the range. Its tile is still added, with the type LevelTile starts with.
            if (!b->isGhost) {
                t.type = TileType::Brush;
                t.direction = b->direction;
                const bool vertical = !b->IsHorizontal();
                const Brush* g = b->ghost.Get();
                // Without a linked ghost the brush's stored ghostPos supplies the far end.
                const Position far = g != nullptr ? g->position : b->ghostPos;
                t.end = vertical ? far.y : far.x;
                t.start = vertical ? a->position.y : a->position.x;
            }
        } else if (a->Piece<Star>() != nullptr) {
            t.type = TileType::Star;
        } else if (a->Piece<Dust>() != nullptr) {
            t.type = TileType::Dust;
        } else if (const OneWay* oneWay = a->Piece<OneWay>()) {
            t.type = TileType::OneWay;
            t.direction = oneWay->GetDirection();
        } else if (a->Piece<TPaper>() != nullptr) {
            t.type = TileType::TPaper;
        } else if (const Teleport* tp = a->Piece<Teleport>()) {
            if (tp->master) {
                t.type = TileType::Teleport;
                if (const Teleport* other = tp->other.Get()) {
                    t.otherX = other->position.x;
                    t.otherY = other->position.y;
                }
            }
        } else if (const Hole* hole = a->Piece<Hole>()) {
            t.type = TileType::Hole;
            t.closed = !hole->IsCracked();
        }
        doc.tiles.push_back(t);
    }
    return doc;
}

// Builds the whole document text on each call. Positions are read from the actors, so a piece
// moved in play counts as a change just like an edit.
bool Playfield::IsChanged() const {
    return GetXML(true).ToText() != lastLoadedmapWitoutValidation;
}

// Passes null for the loaded solution when there is none. The result can point into this board's
// own data, so it should be used or copied before the next load replaces that data.
const ValidationData* Playfield::BetterValidation() const {
    return puzzle::BetterValidation(loadedValidationData ? &*loadedValidationData : nullptr,
                                    &recordingValidationData, SecretEnabled());
}

// --- Play ---------------------------------------------------------------------------------------

void Playfield::FadeoutFinished() {
    const shell::LoadedLevelData* loaded = shell_links::Loaded();
    if (loaded == nullptr) {
        return;
    }
    shell::AdHooks* ads = shell_links::Ads();
    if ((loaded->mapType == shell_links::MapType::Campaign ||
         loaded->mapType == shell_links::MapType::Cloud) &&
        ads != nullptr) {
        // The callback can run after the board is gone, so it holds a handle and tests it instead
        // of capturing this.
        platform::Handle<Playfield> self(this);
        const bool advert = ads->LevelStarted([self](bool /*rewarded*/) {
            Playfield* board = self.Get();
            if (board == nullptr) {
                return;
            }
            shell_links::ShowTopBanner();
            if (board->gameFinishScreen) {
                board->gameFinishScreen->HideAdLoading();
            }
            if (board->ingameMenu && board->ingameMenu->Object().ActiveInHierarchy()) {
                board->ingameMenu->UpdateDots();
            }
        });
        // When an advert starts, the loading prompt stays up until the callback hides it, and the
        // dots are updated there. Without an advert no callback is waited for and the dots are
        // updated at once.
        if (advert) {
            ads->HideBanner();
            if (gameFinishScreen) {
                gameFinishScreen->ShowAdLoading();
            }
        } else if (ingameMenu && ingameMenu->Object().ActiveInHierarchy()) {
            ingameMenu->UpdateDots();
        }
    }
    if (loaded->mapType != shell_links::MapType::Campaign) {
        return;
    }
    TutorialPopup* popup = tutorialPopup.Get();
    const int c = loaded->selectedChapter;
    const int l = loaded->selectedLevel;
    // Chapter and level count from zero, so 0 and 1 mean the second level of the first chapter.
    // This tutorial is a component on the board and not a popup, so it is handled before the test
    // for a missing popup.
    if (c == 0 && l == 1) {
        auto& tutorial = Object().Add<Chapter1Level2>();
        tutorial.playfield = this;
        return;
    }
    if (popup == nullptr) {
        return;
    }
    if (c == 0 && l == 0) {
        popup->ShowChapter1Level1();
    } else if (c == 0 && l == 3) {
        popup->ShowChapter1Level4();
    } else if (c == 0 && l == 4) {
        popup->ShowChapter1Level5();
    } else if (c == 1 && l == 0) {
        popup->ShowChapter2Level1();
    } else if (c == 1 && l == 1) {
        popup->ShowChapter2Level2();
    } else if (c == 2 && l == 0) {
        popup->ShowChapter3();
    } else if (c == 3 && l == 0) {
        popup->ShowChapter4();
    } else if (c == 4 && l == 0) {
        popup->ShowChapter5();
    }
}

// A linked editor takes the input entirely, and swipe_ sees none of it. Touch and Release choose
// in the same way, so one gesture stays with one receiver as long as the editor link does not
// change.
void Playfield::Tap(const glm::vec3& point) {
    if (Editor* e = editor.Get()) {
        e->Tap(point);
    } else {
        swipe_.Tap(point);
    }
}

void Playfield::Touch(const glm::vec3& point) {
    if (Editor* e = editor.Get()) {
        e->Touch(point);
    } else {
        swipe_.Touch(point);
    }
}

void Playfield::Release(const glm::vec3& point) {
    if (Editor* e = editor.Get()) {
        e->Release(point);
    } else {
        swipe_.Release(point);
    }
}

// A move has to pass the tutorial first, and then the board must be at rest with no level end
// running. A refused move is neither recorded nor checked against the solution, and it leaves the
// hint arrow showing.
void Playfield::MoveSoap(Soap& soap, Direction direction) {
    if (LevelTutorial* tutorial = LevelTutorial::Active();
        tutorial != nullptr && !tutorial->SoapMoved(direction)) {
        return;
    }
    if (!CanMove() || levelEnd_.Running()) {
        return;
    }
    if (helpArrow) {
        helpArrow->Hide();
    }
    // The record turns the move as the player made it into board directions, both when it
    // records and when it checks, so that a solution recorded on the console replays.
    if (validationInProgress) {
        recordingValidationData.AddStep(soap, direction);
    }
    // Leaving the loaded solution does not stop the move; the hints are told and the soap still
    // goes. Recording and checking both come before Move, so they see the soap where the player
    // swiped it.
    if (loadedValidationData && !loadedValidationData->ValidateStep(soap, direction)) {
        hints_.MoveLeftSolution();
    }
    soap.Move(direction);
}

// Comparing the delay with exactly zero works because Update clamps it there instead of letting it
// run below.
bool Playfield::CanMove() const {
    return std::none_of(soaps.begin(), soaps.end(), [](const Soap* s) { return s->IsMoving(); }) &&
           std::none_of(brushes.begin(), brushes.end(), [](const Brush* b) { return b->IsMoving(); }) &&
           moveDelay == 0.0f;
}

// An active fade, a restart or a level end blocks going back. A board without a fade is not held
// up by that part.
bool Playfield::CanGoBack() const {
    return !(fade && fade->Object().ActiveSelf()) && !restart_.Running() && !levelEnd_.Running();
}

// --- Controls -----------------------------------------------------------------------------------

void Playfield::ShowEditorUI() {
    if (ingameMenu) {
        ingameMenu->Object().SetActive(false);
    }
    if (editorGUI) {
        editorGUI->Object().SetActive(true);
        editorGUI->Show(loadedValidationData && loadedValidationData->HasStep());
    }
    if (shell::Game* game = shell_links::Game()) {
        game->SetBackButton(editorBackButton.Get());
    }
}

// The purchase is stored in hints_ even when no menu is linked. The editor's interface is closed
// before the menu opens, and the back button is switched to match, as ShowEditorUI does the other
// way round.
void Playfield::ShowIngameUI(bool bought) {
    hints_.helpBought = bought;
    if (editorGUI) {
        editorGUI->Hide();
        editorGUI->Object().SetActive(false);
    }
    if (ingameMenu) {
        ingameMenu->Object().SetActive(true);
        ingameMenu->Show(loadedValidationData && loadedValidationData->HasStep(), bought);
    }
    if (shell::Game* game = shell_links::Game()) {
        game->SetBackButton(backButton.Get());
    }
}

void Playfield::ActivateEditor() {
    if (editor) {
        editor->Activate();
    }
    // Both signs follow the solution held now, so they stay off if UpdateValidityDisplay has
    // dropped it after a change.
    const bool valid = loadedValidationData && loadedValidationData->HasStep();
    SetActive(validSign, valid);
    SetActive(uploadButton, valid);
}

// Hands over the better of the loaded and the recorded solution; without one, or without a store
// for own levels, nothing is saved.
void Playfield::SavaValidatedEditorMap() {
    shell::OwnLevels* own = shell_links::Game() != nullptr ? shell_links::Game()->GetEditorSave() : nullptr;
    if (const ValidationData* best = BetterValidation(); best != nullptr && own != nullptr) {
        own->EditorLevelValidated(*best);
    }
}

void Playfield::ShowAdLoadingScreen() {
    if (gameFinishScreen) {
        gameFinishScreen->ShowAdLoading();
    }
}

void Playfield::PlayBump() {
    if (switchSoapSelector) {
        if (Soap* soap = switchSoapSelector->SelectedSoap()) {
            if (auto* face = soap->Object().Get<SoapPresenter>()) {
                face->PlayBump();
            }
        }
    }
}

void Playfield::NextSoap() {
    if (switchSoapSelector) {
        switchSoapSelector->NextSoap();
        // Comes after the switch, so it is the newly selected soap that bumps.
        PlayBump();
    }
}

void Playfield::PrevSoap() {
    if (switchSoapSelector) {
        switchSoapSelector->PrevSoap();
        PlayBump();
    }
}

// --- Frames -------------------------------------------------------------------------------------

void Playfield::UpdateValidityDisplay() {
    // The costly comparison in IsChanged runs only while one of the signs is on. After a change
    // both go off, which ends the checks until a load or ActivateEditor turns them on again.
    const bool shown = (uploadButton && uploadButton->ActiveSelf()) || (validSign && validSign->ActiveSelf());
    if (!shown) {
        return;
    }
    if (IsChanged()) {
        if (uploadButton) {
            uploadButton->SetActive(false);
            loadedValidationData.reset();
        }
        SetActive(validSign, false);
    } else {
        const bool valid = loadedValidationData && loadedValidationData->HasStep();
        SetActive(validSign, valid);
        SetActive(uploadButton, valid);
    }
}

void Playfield::UpdateSelectionMarker() {
    if (!selection) {
        return;
    }
    // With an editor the marker stays on and its position is left alone here.
    if (editor) {
        selection->SetActive(true);
        selectionDelay = 0.7f;
        return;
    }
    Soap* selected = switchSoapSelector ? switchSoapSelector->SelectedSoap() : nullptr;
    if (selected == nullptr) {
        return;
    }
    // While anything moves, the wait is set back to 1.5 seconds in each frame, so the marker
    // returns only after the board has been at rest that long. Its animation starts once, on the
    // frame it reappears.
    if (!CanMove()) {
        selectionDelay = 1.5f;
        selection->SetActive(false);
    } else {
        selectionDelay -= platform::Time().deltaTime;
        if (selectionDelay < 0.0f && !selection->ActiveSelf()) {
            selection->SetActive(true);
            if (auto* ring = selection->Get<animation::Fla::SymbolInstance>()) {
                ring->Play(true);
            }
        }
    }
    // Followed even while the marker is hidden, so it reappears on the selected soap and not where
    // it was last seen.
    selection->SetLocalPosition(selected->Object().LocalPosition());
}

void Playfield::Update() {
    const float dt = platform::Time().deltaTime;
    const double now = platform::Time().time;
    if (secretDisplay && secretDisplay->Object().ActiveSelf() && now - secretAnimTime > kSecretReplay) {
        secretDisplay->Play(0, -1, false);
        secretAnimTime = now;
    }
    if (platform::Input* input = platform::Device().input) {
        static constexpr platform::Key kKeys[] = {platform::Key::Num1, platform::Key::Num2,
                                                  platform::Key::Num3, platform::Key::Num4};
        // The key's place in the array is the colour number: Num1 selects the soaps of colour 0
        // and Num4 those of colour 3. This stands above the early return, so the keys still
        // respond during the level end.
        for (int color = 0; color < 4; ++color) {
            if (input->KeyDown(kKeys[color])) {
                for (Soap* soap : soaps) {
                    if (soap->GetColor() == color) {
                        if (auto* face = soap->Object().Get<SoapPresenter>()) {
                            face->Select();
                        }
                    }
                }
            }
        }
    }
    // While the level end runs, the restart, the move delay, the validity signs, the opening and
    // the marker all stand still.
    if (levelEnd_.Running()) {
        levelEnd_.Step(dt);
        return;
    }
    if (restart_.Running()) {
        restart_.Step(dt);
    } else if (moveDelay != 0.0f) {
        // A delay of 0.05 with a frame of 0.1 becomes 0 and not -0.05, which the tests for exactly
        // zero rely on. The upper bound also cuts a longer delay to one second on its first step.
        moveDelay = std::clamp(moveDelay - dt, 0.0f, 1.0f);
        if (moveDelay == 0.0f) {
            // Runs once for each delay, on the frame it reaches zero, because a zero delay no
            // longer enters this branch. Only the first brush in the list is passed true.
            for (size_t i = 0; i < brushes.size(); ++i) {
                brushes[i]->SoapFinisehd(i == 0);
            }
        }
    }
    UpdateValidityDisplay();
    opening_.Step(dt);
    UpdateSelectionMarker();
}

void Playfield::LateUpdate() {
    // Sorting does not depend on Update's early return, so the drawing order is kept up during the
    // level end too.
    drawOrder_.SortAll();
}

}  // namespace puzzle
