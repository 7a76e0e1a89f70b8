/*
 * Tests the image loader and savers across PNG, JPEG, GIF and BMP. Helpers build test pictures,
 * and the `formats()` table pairs each extension with a saver for the round-trip tests. Byte
 * builders hand-craft PNG, BMP and GIF files whose headers claim chosen sizes, offsets and
 * layouts. Every failed load must say which file failed, by the path or name passed in, and leave
 * the bitmap empty; `expectErrorNamingFile` checks this in one place.
 */
#include "skin/image_files.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <QColor>
#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace brisk {
namespace {

// Makes many distinct colours: red rises with x from 0 to 255, green with y, and blue mixes both,
// so only lossless formats can reproduce it exactly.
Bitmap gradient(int width, int height) {
    Bitmap b(width, height);
    for (int y = 0; y < height; ++y) {
        uint8_t* p = b.row(y);
        for (int x = 0; x < width; ++x, p += 3) {
            // `std::max(1, ...)` keeps a 1-pixel width from dividing by zero. For width 37 the
            // divisor is 36, so x = 18 gives 127 and x = 36 gives 255; for width 1, x = 0 gives 0.
            p[0] = static_cast<uint8_t>(x * 255 / std::max(1, width - 1));
            p[1] = static_cast<uint8_t>(y * 255 / std::max(1, height - 1));
            p[2] = static_cast<uint8_t>((x * 7 + y * 13) & 0xff);
        }
    }
    return b;
}

// Without sharp edges, which JPEG keeps only roughly.
Bitmap smooth(int width, int height) {
    Bitmap b(width, height);
    for (int y = 0; y < height; ++y) {
        uint8_t* p = b.row(y);
        for (int x = 0; x < width; ++x, p += 3) {
            // Each channel stays well inside 0..255 (red 40..189, green 30..209, blue 100..159),
            // so JPEG has no clipped extremes to drift from. For example, x = 36 and width 37 give
            // 40 + 5400 / 37 = 185.
            p[0] = static_cast<uint8_t>(40 + x * 150 / width);
            p[1] = static_cast<uint8_t>(30 + y * 180 / height);
            p[2] = static_cast<uint8_t>(100 + (x + y) * 60 / (width + height));
        }
    }
    return b;
}

// At most 4 x 4 x 4 colours, so a GIF keeps them exactly.
Bitmap fewColours(int width, int height) {
    Bitmap b(width, height);
    for (int y = 0; y < height; ++y) {
        uint8_t* p = b.row(y);
        for (int x = 0; x < width; ++x, p += 3) {
            // Each channel takes four values (red 0, 85, 170, 255; green 1, 81, 161, 241; blue 3,
            // 63, 123, 183), giving at most 64 combinations.
            p[0] = static_cast<uint8_t>((x % 4) * 85);
            p[1] = static_cast<uint8_t>((y % 4) * 80 + 1);
            p[2] = static_cast<uint8_t>(((x + y) % 4) * 60 + 3);
        }
    }
    return b;
}

// Reads `b` with `a`'s size, so callers check that the sizes match first. It returns the largest
// absolute difference of any single byte over all rows.
int largestDifference(const Bitmap& a, const Bitmap& b) {
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int i = 0; i < a.width() * 3; ++i) {
            // The bytes are promoted to int before subtracting, so a negative difference reaches
            // `std::abs` intact instead of wrapping.
            worst = std::max(worst, std::abs(a.row(y)[i] - b.row(y)[i]));
        }
    }
    return worst;
}

using Saver = std::function<std::string(const Bitmap&, const std::string&)>;

struct Format {
    const char* extension;
    Saver save;
};

