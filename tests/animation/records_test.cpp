/*
 * Checks the records and helpers beneath the player by calling them directly: tween evaluation,
 * symbol lengths and copies, loader lookups, and the functions that handle text tags and keys. A
 * scene is made only where a loader is needed to look names up. Most tests are small tables or
 * hand-built symbols with numbers that can be followed on paper.
 */
#include <gtest/gtest.h>

#include "animation/text/text_format.h"
#include "fixtures.h"

namespace animation::test {
namespace {

TEST(TweenTest, ChannelsHoldTheLastKeyOutsideTheirKeysAndInterpolateBetween) {
    // Time 15 lies halfway between value 10 at 10 and value 4 at 20, which gives 7. Times before
    // the first key also give 4, the last key's value, and not the first key's 0. The third
    // argument, 99, is a number these keys cannot produce, so it would show at once if it came
    // back.
    const std::vector<Value> keys = {{0, 0}, {10, 10}, {4, 20}};  // value, time
    struct Case {
        float t, expected;
    } cases[] = {{-5, 4}, {0, 0}, {5, 5}, {10, 10}, {15, 7}, {20, 4}, {25, 4}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Tween::Eval(keys, c.t, 99), c.expected) << "t = " << c.t;
    }
    EXPECT_FLOAT_EQ(Tween::Eval({{3, 8}}, -100, 99), 3) << "one key holds everywhere";
    // Without keys each channel gives the value that changes nothing: scale 1, offset 0, alpha 1.
    Tween empty;
    EXPECT_EQ(empty.EvalScale(3), glm::vec3(1, 1, 1));
    EXPECT_EQ(empty.EvalPosition(3), glm::vec3(0));
    EXPECT_FLOAT_EQ(empty.EvalAlpha(3), 1);
    Tween skew;
    skew.skewX = {{1, 0}};
    EXPECT_FALSE(skew.IsValid()) << "skew is stored, never evaluated";
    skew.alpha = {{0.5f, 0}};
    EXPECT_TRUE(skew.IsValid());
    EXPECT_TRUE(skew.IsAlphaValid());
}

TEST(RecordsTest, LengthCountsOnlyDrawnLayers) {
    // The last frame of "art" starts at 10 and lasts 30, so the layer ends at 40. The longer sound
    // and guide layers would give 90 or 80 if they were counted.
    auto s = Sym("s", {L("empty", {}), L("sound", {F(0, 90)}, Sound), L("guide", {F(0, 80)}, Guide),
                       L("art", {F(0, 10), F(10, 30)}, Hidden)});
    EXPECT_FLOAT_EQ(s->layers[0].GetLength(), 0);
    EXPECT_FLOAT_EQ(s->GetLength(), 40) << "hidden layers count, sound and guide layers do not";
    auto silent = Sym("t", {L("sound", {F(0, 90)}, Sound), L("guide", {F(0, 80)}, Guide)});
    EXPECT_FLOAT_EQ(silent->GetLength(), 0);
    silent->layers[1].SetVisible(true);
    EXPECT_FALSE(silent->layers[1].guide) << "a guide shown becomes an ordinary layer";
    silent->layers[1].SetVisible(false);
    EXPECT_FALSE(silent->layers[1].visible);
}

TEST(RecordsTest, PrivateCopyStartsNestedSymbolsFromTheLibraryAndUnpinsLayers) {
    AnimationScene a;
    auto leaf = a.Add(Sym("leaf", {L("art", {F(0, 5, {Bmp("a1")})})}));
    auto tween = std::make_shared<Tween>();
    tween->motionX = {{0, 0}, {10, 5}};
    auto top = a.Add(Sym("top", {L("pinned", {F(0, 20, {Nested("leaf"), Txt("t", "hi")}, "", "", tween)}),
                                 L("voice", {F(0, 99)}, Sound)}));
    top->layers[0].overrideTime = 3;
    // Set by hand, as if the nested symbol had already been looked up. The copy must not keep this
    // pointer, or edits to it would reach the library.
    top->layers[0].frames[0].objects[0].symbol = leaf;

    auto copy = top->MakeLocalCopy(*a.loader);
    EXPECT_EQ(copy->name, "top.xml");
    // -1 means that the layer is not pinned; the original had been pinned to 3.
    EXPECT_FLOAT_EQ(copy->layers[0].overrideTime, -1);
    EXPECT_FLOAT_EQ(copy->GetLength(), 20) << "the sound layer stays out of the copy's length";
    // Because the pointer is shared, changing a key through the copy would change the original as
    // well.
    EXPECT_EQ(copy->layers[0].frames[0].tween, tween) << "tweens are shared";
    const InternalInstance& nested = copy->layers[0].frames[0].objects[0];
    EXPECT_TRUE(nested.local);
    ASSERT_TRUE(nested.symbol);
    EXPECT_NE(nested.symbol, leaf) << "a private copy of the library symbol";
    EXPECT_FALSE(copy->layers[0].frames[0].objects[1].local) << "a text is never a nested symbol";
    EXPECT_TRUE(top->HasMotionTween(*a.loader));
    EXPECT_FALSE(leaf->HasMotionTween(*a.loader));
}

TEST(RecordsTest, LoaderLooksNamesUpExactlyAndTakesTheFirst) {
    AnimationScene a;
    auto first = a.Add(Sym("twin", {}));
    a.Add(Sym("twin", {}));
    a.loader->atlases = {MakeAtlas("A", {"x"}), MakeAtlas("B", {"x", "y"})};
    a.loader->bitmaps = {{"pic", "one"}, {"pic", "two"}};
    EXPECT_EQ(a.loader->FindSymbol("twin.xml"), first);
    // Symbols are stored under their full name, so the ".xml" is needed.
    EXPECT_EQ(a.loader->FindSymbol("twin"), nullptr);
    auto x = a.loader->FindSprite("", "x");
    ASSERT_TRUE(x);
    // Second points into the loader's own atlas list, so replacing that list leaves earlier
    // results dangling.
    EXPECT_EQ(x->Second, &a.loader->atlases[0]);
    EXPECT_EQ(a.loader->FindSprite("", "y")->Second, &a.loader->atlases[1]);
    EXPECT_FALSE(a.loader->FindSprite("x", ""));
    EXPECT_EQ(*a.loader->GetMipmap("pic"), "one");
    EXPECT_EQ(a.loader->FLA(), "test_Mobile");
}

TEST(TextFormatTest, RemoveFormattingEndsOnAnyText) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"plain", "plain"},          {"a<<<run 80 1 0 0 1 >>>b", "ab"}, {"<<<x >>>a<<<y >>>b", "ab"},
        {"name<<<", "name<<<"},      {"<<<no end", "<<<no end"},        {">>>before<<<", ">>>before<<<"},
        {"a<<<b>>>c<<<d", "ac<<<d"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RemoveFormatting(c.in), c.out) << c.in;
    }
}

