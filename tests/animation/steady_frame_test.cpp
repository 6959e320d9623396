/*
 * Replaces the global new and delete so that allocations are counted while a flag is set, then
 * plays a scene until it has settled and expects 48 further steps to allocate nothing. The
 * replacement holds for the whole program, but memory taken directly from malloc is not counted.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "animation/stage/stage.h"
#include "animation/tree/layer.h"
#include "fixtures.h"

// Counts the allocations of this test program while a test asks for it.
namespace {
// Atomic because new can be called from any thread.
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

void* Allocate(std::size_t size) noexcept {
    if (counting) {
        ++allocations;
        // With this variable set, the program stops at the first counted allocation, so a debugger
        // shows who made it.
        if (std::getenv("KEL_TRAP_ALLOCATION") != nullptr) {
            __builtin_trap();
        }
    }
    // malloc may return null for size 0, which the throwing operators would report as being out of
    // memory.
    return std::malloc(size == 0 ? 1 : size);
}
}  // namespace

void* operator new(std::size_t size) {
    if (void* p = Allocate(size)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
// These free what the operators above took from malloc.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace animation::test {
namespace {

TEST(SteadyFrameTest, PlayingSymbolsAllocateNothing) {
    AnimationScene a;
    auto font = std::make_shared<FakeFont>();
    // Recording the requested text would grow a string in each step and be counted.
    font->record = false;
    a.loader->font = font;
    a.loader->atlases = {MakeAtlas("A", {"a1"}), MakeAtlas("B", {"b1"})};
    auto move = std::make_shared<Tween>();
    move->motionX = {{0, 0}, {10, 12}};
    auto leaf = a.Add(Sym("leaf", {L("art", {F(0, 12, {Bmp("a1"), Bmp("b1")}, "", "", move)})}, true));
    auto screen = a.Add(Sym("screen",
                            {L("t", {F(0, 24, {Txt("title", "Kelvarin <<<big 90 1 0 0 1 >>>2")})}),
                             L("art", {F(0, 24, {Nested("leaf"), Nested("leaf", Fla::Loop::PlayOne)})})},
                            true));
    platform::SceneObject::Create("stage", a.root)->Add<Stage>();
    auto& flat = a.Player(screen, "flat");
    auto& open = a.Player(screen, "open");
    // One player is drawn flat and one expanded, so both ways are measured.
    open.open = true;
    a.loader->lockit = "key,English\ntitle,Welcome\n";
    a.loader->languageToChange = FLALoader::Language::English;
    a.Frames(2);
    flat.Play(true);
    open.Play(true);
    a.Frames(30);  // every buffer and renderer has been made

    allocations = 0;
    counting = true;
    // 48 steps take the 24-frame screen through two loops, so the wrap is measured too.
    a.Frames(48);
    // Counting ends before the checks, which may allocate themselves.
    counting = false;
    EXPECT_EQ(allocations, 0);
    // Makes sure that symbols were drawn at all; a scene that drew nothing would also allocate
    // nothing.
    EXPECT_GT(Stage::MaxNSymbolRendered, 0);
}

}  // namespace
}  // namespace animation::test
