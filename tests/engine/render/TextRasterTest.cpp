/*
 * Turns short texts into pictures and checks where the ink falls, which colour it has and what
 * size the text asks for. Request builds a plain white request without a box, a test changes the
 * spans, box or alignment it cares about, and RasterizeText returns the pixels with the preferred
 * size. InkOf then reduces the pixels to a count, bounds and colour sums, so the checks rest on
 * rough positions and not on exact glyph shapes.
 */
#include "engine/render/TextRaster.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/FontLibrary.h"

using engine::Color;
using engine::PixelImage;
using engine::RasterizeText;
using engine::TextAlign;
using engine::TextRequest;

namespace {

TextRequest Request(std::string text, std::string language = "en", int size = 32) {
    TextRequest request;
    request.spans = {{std::move(text), Color::White()}};
    request.language = std::move(language);
    request.pixelSize = size;
    return request;
}

// The bounds start inside out, left and top huge and right and bottom at -1, so that the first
// inked pixel sets all four. Both ends are inclusive.
struct Ink {
    int count = 0;
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
    long red = 0, blue = 0;
};

// Where the text put its ink, inside columns [from, to).
Ink InkOf(const PixelImage& image, int from = 0, int to = 1 << 30) {
    Ink ink;
    for (int y = 0; y < image.height; ++y)
        for (int x = std::max(from, 0); x < std::min(to, image.width); ++x) {
            const auto c = image.At(x, y);
            // Pixels less than half opaque, such as the soft edges of glyphs, do not count as ink,
            // so they cannot widen the bounds.
            if (c.a < 128) continue;
            ++ink.count;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
            ink.red += c.r;
            ink.blue += c.b;
        }
    return ink;
}

TEST(TextRasterTest, EveryScriptLeavesInk) {
    struct Case {
        const char* language;
        const char* text;
    };
    for (const Case& c : {Case{"en", "Level 12"}, Case{"ko", "레벨 클리어"}, Case{"ar", "مرحبا بالعالم"},
                          Case{"th", "สวัสดีครับ"}, Case{"hi", "नमस्ते दुनिया"}, Case{"ja", "こんにちは世界"},
                          Case{"zh-Hans", "你好世界"}}) {
        SCOPED_TRACE(c.language);
        const auto result = RasterizeText(Request(c.text, c.language));
        ASSERT_FALSE(result.pixels.empty());
        EXPECT_GT(InkOf(result.pixels).count, 150);
        EXPECT_GT(result.preferredWidth, 40);
        EXPECT_GT(result.preferredHeight, 30);
    }
}

TEST(FontLibraryTest, EachScriptFindsItsNotoFaceAndTheCjkLanguagesTheirOwnFace) {
    using engine::FontFace;
    auto& fonts = engine::FontLibrary::Shared();
    for (FontFace face : {FontFace::Latin, FontFace::Thai, FontFace::Arabic, FontFace::Devanagari})
        for (bool bold : {false, true})
            EXPECT_NE(fonts.Locate(face, bold).first.find("NotoSans"), std::string::npos) << static_cast<int>(face);
    const auto korean = fonts.Locate(FontFace::CjkKorean, false);
    const auto japanese = fonts.Locate(FontFace::CjkJapanese, false);
    const auto simplified = fonts.Locate(FontFace::CjkSimplified, false);
    const auto traditional = fonts.Locate(FontFace::CjkTraditional, false);
    EXPECT_NE(korean.first.find("NotoSansCJK"), std::string::npos);
    // Korean and Japanese share the first part of the result, so only the second tells their faces
    // apart. It matters because Unicode gives many Han characters one code point whose usual shape
    // depends on the language.
    EXPECT_EQ(korean.first, japanese.first);
    EXPECT_NE(korean.second, japanese.second);
    EXPECT_NE(simplified.second, traditional.second);
    EXPECT_NE(japanese.second, simplified.second);
    EXPECT_NE(fonts.Locate(FontFace::CjkKorean, true).first.find("Bold"), std::string::npos);
}

TEST(TextRasterTest, LongTextWrapsAtSpacesInsideTheBoxWidth) {
    auto request = Request("The quick brown fox jumps over the lazy dog", "en", 24);
    // Measured before the box width is set, as the same request is then reused for the wrapped
    // text.
    const float oneLine = RasterizeText(request).preferredHeight;
    request.boxWidth = 150;
    const auto result = RasterizeText(request);
    // The picture takes the width of the box, while the preferred width stays that of the
    // unwrapped line. The preferred height does follow the wrapping.
    EXPECT_EQ(result.pixels.width, 150);
    EXPECT_GT(result.preferredWidth, 150);  // what it would take unwrapped
    EXPECT_GE(result.preferredHeight, oneLine * 3);
    const Ink ink = InkOf(result.pixels);
    EXPECT_LT(ink.right, 150);
    // Ink below two line heights shows that a third line was really drawn, not just counted in the
    // height.
    EXPECT_GT(ink.bottom, oneLine * 2);
}

TEST(TextRasterTest, ChineseAndJapaneseWrapBetweenCharacters) {
    auto request = Request("日本語の文章を折り返します", "ja", 24);
    // Thirteen characters of about 24 pixels need some 312, so a box of 100 holds four a line and
    // the text takes about four lines. There is no space in it, so breaking at spaces alone would
    // leave one line.
    request.boxWidth = 100;
    const auto result = RasterizeText(request);
    EXPECT_GT(result.preferredHeight, RasterizeText(Request("日本語", "ja", 24)).preferredHeight * 2.5f);
    EXPECT_LT(InkOf(result.pixels).right, 100);
}

TEST(TextRasterTest, LineFeedsStartNewLines) {
    const auto one = RasterizeText(Request("A", "en", 20));
    const auto three = RasterizeText(Request("A\nB\nC", "en", 20));
    EXPECT_FLOAT_EQ(three.preferredHeight, one.preferredHeight * 3);
    // The width is that of the widest line, here the B, and not the sum of the three.
    EXPECT_FLOAT_EQ(three.preferredWidth, RasterizeText(Request("B", "en", 20)).preferredWidth);
}

TEST(TextRasterTest, AlignmentPlacesTheLineInTheBox) {
    struct Case {
        TextAlign align;
        int from, to;      // columns where the ink must be
        int top, bottom;   // rows where the ink must be
    };
    // The box of 300 x 200 is split into three columns of 100 and three bands of 60 rows with gaps
    // of 10 between them. The upper limits are exclusive.
    for (const Case& c : {Case{TextAlign::UpperLeft, 0, 100, 0, 60}, Case{TextAlign::MiddleCenter, 100, 200, 70, 130},
                          Case{TextAlign::LowerRight, 200, 300, 140, 200}}) {
        auto request = Request("Hi", "en", 32);
        request.boxWidth = 300;
        request.boxHeight = 200;
        request.align = c.align;
        const auto result = RasterizeText(request);
        ASSERT_EQ(result.pixels.width, 300);
        ASSERT_EQ(result.pixels.height, 200);
        const Ink ink = InkOf(result.pixels);
        // Without ink the starting bounds would pass all four checks below, so the count has to be
        // checked first.
        ASSERT_GT(ink.count, 0);
        EXPECT_GE(ink.left, c.from) << static_cast<int>(c.align);
        EXPECT_LT(ink.right, c.to) << static_cast<int>(c.align);
        EXPECT_GE(ink.top, c.top) << static_cast<int>(c.align);
        EXPECT_LT(ink.bottom, c.bottom) << static_cast<int>(c.align);
    }
}

// The left half of the picture is inked mostly in one colour and the right half in the other.
void ExpectRedAndBlueSides(const TextRequest& request, bool redOnTheLeft) {
    // White ink would give equal sums and fail the factor of 4. A side without ink fails too,
    // since 0 is not greater than 0.
    const auto result = RasterizeText(request);
    const int half = result.pixels.width / 2;
    const Ink left = InkOf(result.pixels, 0, half), right = InkOf(result.pixels, half);
    const Ink& red = redOnTheLeft ? left : right;
    const Ink& blue = redOnTheLeft ? right : left;
    EXPECT_GT(red.red, red.blue * 4);
    EXPECT_GT(blue.blue, blue.red * 4);
}

TEST(TextRasterTest, SpansKeepTheirColours) {
    TextRequest request = Request("", "en", 32);
    // Both spans hold the same letters, so the middle of the picture falls between them.
    request.spans = {{"MMM", Color(1, 0, 0)}, {"MMM", Color(0, 0, 1)}};
    ExpectRedAndBlueSides(request, true);
}

TEST(TextRasterTest, AnArabicLineReadsFromTheRightWithLatinInsideItInItsOwnOrder) {
    TextRequest request = Request("", "ar", 32);
    request.spans = {{"مرحبا ", Color(1, 0, 0)}, {"ABC", Color(0, 0, 1)}};
    ExpectRedAndBlueSides(request, false);  // the Latin word comes after the Arabic one: on its left
}

TEST(TextRasterTest, SpacesStayBetweenRunsThatReadInOppositeDirections) {
    TextRequest request = Request("", "en", 32);
    // The Arabic span ends in a space that must show on its right, before the 7, although the
    // Arabic itself runs to the left. Put on its left, it would double the first gap and close the
    // second.
    request.spans = {{"Level ", Color(1, 0, 0)}, {"مرحبا بالعالم ", Color(0, 1, 0)}, {"7", Color(0, 0, 1)}};
    const PixelImage pixels = RasterizeText(request).pixels;
    // The inked columns of each colour.
    int redRight = -1, greenLeft = 1 << 30, greenRight = -1, blueLeft = 1 << 30;
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x) {
            const auto c = pixels.At(x, y);
            if (c.a < 128) continue;
            // Each span has one pure colour, so a single strong channel tells which span a pixel
            // belongs to.
            if (c.r > 200) redRight = std::max(redRight, x);
            if (c.g > 200) greenLeft = std::min(greenLeft, x), greenRight = std::max(greenRight, x);
            if (c.b > 200) blueLeft = std::min(blueLeft, x);
        }
    const int before = greenLeft - redRight, after = blueLeft - greenRight;
    EXPECT_GT(before, 4);
    EXPECT_GT(after, 4);
    // Both gaps hold one space; the 8 pixels allowed cover the differing margins of the glyphs
    // beside them.
    EXPECT_LT(std::abs(before - after), 8) << before << " " << after;
}

TEST(TextRasterTest, EmptyTextGivesNoPicture) {
    const auto result = RasterizeText(Request("", "en"));
    EXPECT_TRUE(result.pixels.empty());
    EXPECT_EQ(result.preferredWidth, 0);
}

}  // namespace
