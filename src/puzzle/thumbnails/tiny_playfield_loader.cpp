/*
 * Builds a thumbnail of a level by placing small figures for its tiles, each a copy of a template
 * found by name under this object. LoadLevel first calls Hide, which switches off the templates
 * and parks the figures in use, then adds figures tile by tile through Figure, CreateObject and
 * AddObject. Parked figures are kept by template name in a pool shared between loaders, so one
 * thumbnail can reuse what another has given up.
 */
#include "puzzle/thumbnails/tiny_playfield_loader.h"

#include <algorithm>

#include "animation/player/symbol_instance.h"
#include "animation/tree/layer.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "puzzle/level/level_document.h"

namespace puzzle {

namespace {
using animation::Fla::SymbolInstance;
using platform::SceneObject;

constexpr const char* kFigures = "Layer 2";
/// The console edition's thumbnails are turned with its board.
constexpr float kConsoleTurn = -90.0f;
constexpr float kBrushTurn = 90.0f;

void EnableDrawing(SceneObject& object, bool enabled) {
    if (auto* r = object.Get<platform::MeshRenderer>()) {
        r->SetEnabled(enabled);
    }
    if (auto* player = object.Get<SymbolInstance>()) {
        player->SetEnabled(enabled);
    }
}
/// A figure parked by another thumbnail draws at that thumbnail's place in the draw order; here
/// it takes the orders of this thumbnail's template, whose copy it is.
void TakeOrders(SceneObject& figure, const SceneObject& templateObject) {
    const auto from = templateObject.GetInChildren<SymbolInstance>(true);
    const auto to = figure.GetInChildren<SymbolInstance>(true);
    // Players are paired by their place in the two lists, and the shorter list ends the pairing.
    for (size_t i = 0; i < from.size() && i < to.size(); ++i) {
        to[i]->renderOrder = from[i]->renderOrder;
    }
}

}  // namespace

TinyPlayfieldLoader::Parked& TinyPlayfieldLoader::Pool() {
    // Shared by every thumbnail of the scene, and emptied when the scene ends.
    static Parked pool;
    static platform::Scene* owner = nullptr;
    // A new scene empties the pool and registers the cleanup once; without a current scene the
    // pool is returned as it is.
    if (platform::Scene* scene = platform::Scene::CurrentOrNull(); scene != nullptr && scene != owner) {
        owner = scene;
        pool.clear();
        scene->OnEnd([]() {
            pool.clear();
            owner = nullptr;
        });
    }
    return pool;
}

SceneObject* TinyPlayfieldLoader::CreateObject(SceneObject& templateObject) {
    auto& parked = Pool()[templateObject.Name()];
    SceneObject* figure = nullptr;
    // Takes the oldest parked figure, dropping handles whose object is gone; if none is left, a
    // fresh copy is made below.
    while (!parked.empty() && figure == nullptr) {
        figure = parked.front().Get();
        parked.erase(parked.begin());
    }
    animation::Layer* layer = nullptr;
    if (auto* player = templateObject.Get<SymbolInstance>()) {
        layer = player->GetLayer();
    }
    if (figure != nullptr) {
        figure->SetParent(layer != nullptr ? &layer->Object() : templateObject.Parent(), false);
        figure->SetActive(true);
        TakeOrders(*figure, templateObject);
    } else if (layer != nullptr) {
        figure = layer->Duplicate(templateObject);
    } else {
        figure = templateObject.Duplicate(templateObject.Parent());
    }
    // Hide switches off the templates' drawing, so a fresh copy or a parked figure may arrive
    // switched off.
    EnableDrawing(*figure, true);
    // Remembered under its template, whose name tells Hide where to park it; the template must
    // therefore outlive this entry.
    createdObjects[&templateObject].emplace_back(figure);
    return figure;
}

void TinyPlayfieldLoader::AddObject(SceneObject& figure, const SceneObject& templateObject,
                                    const Position& cell) {
    figure.SetActive(true);
    figure.SetParent(templateObject.Parent(), false);
    // Position, scale and turn are all set afresh, as a reused figure still has those of its last
    // cell, such as a brush's 90 degrees.
    figure.SetLocalPosition(Position::GetPostionTiny(cell));
    figure.SetLocalScale(templateObject.LocalScale());
    figure.SetLocalRotationZ(Position::Turned() ? kConsoleTurn : 0.0f);
    if (auto* player = figure.Get<SymbolInstance>()) {
        player->MakeLocal();
        player->update = true;
    }
}

SceneObject* TinyPlayfieldLoader::Figure(const char* path, const Position& cell, float frame) {
    SceneObject* figures = Object().Find(kFigures);
    SceneObject* templateObject = figures != nullptr ? figures->Find(path) : nullptr;
    if (templateObject == nullptr) {
        return nullptr;
    }
    SceneObject* figure = CreateObject(*templateObject);
    AddObject(*figure, *templateObject, cell);
    // A negative frame leaves the figure's first frame as it is.
    if (frame >= 0.0f) {
        if (auto* player = figure->Get<SymbolInstance>();
            player != nullptr && player->FirstFrame() != frame) {
            player->SetFirstFrame(frame);
        }
    }
    return figure;
}

SceneObject* TinyPlayfieldLoader::AddSoap(const Position& cell, int color) {
    return Figure("soap_tiny_C.xml", cell, static_cast<float>(color));
}

SceneObject* TinyPlayfieldLoader::AddWall(const Position& cell, int color) {
    // Color -1 is a plain wall with a template of its own; color 2 sets first frame 2 on the
    // colored one.
    return color == -1 ? Figure("wall_tiny_C.xml", cell)
                       : Figure("wall_col_tiny_C.xml", cell, static_cast<float>(color));
}

SceneObject* TinyPlayfieldLoader::AddTarget(const Position& cell, int color) {
    return Figure("soaptarget_tiny_C.xml", cell, static_cast<float>(color));
}

SceneObject* TinyPlayfieldLoader::AddDust(const Position& cell) {
    return Figure("dust_tiny_C.xml", cell);
}

SceneObject* TinyPlayfieldLoader::AddHole(const Position& cell, bool /*fixed*/) {
    return Figure("hole_tiny_C.xml", cell);  // open and closed look alike
}

SceneObject* TinyPlayfieldLoader::AddTeleport(const Position& cell) {
    return Figure("teleport_tiny_C.xml", cell);
}

SceneObject* TinyPlayfieldLoader::AddTPaper(const Position& cell) {
    return Figure("wall_tpaper_tiny_C.xml", cell);
}

SceneObject* TinyPlayfieldLoader::AddBrush(const Position& cell, Direction direction) {
    SceneObject* figure = Figure("wall_ybrush_tiny_C.xml", cell);
    if (figure != nullptr && (direction == East || direction == North)) {
        // Replaces the turn AddObject has set instead of adding to it, so East and North end at 90
        // on either board, while other directions keep 0 or -90.
        figure->SetLocalRotationZ(kBrushTurn);
    }
    return figure;
}

SceneObject* TinyPlayfieldLoader::AddOneWay(const Position& cell, Direction direction) {
    static constexpr float kPhone[] = {3, 0, 1, 2};
    static constexpr float kConsole[] = {2, 1, 0, 3};
    // The direction is the table index: value 0 gives frame 3, or 2 on a turned board. Outside
    // East to South the tables are not read and frame 0 is used.
    const float frame =
        direction >= East && direction <= South ? (Position::Turned() ? kConsole : kPhone)[direction] : 0.0f;
    return Figure("flow_tiny_C.xml", cell, frame);
}

void TinyPlayfieldLoader::LoadLevel(const LevelDocument* doc) {
    Hide();
    // Starts at 0, so a level without soaps gives the same result as one with only color 0; soaps
    // of colors 1, 3 and 2 give 3.
    highestSoapColor = 0;
    // Tested after Hide, so passing none clears the thumbnail.
    if (doc == nullptr) {
        return;
    }
    for (const LevelTile& t : doc->tiles) {
        const Position cell = t.Cell();
        switch (t.type) {
            case TileType::Soap:
                highestSoapColor = std::max(highestSoapColor, t.color);
                AddSoap(cell, t.color);
                break;
            case TileType::ColorWall:
                AddWall(cell, t.color);
                break;
            case TileType::Target:
                AddTarget(cell, t.color);
                break;
            case TileType::Dust:
                AddDust(cell);
                break;
            case TileType::Hole:
                AddHole(cell, t.closed);
                break;
            case TileType::Teleport:
                AddTeleport(cell);
                // One tile stands for both ends of the pair, so the partner's cell gets its figure
                // here.
                if (t.HasPartner()) {
                    AddTeleport(Position(t.otherX, t.otherY));
                }
                break;
            case TileType::TPaper:
                AddTPaper(cell);
                break;
            case TileType::Brush:
                AddBrush(cell, t.Heading());
                break;
            case TileType::Star:
                AddStar(cell);
                break;
            case TileType::OneWay:
                AddOneWay(cell, t.direction);
                break;
            case TileType::Untyped:
                break;
        }
    }
}

void TinyPlayfieldLoader::Hide() {
    if (SceneObject* figures = Object().Find(kFigures)) {
        for (SceneObject* child : figures->Children()) {
            child->SetActive(false);
            EnableDrawing(*child, false);
        }
    }
    Parked& pool = Pool();
    for (auto& [templateObject, shown] : createdObjects) {
        for (auto& h : shown) {
            if (SceneObject* figure = h.Get()) {
                figure->SetActive(false);
                // Detached, so the figure no longer belongs to this thumbnail and a loader with a
                // template of that name can take it.
                figure->SetParent(nullptr, false);
                pool[templateObject->Name()].push_back(h);
            }
        }
    }
    // Without this the next Hide would park the same figures again, and one figure could be handed
    // out for two cells.
    createdObjects.clear();
}

}  // namespace puzzle