// Built once on first call. Tests pick entries by index, so the order png, jpg, gif, bmp must stay
// as it is. JPEG is saved at quality 95.
const std::vector<Format>& formats() {
    static const std::vector<Format> all = {
        {".png", [](const Bitmap& b, const std::string& p) { return savePng(b, p); }},
        {".jpg", [](const Bitmap& b, const std::string& p) { return saveJpeg(b, p, 95); }},
        {".gif", [](const Bitmap& b, const std::string& p) { return saveGif(b, p); }},
        {".bmp", [](const Bitmap& b, const std::string& p) { return saveBmp(b, p); }},
    };
    return all;
}

// `EXPECT` rather than `ASSERT`, so one call reports every broken part of the failure contract.
void expectErrorNamingFile(const ImageLoad& r, const std::string& path) {
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error.find(path), std::string::npos) << r.error;
    EXPECT_TRUE(r.bitmap.empty());
}

TEST(ImageFiles, RoundTripsInEveryFormat) {
    const Saver png = formats()[0].save;
    const Saver jpeg = formats()[1].save;
    const Saver gif = formats()[2].save;
    const Saver bmp = formats()[3].save;
    struct Case {
        const char* extension;
        Saver save;
        Bitmap picture;
        int tolerance;
    };
    // The upper-case and mixed-case extensions, and `.JPEG` beside `.jpg`, require `loadImageFile`
    // to accept them too. The 37-wide BMP needs row padding (111 bytes to 112) while the 4-wide
    // one (12 bytes) needs none. JPEG is judged by the largest byte difference only.
    const std::vector<Case> cases = {
        {".png", png, gradient(37, 23), 0},   {".PNG", png, gradient(1, 1), 0},
        {".bmp", bmp, gradient(37, 23), 0},   {".bmp", bmp, gradient(4, 3), 0},
        {".jpg", jpeg, smooth(37, 23), 8},    {".JPEG", jpeg, smooth(16, 16), 8},
        {".gif", gif, fewColours(37, 23), 0}, {".Gif", gif, gradient(2, 2), 0},
    };
    test::TempFolder dir;
    for (const Case& c : cases) {
        // Extensions repeat across cases, so the trace adds the width to tell the cases apart.
        SCOPED_TRACE(std::string(c.extension) + " " + std::to_string(c.picture.width()));
        // Every case writes the same base name, overwriting the previous case's file.
        const std::string path = dir.path() + "picture" + c.extension;
        ASSERT_EQ(c.save(c.picture, path), "");
        ImageLoad loaded = loadImageFile(path);
        ASSERT_TRUE(loaded.ok()) << loaded.error;
        ASSERT_EQ(loaded.bitmap.width(), c.picture.width());
        ASSERT_EQ(loaded.bitmap.height(), c.picture.height());
        if (c.tolerance == 0) {
            EXPECT_TRUE(loaded.bitmap == c.picture);
        } else {
            EXPECT_LE(largestDifference(loaded.bitmap, c.picture), c.tolerance);
        }
    }
}

TEST(ImageFiles, BytesInMemoryDecodeLikeTheFile) {
    // Each format is paired with its index in `formats()`, so the bytes given to `decodeImage`
    // come from the matching saver.
    const std::vector<std::pair<ImageFormat, std::size_t>> kinds = {{ImageFormat::Png, 0},
                                                                    {ImageFormat::Jpeg, 1},
                                                                    {ImageFormat::Gif, 2},
                                                                    {ImageFormat::Bmp, 3}};
    test::TempFolder dir;
    for (const auto& [format, index] : kinds) {
        const Format& f = formats()[index];
        SCOPED_TRACE(f.extension);
        const std::string path = dir.path() + "picture" + f.extension;
        ASSERT_EQ(f.save(fewColours(9, 5), path), "");
        const ImageLoad fromFile = loadImageFile(path);
        ASSERT_TRUE(fromFile.ok()) << fromFile.error;
        // `readText` is used here to fetch the file's raw bytes, which must decode exactly as
        // loading the file did.
        const std::string bytes = test::readText(path);
        const ImageLoad fromBytes = decodeImage(bytes, format, "in memory");
        ASSERT_TRUE(fromBytes.ok()) << fromBytes.error;
        EXPECT_TRUE(fromBytes.bitmap == fromFile.bitmap);
        // Empty and half-length input must each fail. With no path, the error must carry the name
        // given to `decodeImage` instead.
        expectErrorNamingFile(decodeImage("", format, "in memory"), "in memory");
        expectErrorNamingFile(decodeImage(bytes.substr(0, bytes.size() / 2), format, "in memory"),
                              "in memory");
    }
}

