/*
 * Loads drawn levels into two thumbnails and checks which figures they show, on which frame and in
 * which draw order. Both thumbnails take figures from one shared pool and give them back when
 * another level is loaded, so the order of the loads matters: the first thumbnail has to shrink to
 * a smaller level before the second can reuse what it released.
 */
#include <gtest/gtest.h>

#include "animation/player/symbol_instance.h"
#include "board_drawing.h"
#include "platform/device/services.h"
#include "platform/scene/scene.h"
#include "puzzle/pieces/soap.h"
#include "puzzle/thumbnails/tiny_playfield_loader.h"

namespace puzzle::test {
namespace {

using animation::Fla::SymbolInstance;
using platform::SceneObject;

constexpr const char* kFigures[] = {
    "soap_tiny_C.xml",        "wall_tiny_C.xml", "wall_col_tiny_C.xml", "soaptarget_tiny_C.xml",
    "dust_tiny_C.xml",        "hole_tiny_C.xml", "teleport_tiny_C.xml", "wall_tpaper_tiny_C.xml",
    "wall_ybrush_tiny_C.xml", "flow_tiny_C.xml"};

// A list row's thumbnail: the loader and its figure templates under "Layer 2".
TinyPlayfieldLoader& Thumbnail(const char* name) {
    SceneObject* root = SceneObject::Create(name);
    SceneObject* figures = SceneObject::Create("Layer 2", root);
    for (const char* figure : kFigures) {
        SceneObject::Create(figure, figures)->Add<SymbolInstance>();
    }
    return root->Add<TinyPlayfieldLoader>();
}

// Flattens the lists of the templates with this name, and is empty when none matches. The pointers
// describe the current level only, so read them before the next LoadLevel sends figures back to
// the pool.
std::vector<SceneObject*> Shown(const TinyPlayfieldLoader& t, const char* figure) {
    std::vector<SceneObject*> out;
    for (const auto& [tmpl, list] : t.Shown()) {
        if (tmpl->Name() == figure) {
            for (const auto& h : list) {
                out.push_back(h.Get());
            }
        }
    }
    return out;
}

// The pool is static and counts figures from all thumbnails, so compare two readings rather than
// rely on one total.
int Parked() {
    int n = 0;
    for (const auto& [tmpl, list] : TinyPlayfieldLoader::SharedPool()) {
        n += static_cast<int>(list.size());
    }
    return n;
}

TEST(ThumbnailTest, DrawsAFigureAPieceAndSharesOnePoolAcrossThumbnails) {
    platform::Services services;
    platform::Scene scene(services, 1);
    TinyPlayfieldLoader& first = Thumbnail("row 1");
    TinyPlayfieldLoader& second = Thumbnail("row 2");
    // Each thumbnail draws at its own place among the screen's players.
    constexpr int kFirstOrder = 500, kSecondOrder = 300;
    for (auto [thumbnail, order] : {std::pair{&first, kFirstOrder}, std::pair{&second, kSecondOrder}}) {
        for (SymbolInstance* figure : thumbnail->Object().GetInChildren<SymbolInstance>(true)) {
            // The two orders differ so that a figure keeping the first thumbnail's order after
            // reuse is noticed.
            figure->renderOrder = order;
        }
    }
    scene.Wire();

    // Each row yields four figures: the first has six cells but one is empty and the star, the
    // secret, is not drawn. That makes the 12 counted below.
    LevelDocument level = Draw("b . * > # #y / . T . T o vB / l Y d H . .").level;
    first.LoadLevel(&level);
    EXPECT_EQ(first.HighestSoapColor(), kLiquidColor);
    const auto soaps = Shown(first, "soap_tiny_C.xml");
    ASSERT_EQ(soaps.size(), 2u);
    EXPECT_EQ(soaps[0]->LocalPosition(), Position::GetPostionTiny(Position(0, 0)));
    EXPECT_EQ(soaps[0]->Get<SymbolInstance>()->FirstFrame(), 1.0f) << "blue";
    EXPECT_EQ(soaps[1]->Get<SymbolInstance>()->FirstFrame(), 100.0f) << "the liquid soap";
    EXPECT_EQ(Shown(first, "teleport_tiny_C.xml").size(), 2u) << "both ends";
    EXPECT_EQ(Shown(first, "flow_tiny_C.xml")[0]->Get<SymbolInstance>()->FirstFrame(), 3.0f) << "East";
    EXPECT_EQ(Shown(first, "wall_col_tiny_C.xml")[0]->Get<SymbolInstance>()->FirstFrame(), 2.0f);
    EXPECT_EQ(Shown(first, "wall_ybrush_tiny_C.xml")[0]->LocalRotationZ(), 0.0f)
        << "heading South: not turned";
    int drawn = 0;
    for (const auto& [tmpl, list] : first.Shown()) {
        drawn += static_cast<int>(list.size());
    }
    EXPECT_EQ(drawn, 12) << "every piece but the secret, both teleport ends";

    // The first thumbnail's figures go back to the shared pool and the second one reuses them.
    LevelDocument small = Draw("r . R").level;
    // The small level needs one soap and one target, so 10 of the 12 figures stay parked. The
    // second thumbnail then takes those 10 and has to create one more soap and one more target.
    first.LoadLevel(&small);
    EXPECT_EQ(first.HighestSoapColor(), 0);
    const int parked = Parked();
    second.LoadLevel(&level);
    EXPECT_EQ(Parked(), parked - 10) << "only the two figures the first still shows are new";
    for (const auto& [tmpl, list] : second.Shown()) {
        for (const auto& figure : list) {
            EXPECT_EQ(figure->Get<SymbolInstance>()->renderOrder, kSecondOrder)
                << "a reused " << tmpl->Name() << " draws where the second thumbnail does";
        }
    }
    // Loading null clears the thumbnail, and the map itself must be empty, not just the lists in
    // it.
    first.LoadLevel(nullptr);
    EXPECT_TRUE(first.Shown().empty());
}

}  // namespace
}  // namespace puzzle::test
