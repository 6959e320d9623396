/*
 * Round-trips small hand-made pictures through EncodePng and DecodePng, and checks that damaged
 * bytes, oversized pictures and malformed images are refused. Sample supplies the shared 3 by 2
 * picture, so the limits and byte counts in the later tests follow from its size. Encoding signals
 * failure by an empty byte vector, decoding by Ok() being false with a reason in error.
 */
#include "platform/image/png.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

Image Sample() {
    Image image;
    image.width = 3;
    image.height = 2;
    // Six pixels, row by row, four bytes each. The third is fully transparent yet blue, so a
    // decoder that multiplied by alpha unasked would fail the exact comparison.
    image.rgba = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 10, 20, 30, 40, 90, 80, 70, 255, 1, 2, 3, 1};
    return image;
}

TEST(Png, EncodesAndDecodesEveryPixelExactly) {
    const Image image = Sample();
    std::string error;
    const std::vector<uint8_t> bytes = EncodePng(image, &error);
    ASSERT_FALSE(bytes.empty()) << error;
    const PngDecodeResult decoded = DecodePng(bytes);
    ASSERT_TRUE(decoded.Ok()) << decoded.error;
    EXPECT_EQ(decoded.image.width, 3);
    EXPECT_EQ(decoded.image.height, 2);
    EXPECT_EQ(decoded.image.rgba, image.rgba);
    EXPECT_FALSE(decoded.image.premultiplied);
}

TEST(Png, PremultipliesOnRequestAndWritesStraightAlpha) {
    Image red;
    red.width = 2;
    red.height = 1;
    red.rgba = {255, 0, 0, 128, 200, 100, 50, 0};
    const PngDecodeResult decoded = DecodePng(EncodePng(red), true);
    ASSERT_TRUE(decoded.Ok()) << decoded.error;
    EXPECT_TRUE(decoded.image.premultiplied);
    EXPECT_EQ(decoded.image.rgba, (std::vector<uint8_t>{128, 0, 0, 128, 0, 0, 0, 0}));

    // Written back, a premultiplied image comes out straight again.
    const PngDecodeResult straight = DecodePng(EncodePng(decoded.image));
    ASSERT_TRUE(straight.Ok());
    // Only the first pixel is compared: 128 * 255 / 128 gives 255 again, while the second had
    // alpha 0 and lost its colour in the first decode.
    EXPECT_EQ(std::vector<uint8_t>(straight.image.rgba.begin(), straight.image.rgba.begin() + 4),
              (std::vector<uint8_t>{255, 0, 0, 128}));
}

TEST(Png, RefusesDamagedFilesWithAReason) {
    const std::vector<uint8_t> good = EncodePng(Sample());
    ASSERT_FALSE(good.empty());

    EXPECT_FALSE(DecodePng(nullptr, 0).Ok());
    EXPECT_FALSE(DecodePng(std::vector<uint8_t>{'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}).Ok());
    // Every truncation, wherever it cuts, is refused (the last 12 bytes are the end marker).
    for (size_t n = 0; n + 12 < good.size(); ++n) {
        const PngDecodeResult r = DecodePng(good.data(), n);
        EXPECT_FALSE(r.Ok()) << n;
        EXPECT_FALSE(r.error.empty()) << n;
    }
    // A flipped bit in the header fails its checksum.
    std::vector<uint8_t> flipped = good;
    // Byte 20 is the top byte of the height, after 8 bytes of signature, 4 of length, 4 of type
    // and 4 of width.
    flipped[20] ^= 0x01;
    EXPECT_FALSE(DecodePng(flipped).Ok());
}

TEST(Png, RefusesPicturesPastTheLimits) {
    const std::vector<uint8_t> bytes = EncodePng(Sample());
    EXPECT_FALSE(DecodePng(bytes, false, {.maxSide = 2}).Ok());
    EXPECT_FALSE(DecodePng(bytes, false, {.maxPixels = 5}).Ok());
    // Both limits are inclusive: side 3 and 3 * 2 = 6 pixels just fit.
    EXPECT_TRUE(DecodePng(bytes, false, {.maxSide = 3, .maxPixels = 6}).Ok());
}

TEST(Png, WillNotEncodeAMalformedImage) {
    Image broken = Sample();
    // Leaves 23 bytes where 3 * 2 * 4 = 24 are needed.
    broken.rgba.pop_back();
    std::string error;
    EXPECT_TRUE(EncodePng(broken, &error).empty());
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(EncodePng(Image()).empty());
}

}  // namespace
}  // namespace platform