TEST(ImageFiles, GifWithManyColoursKeepsSizeAndStaysClose) {
    test::TempFolder dir;
    const std::string path = dir.path() + "many.gif";
    // 64 × 48 pixels with distinct red and green pairs give 3072 colours, more than a GIF palette
    // holds, so `saveGif` must reduce them; 26 bounds the error per byte.
    Bitmap picture = gradient(64, 48);
    ASSERT_EQ(saveGif(picture, path), "");
    ImageLoad loaded = loadGif(path);
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    ASSERT_EQ(loaded.bitmap.width(), 64);
    ASSERT_EQ(loaded.bitmap.height(), 48);
    EXPECT_LE(largestDifference(loaded.bitmap, picture), 26);
}

TEST(ImageFiles, SavedBmpHasPaddedBottomUpRows) {
    test::TempFolder dir;
    const std::string path = dir.path() + "pad.bmp";
    Bitmap picture(3, 2);    // 9 bytes a row, padded to 12
    picture.row(0)[0] = 10;  // top-left red
    picture.row(1)[2] = 20;  // bottom-left blue
    ASSERT_EQ(saveBmp(picture, path), "");
    const std::string data = test::readText(path);
    // A 14-byte file header plus a 40-byte info header come before the pixels; then 2 rows of 12
    // bytes, with pixels stored blue, green, red.
    ASSERT_EQ(data.size(), 54u + 2 * 12);
    EXPECT_EQ(static_cast<unsigned char>(data[54]), 20);       // first stored row is the bottom
    // 54 + 12 starts the second stored row, and + 2 reaches the red byte of its first pixel, which
    // belongs to the top row.
    EXPECT_EQ(static_cast<unsigned char>(data[54 + 14]), 10);  // second row: red of top-left
}

// Pictures written by another library, including alpha laid over black.
TEST(ImageFiles, PngVariantsFromQtLoadOverBlack) {
    QImage source(19, 11, QImage::Format_ARGB32);
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            // Alpha is (x × 40) % 256, so it wraps as x grows (x = 18 gives 208), giving a spread
            // of partly transparent columns.
            source.setPixelColor(x, y, QColor(x * 13, 255 - y * 20, (x * y) % 256, (x * 40) % 256));
        }
    }
    struct Case {
        const char* name;
        QImage image;
    };
    // Qt writes each of these with a different pixel layout. The expected colours are read back
    // from each converted image, so colours lost in converting to indexed, grey or mono do not
    // count against the loader.
    const std::vector<Case> cases = {
        {"argb", source},
        {"rgba64", source.convertToFormat(QImage::Format_RGBA64)},
        {"opaque rgb", source.convertToFormat(QImage::Format_RGB32)},
        {"indexed", source.convertToFormat(QImage::Format_Indexed8)},
        {"grey", source.convertToFormat(QImage::Format_Grayscale8)},
        {"grey16", source.convertToFormat(QImage::Format_Grayscale16)},
        {"mono", source.convertToFormat(QImage::Format_Mono)},
    };
    test::TempFolder dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.path() + c.name + ".png";
        ASSERT_TRUE(c.image.save(QString::fromStdString(path), "PNG"));
        ImageLoad loaded = loadPng(path);
        ASSERT_TRUE(loaded.ok()) << loaded.error;
        ASSERT_EQ(loaded.bitmap.width(), c.image.width());
        ASSERT_EQ(loaded.bitmap.height(), c.image.height());
        int worst = 0;
        for (int y = 0; y < c.image.height(); ++y) {
            for (int x = 0; x < c.image.width(); ++x) {
                const QColor want = c.image.pixelColor(x, y);
                // Laying over black scales each channel by alpha / 255; red 130 at alpha 80
                // expects 10400 / 255 = 40. A tolerance of 1 absorbs rounding.
                const int expected[3] = {want.red() * want.alpha() / 255,
                                         want.green() * want.alpha() / 255,
                                         want.blue() * want.alpha() / 255};
                for (int i = 0; i < 3; ++i) {
                    worst =
                        std::max(worst, std::abs(loaded.bitmap.row(y)[x * 3 + i] - expected[i]));
                }
            }
        }
        EXPECT_LE(worst, 1);
    }
}

