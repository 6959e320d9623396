#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "fixture.h"
#include "host/desktop/house_adverts.h"
#include "host/gl/draw_list.h"
#include "host/gl/gl_renderer.h"
#include "host/headless/headless_host.h"

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

// Counts every allocation of this test program, to show that a steady frame makes none.
namespace {
std::atomic<long> allocations{0};
}
void* operator new(size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](size_t size) {
    return operator new(size);
}
// The standard library's temporary buffers come from the nothrow forms; they must pair with the
// deletes below too.
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size ? size : 1);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p, size_t) noexcept {
    std::free(p);
}
void operator delete(void* p) noexcept {
    std::free(p);  // NOLINT
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);  // NOLINT
}

namespace host {
namespace {

using platform::Color;
using platform::Shader;
using test::AddCamera;
using test::AddQuad;
using test::WhiteMaterial;

HeadlessOptions Square(int side = 100) {
    HeadlessOptions o;
    o.launch.screenWidth = side;
    o.launch.screenHeight = side;
    return o;
}

const uint8_t* Pixel(const platform::Image& image, int x, int yFromTop) {
    return image.rgba.data() + (size_t(yFromTop) * image.width + x) * 4;
}

#define EXPECT_PIXEL(image, x, y, r, g, b)                     \
    do {                                                       \
        const uint8_t* p = Pixel(image, x, y);                 \
        EXPECT_NEAR(p[0], r, 2) << "at " << (x) << "," << (y); \
        EXPECT_NEAR(p[1], g, 2) << "at " << (x) << "," << (y); \
        EXPECT_NEAR(p[2], b, 2) << "at " << (x) << "," << (y); \
    } while (0)

TEST(DrawList, SortsStablyCullsAndBatchesRunsOfOneMaterial) {
    HeadlessHost host(Square());
    AddCamera();
    auto a = WhiteMaterial("a"), b = WhiteMaterial("b");
    // Registration order: a@1, b@0, a@1, a@1 (off screen), b@2, a@0.
    AddQuad(0, 0, 1, 1, Color::White(), a, 1);
    AddQuad(0, 0, 1, 1, Color::White(), b, 0);
    auto& third = AddQuad(2, 2, 3, 3, Color::White(), a, 1);
    AddQuad(50, 50, 51, 51, Color::White(), a, 1);
    AddQuad(0, 0, 1, 1, Color::White(), b, 2);
    AddQuad(4, 4, 5, 5, Color::White(), a, 0);
    host.Step();

    DrawList list;
    list.Build(host.GetScene().Renderers(), platform::Bounds{{0, 0, -1}, {10, 10, 1}});
    EXPECT_EQ(list.Culled(), 1);
    // Sorted: b@0, a@0, a@1 (first), a@1 (third), b@2: three runs of one material.
    ASSERT_EQ(list.Batches().size(), 3u);
    EXPECT_EQ(list.Batches()[0].material, b.get());
    EXPECT_EQ(list.Batches()[1].material, a.get());
    EXPECT_EQ(list.Batches()[1].indexCount, 18u);
    EXPECT_EQ(list.Batches()[2].material, b.get());
    // Equal orders keep registration order: `first` comes before `third` in the run.
    auto xAt = [&](uint32_t i) {
        return list.Vertices()[list.Indices()[list.Batches()[1].firstIndex + i]].x;
    };
    EXPECT_FLOAT_EQ(xAt(0), 4);
    EXPECT_FLOAT_EQ(xAt(6), 0);
    EXPECT_FLOAT_EQ(xAt(12), 2);

    // Vertices are in world space: moving the object moves them.
    third.Object().SetLocalPosition({1, 0, 0});
    list.Build(host.GetScene().Renderers(), platform::Bounds{{0, 0, -1}, {10, 10, 1}});
    EXPECT_FLOAT_EQ(xAt(12), 3);
}

TEST(DrawList, CoversNeverShareADrawCall) {
    HeadlessHost host(Square());
    AddCamera();
    auto cover = WhiteMaterial("cover", Shader::Cover);
    AddQuad(0, 0, 1, 1, Color::White(), cover);
    AddQuad(2, 2, 3, 3, Color::White(), cover);
    host.Step();
    DrawList list;
    list.Build(host.GetScene().Renderers(), platform::Bounds{{0, 0, -1}, {10, 10, 1}});
    EXPECT_EQ(list.Batches().size(), 2u);
}

class Picture : public ::testing::Test {
protected:
    void SetUp() override {
        if (!host.Renderer()) {
            GTEST_SKIP() << host.RendererError();
        }
    }
    HeadlessHost host{Square()};
};

TEST_F(Picture, AQuadLandsWhereItShouldWithBlendingInOrder) {
    AddCamera(Color(0, 0, 1, 1));
    auto m = WhiteMaterial("m");
    AddQuad(0, 0, 5, 5, Color(1, 0, 0, 1), m, 0);     // bottom-left quarter, red
    AddQuad(0, 0, 5, 5, Color(0, 1, 0, 0.5f), m, 1);  // half green over it
    AddQuad(5, 5, 10, 10, Color(1, 1, 1, 1), m, -1);  // top-right, white ...
    AddQuad(5, 5, 10, 10, Color(0, 0, 0, 1), m, -2);  // ... drawn over this black one
    host.Step();
    const platform::Image image = host.Picture();
    ASSERT_EQ(image.width, 100);
    EXPECT_PIXEL(image, 25, 75, 128, 128, 0);  // red under half green, premultiplied blending
    EXPECT_PIXEL(image, 75, 25, 255, 255, 255);
    EXPECT_PIXEL(image, 75, 75, 0, 0, 255);  // background
    EXPECT_PIXEL(image, 25, 25, 0, 0, 255);
    // The edge lies on the pixel boundary: pixel 49 is in, 50 is out.
    EXPECT_PIXEL(image, 49, 75, 128, 128, 0);
    EXPECT_PIXEL(image, 50, 75, 0, 0, 255);
    EXPECT_EQ(host.Renderer()->Stats().drawCalls, 1);  // one material: one draw call for all four
}

TEST_F(Picture, TheCoverIsOpenInsideItsRadius) {
    AddCamera(Color(0, 0, 1, 1));
    auto cover = WhiteMaterial("cover", Shader::Cover);
    cover->SetFloat("_Radius", 1.0f);
    auto& quad = AddQuad(-5, -5, 5, 5, Color(1, 1, 1, 1), cover);
    quad.Object().SetLocalPosition({5, 5, 0});
    quad.Object().SetLocalScale({2, 2, 1});  // radius 1 local = 2 world units = 20 pixels
    host.Step();
    const platform::Image image = host.Picture();
    EXPECT_PIXEL(image, 50, 50, 0, 0, 255);  // the centre shows the screen beneath
    EXPECT_PIXEL(image, 50, 35, 0, 0, 255);
    EXPECT_PIXEL(image, 50, 25, 255, 255, 255);  // outside the circle, covered
    EXPECT_PIXEL(image, 5, 5, 255, 255, 255);
}

TEST_F(Picture, TexturesUploadOnceWithMipmapsAndAgainWhenChanged) {
    AddCamera();
    int loads = 0;
    auto texture = std::make_shared<platform::Texture>(
        "lazy", 2, 2,
        [&](platform::Image& out) {
            ++loads;
            out = platform::Image{2, 2, std::vector<uint8_t>(16, 255), true};
            return true;
        },
        true);
    auto m = std::make_shared<platform::Material>("m", Shader::Sprite, texture);
    AddQuad(0, 0, 10, 10, Color(1, 1, 1, 1), m);
    host.Step();
    host.Picture();
    host.Picture();
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(texture->Loaded());        // the pixels went once the device had them
    ASSERT_NE(texture->Pixels(), nullptr);  // loaded again, to be changed where it lies
    *texture->PixelsToChange() = platform::Image{1, 1, {0, 255, 0, 255}, true};
    texture->Modified();
    const platform::Image image = host.Picture();
    EXPECT_PIXEL(image, 50, 50, 0, 255, 0);
}

// Pages first drawn in one frame are decoded side by side, each once, with the smaller levels that
// a picture drawn far smaller than its texture samples.
TEST_F(Picture, PagesDrawnTogetherDecodeOnceEachAndKeepTheirColourWhenSmall) {
    static constexpr int kSide = 64;
    AddCamera();
    std::vector<int> loads(2, 0);
    auto page = [&loads](int which) {
        return std::make_shared<platform::Texture>(
            "page" + std::to_string(which), kSide, kSide,
            [&loads, which](platform::Image& out) {
                ++loads[which];
                out =
                    platform::Image{kSide, kSide, std::vector<uint8_t>(size_t(kSide) * kSide * 4, 255), true};
                for (int y = 0; y < kSide; ++y) {
                    for (int x = 0; x < kSide; ++x) {
                        uint8_t* p = &out.rgba[(size_t(y) * kSide + x) * 4];
                        if (which == 0 && x % 2 == 1) {  // white and black columns
                            p[0] = p[1] = p[2] = 0;
                        } else if (which == 1) {  // red
                            p[1] = p[2] = 0;
                        }
                    }
                }
                return true;
            },
            true);
    };
    const auto stripes = page(0);
    const auto red = page(1);
    // Four pixels across: a sixteenth of the texture's side.
    AddQuad(1, 1, 1.4f, 1.4f, Color::White(),
            std::make_shared<platform::Material>("s", Shader::Sprite, stripes));
    AddQuad(5, 1, 5.4f, 1.4f, Color::White(), std::make_shared<platform::Material>("r", Shader::Sprite, red));
    host.Step();
    const platform::Image image = host.Picture();
    EXPECT_EQ(loads, (std::vector<int>{1, 1}));
    EXPECT_PIXEL(image, 12, 87, 128, 128, 128);  // the columns' mean
    EXPECT_PIXEL(image, 52, 87, 255, 0, 0);
}

// The device holds what was drawn lately, and past its budget lets the longest unseen go; a texture
// that went loads and uploads again when it is next drawn.
TEST_F(Picture, TexturesLongUnseenGoWhenTheDeviceIsFullAndComeBackWhenDrawn) {
    constexpr int kSide = 2048;  // 16 MB a texture: four are over the budget, three are not
    static_assert(3 * size_t(kSide) * kSide * 4 <= GlRenderer::kDeviceBudget &&
                  4 * size_t(kSide) * kSide * 4 > GlRenderer::kDeviceBudget);
    GlRenderer& renderer = *host.Renderer();
    std::vector<int> loads(4, 0);
    std::vector<std::shared_ptr<platform::Texture>> textures;
    textures.reserve(loads.size());
    for (int i = 0; i < 4; ++i) {
        textures.push_back(std::make_shared<platform::Texture>(
            "page" + std::to_string(i), kSide, kSide,
            [&loads, i](platform::Image& out) {
                ++loads[i];
                out =
                    platform::Image{kSide, kSide, std::vector<uint8_t>(size_t(kSide) * kSide * 4, 255), true};
                return true;
            },
            false));
    }
    const PixelRect rect{0, 0, 100, 100};
    const std::vector<DrawVertex> quad = {{0, 0, 0, 0, 255, 255, 255, 255},
                                          {100, 0, 1, 0, 255, 255, 255, 255},
                                          {100, 100, 1, 1, 255, 255, 255, 255}};
    const std::vector<uint32_t> triangle = {0, 1, 2};
    for (auto& texture : textures) {
        renderer.DrawPixels(quad, triangle, rect, texture.get());
        renderer.Trim();
    }
    for (auto& texture : textures) {
        EXPECT_NE(texture->deviceId, 0u) << "drawn a moment ago: " << texture->Name();
    }
    for (int frame = 0; frame < GlRenderer::kKeptFrames + 4; ++frame) {
        renderer.Trim();
    }
    EXPECT_EQ(textures[0]->deviceId, 0u);  // drawn first, so unseen longest
    for (int i = 1; i < 4; ++i) {
        EXPECT_NE(textures[i]->deviceId, 0u) << "within the budget: " << textures[i]->Name();
    }
    renderer.DrawPixels(quad, triangle, rect, textures[0].get());
    EXPECT_NE(textures[0]->deviceId, 0u);
    EXPECT_EQ(loads, (std::vector<int>{2, 1, 1, 1}));
}

TEST_F(Picture, ASteadyFrameAllocatesNothing) {
    AddCamera();
    auto a = WhiteMaterial("a"), b = WhiteMaterial("b");
    for (int i = 0; i < 50; ++i) {
        AddQuad(i * 0.1f, 0, i * 0.1f + 1, 1, Color::White(), i % 3 ? a : b, i % 7);
    }
    host.Step();
    GlRenderer& renderer = *host.Renderer();
    const PixelRect rect{0, 0, 100, 100};
    renderer.DrawScene(host.GetScene(), rect);  // the first frame sizes the lists and uploads
    renderer.DrawScene(host.GetScene(), rect);
    const long before = allocations.load();
    for (int i = 0; i < 10; ++i) {
        renderer.DrawScene(host.GetScene(), rect);
    }
    EXPECT_EQ(allocations.load() - before, 0);
}

TEST_F(Picture, ASteadyFrameOfTheHouseBannersAllocatesNothing) {
    HouseAdverts house;
    // Words too long to sit inside a string, as most languages' are.
    const std::string longWords = "Make your own bathroom floors, and share them";
    house.SetLookup([&](const std::string&) -> const std::string& { return longWords; });
    house.Banners().ShowBanner(platform::BannerNetwork::Position::Top);
    house.Banners().ShowBanner(platform::BannerNetwork::Position::Bottom);
    GlRenderer& renderer = *host.Renderer();
    const PixelRect rect{0, 0, 100, 100};
    for (int frame = 0; frame < 2; ++frame) {  // the first frames set the words and size the lists
        house.Update(1.0 / 60);
        house.Draw(renderer, rect);
    }
    const long before = allocations.load();
    for (int frame = 0; frame < 10; ++frame) {
        house.Update(1.0 / 60);
        house.Draw(renderer, rect);
    }
    EXPECT_EQ(allocations.load() - before, 0);
}

}  // namespace
}  // namespace host
