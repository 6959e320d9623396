#include "puzzle/play/play_board.h"

#include "animation/library/fla_loader.h"
#include "animation/library_reader.h"
#include "animation/player/symbol_instance.h"
#include "animation/stage/stage.h"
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
constexpr float kCameraHalfHeight = 56.8f;
constexpr glm::vec3 kStageScale{0.1f, -0.1f, 1};
/// The board draws below the popups and the cover.
constexpr int kBoardOrder = 20000;

struct Builder {
    animation::FLALoader* loader = nullptr;

    SymbolInstance& Player(SceneObject& object, const char* symbol) {
        auto& player = object.Add<SymbolInstance>();
        if (loader != nullptr) {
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
        Player(*object, symbol);
        (object->Add<Components>(), ...);
        object->SetActive(false);
        return object;
    }
};
}  // namespace

PlayBoard BuildPlayBoard(platform::Scene& scene, bool withContent, std::string* error) {
    PlayBoard made;
    Builder b;

    auto* cameraObject = SceneObject::Create("Main Camera");
    cameraObject->SetLocalPosition(kCameraPosition);
    auto& camera = cameraObject->Add<platform::Camera>();
    camera.orthographicSize = kCameraHalfHeight;
    camera.background = platform::Color::FromHex("#3aa9e0");
    made.camera = cameraObject;

    auto* root = SceneObject::Create("Kelvarin");
    if (withContent && scene.GetServices().content != nullptr) {
        auto& loader = root->Add<animation::FLALoader>();
        const std::string failed = animation::LoadContent(loader, *scene.GetServices().content);
        if (failed.empty()) {
            b.loader = &loader;
            made.loader = &loader;
        } else if (error != nullptr) {
            *error = failed;
        }
    }
    auto* stageObject = SceneObject::Create("Stage", root);
    stageObject->SetLocalScale(kStageScale);
    stageObject->Add<animation::Stage>();
    if (b.loader != nullptr) {
        b.loader->stage = stageObject;
    }

    auto* screen = SceneObject::Create("playfield", stageObject);
    made.screen = screen;
    b.Player(*SceneObject::Create("background", screen), "playfield_background").Play(true);

    auto* boardObject = SceneObject::Create("board", screen);
    b.Player(*boardObject, "playfield_board").renderOrder = kBoardOrder;
    auto& manager = boardObject->Add<puzzle::CollisionManager>();
    auto& board = boardObject->Add<puzzle::Playfield>();
    boardObject->SetTag(animation::LayerSorter::kTag);
    board.collisionManager = &manager;
    board.camera = cameraObject;

    SceneObject& floor = b.Layer(*boardObject, "floor");
    SceneObject& flat = b.Layer(*boardObject, "colorwall dust");
    SceneObject& tall = b.Layer(*boardObject, "soap-wall");
    SceneObject& fx = b.Layer(*boardObject, "fx");
    PieceTemplates& t = board.templates;
    t.target = b.Template<Target, TargetPresenter>(floor, "target", "target");
    t.targetShadow = b.Template(floor, "target_shadow", "target_shadow");
    t.hole = b.Template<Hole, HolePresenter>(floor, "hole", "hole");
    t.oneway = b.Template<OneWay, OneWayPresenter>(floor, "oneway", "oneway");
    t.teleportR = b.Template<Teleport, TeleportPresenter>(floor, "teleport", "teleport");
    t.teleportL = b.Template<Teleport, TeleportPresenter>(floor, "teleport_partner", "teleport");
    t.star = b.Template<Star, StarPresenter>(flat, "star", "star");
    t.dust = b.Template<Dust, DustPresenter>(flat, "dust", "dust");
    t.wallShadow = b.Template(flat, "wall_shadow", "wall_shadow");
    t.soapShadow = b.Template(flat, "soap_shadow", "soap_shadow");
    t.tpaperShadow = b.Template(flat, "tpaper_shadow", "tpaper_shadow");
    t.brushShadow = b.Template(flat, "brush_shadow", "brush_shadow");
    t.wall = b.Template<ColorWall, ColorWallPresenter>(tall, "wall", "wall");
    t.tpaper = b.Template<TPaper, TPaperPresenter>(tall, "tpaper", "tpaper");
    t.brush = b.Template<Brush, BrushPresenter>(tall, "brush", "brush");
    t.soap = b.Template<Soap, SoapPresenter>(tall, "soap", "soap");
    t.soapLiquid = b.Template<SoapLiquid, SoapPresenter>(tall, "soap_liquid", "soap_liquid");
    if (b.loader != nullptr) {
        // Decorations are drawn only with content; the rules never wait for them.
        t.trail = b.Template(fx, "trail", "soap_trail");
        t.bubble = b.Template(fx, "bubble", "soap_bubble");
        t.glitter = b.Template(fx, "glitter", "brush_glitter");
        t.spaceship = b.Template<SpaceShip>(fx, "spaceship", "soap_spaceship");
        t.starShadow = b.Template(flat, "star_shadow", "star_shadow");
    }
    for (SceneObject* layer : {&floor, &flat, &tall, &fx}) {
        board.layers.emplace_back(layer);
    }

    auto* arrowObject = SceneObject::Create("help_arrow", &fx);
    b.Player(*arrowObject, "help_arrow");
    made.helpArrow = &arrowObject->Add<HelpArrow>();
    board.helpArrow = made.helpArrow;
    arrowObject->SetActive(false);

    auto* inputObject = SceneObject::Create("input", screen);
    b.Player(*inputObject, "playfield_input");
    made.input = &inputObject->Add<InputHandler>();
    made.input->playfield = &board;

    made.playfield = &board;
    return made;
}

}  // namespace puzzle