TEST(ImageFiles, TransparentPixelsBecomeBlack) {
    QImage image(2, 1, QImage::Format_ARGB32);
    // The fully transparent pixel must load black whatever colour it holds, while the opaque one
    // keeps its colour exactly.
    image.setPixel(0, 0, qRgba(200, 100, 50, 0));
    image.setPixel(1, 0, qRgba(200, 100, 50, 255));
    test::TempFolder dir;
    const std::string path = dir.path() + "alpha.png";
    ASSERT_TRUE(image.save(QString::fromStdString(path), "PNG"));
    ImageLoad loaded = loadPng(path);
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    const uint8_t* p = loaded.bitmap.row(0);
    EXPECT_EQ(std::vector<int>(p, p + 6), (std::vector<int>{0, 0, 0, 200, 100, 50}));
}

TEST(ImageFiles, MissingEmptyAndGarbageFilesGiveErrors) {
    test::TempFolder dir;
    // `.txt` and no extension at all are included, so an unknown or missing extension must also
    // end in an error naming the file.
    for (const char* ext : {".png", ".jpg", ".jpeg", ".gif", ".bmp", ".txt", ""}) {
        SCOPED_TRACE(ext);
        const std::string missing = dir.path() + "missing" + ext;
        expectErrorNamingFile(loadImageFile(missing), missing);
        const std::string empty = dir.path() + "empty" + ext;
        test::writeText(empty, "");
        expectErrorNamingFile(loadImageFile(empty), empty);
        const std::string garbage = dir.path() + "garbage" + ext;
        std::string bytes;
        // 3000 bytes of varied filler (0..250) from multiplying by 7919 modulo 251.
        for (int i = 0; i < 3000; ++i) {
            bytes.push_back(static_cast<char>((i * 7919) % 251));
        }
        test::writeText(garbage, bytes);
        expectErrorNamingFile(loadImageFile(garbage), garbage);
    }
}

TEST(ImageFiles, TruncatedFilesGiveErrors) {
    test::TempFolder dir;
    for (const Format& f : formats()) {
        SCOPED_TRACE(f.extension);
        const std::string whole = dir.path() + "whole" + f.extension;
        ASSERT_EQ(f.save(gradient(37, 23), whole), "");
        const std::string data = test::readText(whole);
        const std::string cut = dir.path() + "cut" + f.extension;
        // Half of each saved file is kept, so the header is usually intact while the pixel data
        // ends early.
        test::writeText(cut, data.substr(0, data.size() / 2));
        expectErrorNamingFile(loadImageFile(cut), cut);
    }
}

// Big-endian, as PNG lengths, sizes and CRCs are stored.
void appendBig32(std::string& d, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        d.push_back(static_cast<char>((v >> shift) & 0xff));
    }
}

// Little-endian with a chosen width of 2 or 4 bytes, as BMP and GIF fields are stored.
void appendLittle(std::string& d, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        d.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    }
}

