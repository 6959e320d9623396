/*
 * Builds the scene of the play screen: camera, stage, board object, piece templates and swipe
 * input. BuildPlayBoard sets up the surroundings and passes a screen to BuildBoardOn, which
 * creates the board and fills its templates from the animation library if it can. If there is no
 * loader, no matching symbol or no soap in it, BuildBare supplies templates without art, so a
 * board can be built without content. Templates end up inactive, and the pool makes the pieces
 * from them. Upright and turned layouts differ in camera, cover centre and symbol.
 */
#include "puzzle/play/play_board.h"

#include "animation/fade/cover.h"
#include "animation/fade/fade_script.h"
#include "animation/library/fla_loader.h"
#include "animation/library_reader.h"
#include "animation/player/symbol_instance.h"
#include "animation/stage/stage.h"
#include "animation/tree/frame.h"
#include "animation/tree/layer.h"
#include "platform/device/services.h"
#include "platform/render/camera.h"
#include "puzzle/faces/piece_presenters.h"
#include "puzzle/faces/soap_presenter.h"
#include "puzzle/pieces/brush.h"
#include "puzzle/pieces/color_wall.h"
#include "puzzle/pieces/dust.h"
#include "puzzle/pieces/hole.h"
#include "puzzle/pieces/one_way.h"
#include "puzzle/pieces/soap.h"
#include "puzzle/pieces/soap_liquid.h"
#include "puzzle/pieces/star.h"
#include "puzzle/pieces/target.h"
#include "puzzle/pieces/teleport.h"
#include "puzzle/pieces/tpaper.h"
#include "puzzle/play/help_arrow.h"
#include "puzzle/play/playfield.h"
#include "puzzle/play/swipe_input.h"
#include "puzzle/simulation/collision_manager.h"

namespace puzzle {

namespace {
using animation::Fla::SymbolInstance;
using platform::SceneObject;

// Phone geometry: a screen root holds stage units (y down) at a tenth of a world unit.
constexpr glm::vec3 kCameraPosition{36, 56.8f, -10};
// Half of the 113.6 world units that the phone stage is high: 1136 stage units at a tenth each.
constexpr float kCameraHalfHeight = 56.8f;
constexpr glm::vec3 kConsoleCameraPosition{64, 36, -10};
constexpr float kConsoleCameraHalfHeight = 36;
// These are the camera centres in stage units. Through kStageScale (360, -568) becomes (36, 56.8)
// and (640, -360) becomes (64, 36), so a change to a camera position, the scale or a centre needs
// the others to follow.
constexpr glm::vec3 kScreenCentre{360, -568, 0};
constexpr glm::vec3 kConsoleScreenCentre{640, -360, 0};
// The negative y turns the stage's downward axis into the world's upward one.
constexpr glm::vec3 kStageScale{0.1f, -0.1f, 1};
/// The board draws below the popups and the cover.
constexpr int kBoardOrder = 20000;

// Makes layers, players and templates for the code below. A null loader is allowed and gives
// players without a symbol.
struct Builder {
    animation::FLALoader* loader = nullptr;

    SymbolInstance& Player(SceneObject& object, const char* symbol) {
        auto& player = object.Add<SymbolInstance>();
        if (loader != nullptr && *symbol != '\0') {
            player.loader = loader;
            player.symbol = loader->FindSymbol(std::string(symbol) + ".xml");
        }
        return player;
    }

    SceneObject& Layer(SceneObject& board, const char* name) {
        SceneObject* layer = SceneObject::Create(name, &board);
        layer->Add<animation::Layer>();
        return *layer;
    }