TEST(TextFormatTest, KeysReplaceBreaksAndSpacesAndDecodeEntities) {
    EXPECT_EQ(MakeLocKitKey("play now"), "play_now");
    // The return and the line feed are replaced one by one, which makes two underscores.
    EXPECT_EQ(MakeLocKitKey("two\r\nlines"), "two__lines");
    // A quote entity turns into a space, and that space stays while written spaces become
    // underscores. The trailing space is therefore part of the key, and a table row has to contain
    // it.
    EXPECT_EQ(MakeLocKitKey("say&quot;hi&quot;"), "say hi ");
    EXPECT_EQ(MakeLocKitKey("a&amp;b&lt;c&gt;"), "a&b<c>");
    EXPECT_EQ(MakeLocKitKey("score<<<big 90 1 1 1 1 >>>"), "score");
}

TEST(TextFormatTest, OnlyWellFormedRunTagsAreTags) {
    // The second argument is where the tag begins, after the "x".
    auto tag = ParseRunTag("x<<<run 120 1 0.5 0 1 >>>y", 1);
    ASSERT_TRUE(tag);
    EXPECT_FLOAT_EQ(tag->size, 120);
    EXPECT_FLOAT_EQ(tag->g, 0.5f);
    // The length covers the angle brackets too, so a caller can add it to the start to step over
    // the tag.
    EXPECT_EQ(tag->length, std::string("<<<run 120 1 0.5 0 1 >>>").size());
    // In turn: no closing mark, one colour number too few, a size that is no number, no space
    // before the closing mark, and nothing inside.
    for (const char* bad : {"<<<run 120 1 0 0 1", "<<<run 120 1 0 >>>", "<<<run big 1 0 0 1 >>>",
                            "<<<run 120 1 0 0 1>>>", "<<<>>>"}) {
        EXPECT_FALSE(ParseRunTag(bad, 0)) << bad;
    }
}

}  // namespace
}  // namespace animation::test