// The length counts the body only, and the CRC covers type plus body, computed with zlib's `crc32`
// from 0. The chunks therefore pass a CRC check, and a refusal must come from their content.
void appendPngChunk(std::string& d, const std::string& type, const std::string& body) {
    appendBig32(d, static_cast<uint32_t>(body.size()));
    const std::string typed = type + body;
    d += typed;
    appendBig32(d, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()),
                                               static_cast<uInt>(typed.size()))));
}

// A PNG whose header claims the given size while its pixel data is tiny, so any refusal has to
// come from the claimed width and height.
std::string pngClaiming(uint32_t width, uint32_t height) {
    std::string d = "\x89PNG\r\n\x1a\n";
    std::string header;
    appendBig32(header, width);
    appendBig32(header, height);
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB
    appendPngChunk(d, "IHDR", header);
    appendPngChunk(d, "IDAT", std::string("\x78\x9c\x03\x00\x00\x00\x00\x01", 8));
    appendPngChunk(d, "IEND", "");
    return d;
}

// Writes a 14-byte file header, a 40-byte info header and exactly 64 filler bytes. The file-size
// field stays 118 and the pixel offset is taken as given, so a loader has to check offsets and
// sizes against the real length. For example, 30 × 30 at 24 bits needs 30 rows of 92 bytes, far
// beyond the 64 present.
std::string bmpClaiming(int32_t width, int32_t height, uint16_t bits, uint32_t pixelOffset,
                        uint32_t compression = 0) {
    std::string d = "BM";
    appendLittle(d, 54 + 64, 4);
    appendLittle(d, 0, 4);
    appendLittle(d, pixelOffset, 4);
    appendLittle(d, 40, 4);
    appendLittle(d, static_cast<uint32_t>(width), 4);
    appendLittle(d, static_cast<uint32_t>(height), 4);
    appendLittle(d, 1, 2);
    appendLittle(d, bits, 2);
    appendLittle(d, compression, 4);
    // The five zero fields after compression, which end the 40-byte info header.
    for (int i = 0; i < 5; ++i) {
        appendLittle(d, 0, 4);
    }
    d.append(64, '\x7f');
    return d;
}

std::string gifClaiming(int screenWidth, int screenHeight, int frameWidth, int frameHeight) {
    std::string d = "GIF89a";
    appendLittle(d, static_cast<uint32_t>(screenWidth), 2);
    appendLittle(d, static_cast<uint32_t>(screenHeight), 2);
    d += std::string("\x80\x00\x00", 3);  // global table of two colours
    d += std::string("\x00\x00\x00\xff\xff\xff", 6);
    // `,` starts the frame, and four zero bytes place it at left 0, top 0; screen size and frame
    // size are claimed separately.
    d += ',';
    appendLittle(d, 0, 4);
    appendLittle(d, static_cast<uint32_t>(frameWidth), 2);
    appendLittle(d, static_cast<uint32_t>(frameHeight), 2);
    d += std::string("\x00\x02\x02\x4c\x01\x00;", 7);
    return d;
}

TEST(ImageFiles, HostileHeadersAreRefusedByName) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;  // part of the expected message
    };
    // "wide.png" shows that one side alone can be too large. An `INT32_MIN` height cannot be
    // negated within `int32_t`. An offset of `0xfffffff0` wraps when added to a size in 32-bit
    // arithmetic. An 8-bit BMP with colours-used left at 0 implies a 256-entry table of 1024
    // bytes, more than the 64 that follow.
    const std::vector<Case> cases = {
        {"huge.png", pngClaiming(60000, 60000), "large"},
        {"wide.png", pngClaiming(20000, 1), "large"},
        {"huge.bmp", bmpClaiming(60000, 60000, 24, 54), "large"},
        {"huge top-down.bmp", bmpClaiming(60000, -60000, 24, 54), "large"},
        {"lowest height.bmp", bmpClaiming(2, INT32_MIN, 24, 54), "large"},
        {"huge.gif", gifClaiming(60000, 60000, 1, 1), "large"},
        {"huge frame.gif", gifClaiming(2, 2, 60000, 60000), "large"},
        {"offset past end.bmp", bmpClaiming(4, 4, 24, 1000000), "outside"},
        {"offset wraps.bmp", bmpClaiming(4, 4, 24, 0xfffffff0u), "outside"},
        {"pixels past end.bmp", bmpClaiming(30, 30, 24, 54), "outside"},
        {"offset inside header.bmp", bmpClaiming(2, 2, 24, 20), "outside"},
        {"four bits.bmp", bmpClaiming(4, 4, 4, 54), "unsupported"},
        {"run length.bmp", bmpClaiming(4, 4, 8, 54, 1), "unsupported"},
        {"palette past end.bmp", bmpClaiming(4, 4, 8, 54), "colour table"},
    };
    test::TempFolder dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.path() + c.name;
        test::writeText(path, c.bytes);
        ImageLoad loaded = loadImageFile(path);
        expectErrorNamingFile(loaded, path);
        EXPECT_NE(loaded.error.find(c.reason), std::string::npos) << loaded.error;
    }
}