    /// A template: parked inactive in its layer, cloned by the board's pool.
    template <class... Components>
    platform::Handle<SceneObject> Template(SceneObject& layer, const char* name, const char* symbol) {
        SceneObject* object = SceneObject::Create(name, &layer);
        // The player goes on first, then the components in the order of the template arguments;
        // the calls below name the piece before its presenter.
        Player(*object, symbol);
        (object->Add<Components>(), ...);
        object->SetActive(false);
        return object;
    }
};
}  // namespace

/// The board's cover for restarts, centred on the screen like every cover.
void AddCover(animation::FLALoader& loader, Playfield& board) {
    // The centre is in stage units, which fits because the cover hangs under the board's parent,
    // the screen.
    const glm::vec3 centre = Position::Turned() ? kConsoleScreenCentre : kScreenCentre;
    board.fade = animation::BuildCover(loader, *board.Object().Parent(), centre);
}

/// The play screen drawn from the library: its symbol expanded into layers, the templates found
/// by their instance names and given their rules and faces.
bool BuildFromLibrary(animation::FLALoader& loader, Playfield& board, PlayBoard& made) {
    const char* symbolName = Position::Turned() ? "playfield_console_C.xml" : "playfield_C.xml";
    auto symbol = loader.FindSymbol(symbolName);
    // Nothing has been changed yet, so the caller can build the bare board on the same object.
    if (!symbol) {
        return false;
    }
    SymbolInstance& player = *board.Object().Get<SymbolInstance>();
    player.symbol = symbol;
    player.loader = &loader;
    // Opening the symbol creates the layer objects that the loop further down walks, so it has to
    // come first.
    player.open = true;
    player.CheckOpenClose();

    PieceTemplates& t = board.templates;
    board.layers.clear();
    // Sorts one placed object by its instance name into the field it belongs to. An unknown name
    // is ignored, and when a name occurs twice the later object takes the field, except for the
    // colour layers, which are collected.
    auto setup = [&](const std::string& name, SceneObject& o) {
        using H = platform::Handle<SceneObject>;
        // The components go on before the object is switched off; from then on it serves as a
        // template to copy.
        auto piece = [&](H& field, auto addComponents) {
            field = &o;
            addComponents();
            o.SetActive(false);
        };
        if (name == "soap") {
            piece(t.soap, [&] { o.Add<Soap>(), o.Add<SoapPresenter>(); });
        } else if (name == "soapLiquid") {
            piece(t.soapLiquid, [&] { o.Add<SoapLiquid>(), o.Add<SoapPresenter>(); });
        } else if (name == "wall") {
            piece(t.wall, [&] { o.Add<ColorWall>(), o.Add<ColorWallPresenter>(); });
        } else if (name == "target") {
            piece(t.target, [&] { o.Add<Target>(), o.Add<TargetPresenter>(); });
        } else if (name == "tpaper") {
            piece(t.tpaper, [&] { o.Add<TPaper>(), o.Add<TPaperPresenter>(); });
        } else if (name == "brush") {
            piece(t.brush, [&] { o.Add<Brush>(), o.Add<BrushPresenter>(); });
        } else if (name == "dust") {
            piece(t.dust, [&] { o.Add<Dust>(), o.Add<DustPresenter>(); });
        } else if (name == "star") {
            piece(t.star, [&] { o.Add<Star>(), o.Add<StarPresenter>(); });
        } else if (name == "hole") {
            piece(t.hole, [&] { o.Add<Hole>(), o.Add<HolePresenter>(); });
        } else if (name == "oneway") {
            piece(t.oneway, [&] { o.Add<OneWay>(), o.Add<OneWayPresenter>(); });
        } else if (name == "teleportL") {
            piece(t.teleportL, [&] { o.Add<Teleport>(), o.Add<TeleportPresenter>(); });
        } else if (name == "teleportR") {
            piece(t.teleportR, [&] { o.Add<Teleport>(), o.Add<TeleportPresenter>(); });
        } else if (name == "spaceship") {
            // Expanded, so that the take-off can show the soap's colour on its soap and dish.
            if (auto* ship = o.Get<SymbolInstance>()) {
                ship->open = true;
                ship->CheckOpenClose();
            }
            piece(t.spaceship, [&] { o.Add<SpaceShip>(); });
        } else if (name == "soapShadow" || name == "wallShadow" || name == "targetShadow" ||
                   name == "tpaperShadow" || name == "brushShadow" || name == "starShadow" ||
                   name == "trail" || name == "bubble" || name == "glitter") {
            // These are art only and get no component; whichever field is chosen, the object is
            // parked like the pieces.
            H& field = name == "soapShadow"     ? t.soapShadow
                       : name == "wallShadow"   ? t.wallShadow
                       : name == "targetShadow" ? t.targetShadow
                       : name == "tpaperShadow" ? t.tpaperShadow
                       : name == "brushShadow"  ? t.brushShadow
                       : name == "starShadow"   ? t.starShadow
                       : name == "trail"        ? t.trail
                       : name == "bubble"       ? t.bubble
                                                : t.glitter;
            piece(field, [] {});
        } else if (name == "helpArrow") {
            made.helpArrow = &o.Add<HelpArrow>();
            board.helpArrow = made.helpArrow;
            o.SetActive(false);
        } else if (name == "levelName" || name == "secretDisplay" || name == "hint") {
            // Shown by the board when a level asks for them.
            auto& field = name == "levelName"       ? board.levelName
                          : name == "secretDisplay" ? board.secretDisplay
                                                    : board.hint;
            field = o.Get<SymbolInstance>();
            if (field) {
                field->SetShown(false);
            }
        } else if (name == "colorBathroom" || name == "colorFront") {
            board.colorLayers.emplace_back(o.Get<SymbolInstance>());
        }
    };
    for (SceneObject* layerObject : board.Object().Children()) {
        if (layerObject->Get<animation::Layer>() == nullptr) {
            continue;
        }
        const animation::InternalLayer* authored = nullptr;
        // The expanded objects are matched back to the authored layer by name, because the
        // instance names are read from there. Should two layers share a name, the last one counts.
        for (const auto& l : symbol->layers) {
            if (l.name == layerObject->Name()) {
                authored = &l;
            }
        }
        if (authored == nullptr) {
            continue;
        }
        const auto frames = layerObject->GetAll<animation::Frame>();
        // Frame f and object k are taken to be the same place in the authored data and the
        // expanded tree. Each loop stops at the shorter side, so an uneven pair is read only as
        // far as both go.
        for (size_t f = 0; f < frames.size() && f < authored->frames.size(); ++f) {
            const auto& placed = authored->frames[f].objects;
            for (size_t k = 0; k < frames[f]->objects.size() && k < placed.size(); ++k) {
                if (SceneObject* o = frames[f]->objects[k].Get()) {
                    setup(placed[k].name, *o);
                }
            }
        }
        static constexpr const char* kPieceLayers[] = {
            "soap-wall", "colorwall dust", "shadows", "floor pieces", "trails", "bubbles", "spaceship"};
        // The board gets these layers in the order of its children, not in the order of the list
        // above.
        for (const char* name : kPieceLayers) {
            if (layerObject->Name() == name) {
                board.layers.emplace_back(layerObject);
            }
        }
    }
    AddCover(loader, board);
    // A symbol without a soap template counts as a failure, and the caller then builds the bare
    // board.
    return static_cast<bool>(t.soap);
}

/// The play board without art: bare templates in the layers the draw order knows.
void BuildBare(Builder& b, Playfield& board, PlayBoard& made) {
    // The builder is passed by reference, so the input object made later by the caller gets no
    // symbol either.
    b.loader = nullptr;  // bare objects draw nothing
    SceneObject& boardObject = board.Object();
    SceneObject& floor = b.Layer(boardObject, "floor pieces");
    SceneObject& flat = b.Layer(boardObject, "colorwall dust");
    SceneObject& tall = b.Layer(boardObject, "soap-wall");
    SceneObject& fx = b.Layer(boardObject, "fx");
    // The shadow, trail, bubble, glitter and spaceship fields are not filled here; PieceBuilder
    // leaves out what has no template.
    PieceTemplates& t = board.templates;
    t.target = b.Template<Target, TargetPresenter>(floor, "target", "");
    t.hole = b.Template<Hole, HolePresenter>(floor, "hole", "");
    t.oneway = b.Template<OneWay, OneWayPresenter>(floor, "oneway", "");
    t.teleportR = b.Template<Teleport, TeleportPresenter>(floor, "teleportR", "");
    t.teleportL = b.Template<Teleport, TeleportPresenter>(floor, "teleportL", "");
    t.star = b.Template<Star, StarPresenter>(flat, "star", "");
    t.dust = b.Template<Dust, DustPresenter>(flat, "dust", "");
    t.wall = b.Template<ColorWall, ColorWallPresenter>(tall, "wall", "");
    t.tpaper = b.Template<TPaper, TPaperPresenter>(tall, "tpaper", "");
    t.brush = b.Template<Brush, BrushPresenter>(tall, "brush", "");
    t.soap = b.Template<Soap, SoapPresenter>(tall, "soap", "");
    t.soapLiquid = b.Template<SoapLiquid, SoapPresenter>(tall, "soapLiquid", "");
    for (SceneObject* layer : {&floor, &flat, &tall, &fx}) {
        board.layers.emplace_back(layer);
    }
    auto* arrowObject = SceneObject::Create("helpArrow", &fx);
    b.Player(*arrowObject, "");
    made.helpArrow = &arrowObject->Add<HelpArrow>();
    board.helpArrow = made.helpArrow;
    arrowObject->SetActive(false);
}

PlayBoard BuildBoardOn(platform::SceneObject& screen, animation::FLALoader* loader,
                       platform::SceneObject& camera) {
    PlayBoard made;
    made.screen = &screen;
    made.camera = &camera;
    made.loader = loader;
    Builder b;
    b.loader = loader;

    auto* boardObject = SceneObject::Create("board", &screen);
    // BuildFromLibrary fetches this player from the board object, so it must be there before the
    // build.
    boardObject->Add<SymbolInstance>().renderOrder = kBoardOrder;
    auto& manager = boardObject->Add<CollisionManager>();
    auto& board = boardObject->Add<Playfield>();
    boardObject->SetTag(animation::LayerSorter::kTag);
    board.collisionManager = &manager;
    board.camera = &camera;
    if (loader == nullptr || !BuildFromLibrary(*loader, board, made)) {
        BuildBare(b, board, made);
    }

    // The swipe input hears a finger anywhere on the screen that no button above it takes.
    auto* inputObject = SceneObject::Create("input", &screen);
    b.Player(*inputObject, "hit_area_screen");
    made.input = &inputObject->Add<InputHandler>();
    made.input->playfield = &board;

    made.playfield = &board;
    return made;
}

// Makes everything above the screen and leaves the board to BuildBoardOn. A failed content load
// does not stop it: the reason goes into error when the caller passed one, and the board is built
// bare.
PlayBoard BuildPlayBoard(platform::Scene& scene, bool withContent, std::string* error) {
    Builder b;

    auto* cameraObject = SceneObject::Create("Main Camera");
    const bool console = Position::Turned();
    cameraObject->SetLocalPosition(console ? kConsoleCameraPosition : kCameraPosition);
    auto& camera = cameraObject->Add<platform::Camera>();
    // The orthographic size is half the visible height, hence the half-height constants.
    camera.orthographicSize = console ? kConsoleCameraHalfHeight : kCameraHalfHeight;
    camera.background = platform::Color::FromHex("#3aa9e0");

    auto* root = SceneObject::Create("Kelvarin");
    // A scene without a content service is treated like withContent false, and error is left
    // untouched.
    if (withContent && scene.GetServices().content != nullptr) {
        auto& loader = root->Add<animation::FLALoader>();
        const std::string failed = animation::LoadContent(loader, *scene.GetServices().content);
        // An empty string means success. Only then is the loader handed on; otherwise b.loader
        // stays null.
        if (failed.empty()) {
            b.loader = &loader;
        } else if (error != nullptr) {
            *error = failed;
        }
    }
    auto* stageObject = SceneObject::Create("Stage", root);
    stageObject->SetLocalScale(kStageScale);
    stageObject->Add<animation::Stage>();
    // The loader was made before the stage existed, so it is given the stage here, ahead of the
    // board's building.
    if (b.loader != nullptr) {
        b.loader->stage = stageObject;
    }

    auto* screen = SceneObject::Create("playfield", stageObject);
    return BuildBoardOn(*screen, b.loader, *cameraObject);
}

}  // namespace puzzle