TEST(ImageFiles, PngSizeCheckDecidesFromTheHeaderBeforeDecoding) {
    test::TempFolder dir;
    // The header claims 8192 x 8192 over pixel data that would not decode: the size decides.
    const std::string claiming = dir.path() + "claiming.png";
    test::writeText(claiming, pngClaiming(8192, 8192));
    std::vector<std::pair<int, int>> seen;
    // `side` is captured by value because `atMost`'s parameter ends when it returns, while `seen`
    // outlives every checker. A checker refuses by returning a non-empty message.
    auto atMost = [&](int side) {
        return [&seen, side](int width, int height) {
            seen.emplace_back(width, height);
            return width > side || height > side ? std::string("too large here") : std::string();
        };
    };
    ImageLoad refused = loadPng(claiming, atMost(4096));
    expectErrorNamingFile(refused, claiming);
    EXPECT_NE(refused.error.find("too large here"), std::string::npos) << refused.error;
    // Exactly one call, with the header's numbers, shows the check runs once, before any pixel
    // data is read.
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{8192, 8192}}));

    const std::string small = dir.path() + "small.png";
    ASSERT_EQ(savePng(gradient(9, 4), small), "");
    // The test is `>` rather than `>=`, so 9 × 4 is accepted by a limit of 9.
    ImageLoad taken = loadPng(small, atMost(9));
    ASSERT_TRUE(taken.ok()) << taken.error;
    EXPECT_TRUE(taken.bitmap == gradient(9, 4));
}

TEST(ImageFiles, BmpVariantsLoad) {
    // 2 x 2, red green / blue white, in several layouts.
    auto header = [](int32_t height, uint16_t bits, uint32_t offset, uint32_t headerSize,
                     uint32_t colours) {
        std::string d = "BM";
        appendLittle(d, 0, 4);
        appendLittle(d, 0, 4);
        appendLittle(d, offset, 4);
        appendLittle(d, headerSize, 4);
        appendLittle(d, 2, 4);
        appendLittle(d, static_cast<uint32_t>(height), 4);
        appendLittle(d, 1, 2);
        appendLittle(d, bits, 2);
        appendLittle(d, 0, 4);
        for (int i = 0; i < 3; ++i) {
            appendLittle(d, 0, 4);
        }
        appendLittle(d, colours, 4);
        appendLittle(d, 0, 4);
        d.append(headerSize - 40, '\0');
        return d;
    };
    // At 24 bits, 2 pixels take 6 bytes, padded to 8. The bottom-up file stores the bottom row
    // first and the top-down one, with its negative height, the top row first.
    const std::string bottom24 = std::string("\xff\x00\x00\xff\xff\xff\x00\x00", 8);
    const std::string top24 = std::string("\x00\x00\xff\x00\xff\x00\x00\x00", 8);
    std::string bottomUp24 = header(2, 24, 54, 40, 0) + bottom24 + top24;
    std::string topDown24 = header(-2, 24, 54, 40, 0) + top24 + bottom24;
    // At 32 bits a row is 8 bytes with no padding, and the pixels start after the 14-byte file
    // header and the 124-byte header.
    std::string v5header32 = header(2, 32, 14 + 124, 124, 0) +
                             std::string("\xff\x00\x00\x00\xff\xff\xff\x00", 8) +
                             std::string("\x00\x00\xff\x00\x00\xff\x00\x00", 8);
    // Four table entries of 4 bytes put the pixels at 54 + 16; each row then holds two 1-byte
    // indices padded to 4 bytes.
    std::string paletted = header(2, 8, 54 + 16, 40, 4) +
                           std::string("\x00\x00\xff\x00\x00\xff\x00\x00", 8) +
                           std::string("\xff\x00\x00\x00\xff\xff\xff\x00", 8) +
                           std::string("\x02\x03\x00\x00\x00\x01\x00\x00", 8);
    // Byte 0 of row 0 is the red of the top-left pixel, and byte 4 is the green of the top-right
    // one; the bottom row becomes blue, then white.
    Bitmap expected(2, 2);
    expected.row(0)[0] = 255;
    expected.row(0)[4] = 255;
    expected.row(1)[2] = 255;
    std::fill(expected.row(1) + 3, expected.row(1) + 6, 255);

    test::TempFolder dir;
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"bottom-up 24", bottomUp24},
        {"top-down 24", topDown24},
        {"v5 header 32", v5header32},
        {"paletted 8", paletted},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        const std::string path = dir.path() + name + ".bmp";
        test::writeText(path, bytes);
        ImageLoad loaded = loadBmp(path);
        ASSERT_TRUE(loaded.ok()) << loaded.error;
        EXPECT_TRUE(loaded.bitmap == expected);
    }
}

TEST(ImageFiles, GifFrameSitsInsideTheScreenWithTransparencyBlack) {
    // A 4 x 3 screen; a 2 x 1 frame at (1, 1) whose second pixel is transparent.
    std::string d = "GIF89a";
    appendLittle(d, 4, 2);
    appendLittle(d, 3, 2);
    d += std::string("\x80\x00\x00", 3);
    d += std::string("\x10\x20\x30\xf0\xe0\xd0", 6);
    d += std::string("\x21\xf9\x04\x01\x00\x00\x01\x00", 8);  // transparent index 1
    d += ',';
    // The frame starts at left 1, top 1 and is 2 wide and 1 high.
    appendLittle(d, 1, 2);
    appendLittle(d, 1, 2);
    appendLittle(d, 2, 2);
    appendLittle(d, 1, 2);
    // A zero packed byte means no local colour table and no interlacing, so the global table's two
    // colours apply.
    d += '\0';
    // LZW, minimum code size 2: clear, 0, 1, end.
    d += std::string("\x02\x02\x44\x0a\x00;", 6);
    test::TempFolder dir;
    const std::string path = dir.path() + "frame.gif";
    test::writeText(path, d);
    ImageLoad loaded = loadGif(path);
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    // Only screen pixel (1, 1) takes colour 0. The transparent pixel at (2, 1) and the area
    // outside the frame stay black.
    Bitmap expected(4, 3);
    expected.row(1)[3] = 0x10;
    expected.row(1)[4] = 0x20;
    expected.row(1)[5] = 0x30;
    EXPECT_TRUE(loaded.bitmap == expected);
}

TEST(ImageFiles, SavingToAMissingFolderNamesTheFile) {
    test::TempFolder dir;
    const std::string base = dir.path() + "no such folder/picture";
    for (const Format& f : formats()) {
        SCOPED_TRACE(f.extension);
        const std::string path = base + f.extension;
        // The savers return an error string rather than failing silently; it must contain the full
        // path for every format.
        const std::string error = f.save(gradient(5, 5), path);
        EXPECT_NE(error.find(path), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace brisk
