/*
 * Reads and writes PNG, JPEG, GIF and BMP pictures as 24-bit Bitmaps. Each loader opens the file
 * or byte stream, checks the picture's size against kMaxImageSide and kMaxImagePixels before it
 * allocates any pixels, decodes to packed RGB or RGBA, and fills the bitmap. Every failure comes
 * back as a message naming the path. libpng and libjpeg report errors by longjmp, so their calls
 * sit in small functions that hold only C data in a state structure. Writers delete a half-written
 * file when writing or closing fails, and return an empty string on success.
 */
#include "skin/image_files.h"

// clang-format off
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>
// clang-format on
#include <gif_lib.h>
#include <png.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csetjmp>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "platform/files.h"

namespace brisk {
namespace {

// Size of the buffer that pngFail writes libpng's messages into; snprintf cuts longer ones.
constexpr std::size_t kMessageSize = 256;

std::string readFailure(const std::string& path, const std::string& why) {
    return "Cannot read picture \"" + path + "\": " + why;
}

std::string writeFailure(const std::string& path, const std::string& why) {
    return "Cannot write picture \"" + path + "\": " + why;
}

ImageLoad failed(const std::string& path, const std::string& why) {
    ImageLoad r;
    r.error = readFailure(path, why);
    return r;
}

// Both sides must be positive and at most kMaxImageSide, and their product at most
// kMaxImagePixels.
bool sizeAllowed(long long width, long long height) {
    return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
           width * height <= kMaxImagePixels;
}

std::string tooLarge(long long width, long long height) {
    return "picture too large or empty (" + std::to_string(width) + " x " + std::to_string(height) +
           ")";
}

// Copies tightly packed pixels (3 or 4 bytes each) into a bitmap; 4-byte pixels are RGBA and
// laid over black.
void fillBitmap(Bitmap& bitmap, const unsigned char* pixels, int width, int height, int channels) {
    bitmap.resize(width, height);
    for (int y = 0; y < height; ++y) {
        const unsigned char* in =
            pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * channels;
        uint8_t* out = bitmap.row(y);
        for (int x = 0; x < width; ++x, in += channels, out += 3) {
            // RGBA is laid over black by scaling each channel by alpha, with rounding: red 200 at
            // alpha 128 gives (200 * 128 + 127) / 255 = 100.
            if (channels == 4) {
                unsigned a = in[3];
                out[0] = static_cast<uint8_t>((in[0] * a + 127) / 255);
                out[1] = static_cast<uint8_t>((in[1] * a + 127) / 255);
                out[2] = static_cast<uint8_t>((in[2] * a + 127) / 255);
            } else {
                out[0] = in[0];
                out[1] = in[1];
                out[2] = in[2];
            }
        }
    }
}

// ---- PNG ----
// The functions that call setjmp hold only plain C data, all of it in the state structure.

void pngFail(png_structp png, png_const_charp message) {
    // The message goes into the buffer given as the error pointer. png_longjmp then returns to the
    // setjmp of the function that made the failing call, because libpng does not allow its error
    // handler to return.
    char* buffer = static_cast<char*>(png_get_error_ptr(png));
    std::snprintf(buffer, kMessageSize, "%s", message);
    png_longjmp(png, 1);
}

// Warnings are dropped and never stop a read.
void pngWarn(png_structp, png_const_charp) {}

// Every field is plain C data, so nothing needs a destructor when longjmp skips frames.
struct PngReadState {
    FILE* file;
    png_structp png;
    png_infop info;
    png_uint_32 width;
    png_uint_32 height;
    int depth;
    int colour;
    int interlace;
    unsigned char* pixels;  // RGBA, malloc
    png_bytep* rows;        // malloc
    char message[kMessageSize];
};

// Points each row at its slice of the RGBA buffer, width * 4 bytes apart.
void pngSetRows(PngReadState* s) {
    for (png_uint_32 y = 0; y < s->height; ++y) {
        s->rows[y] = s->pixels + static_cast<std::size_t>(y) * s->width * 4;
    }
}

// Reads the header: the size and the pixel layout.
bool pngReadHeader(PngReadState* s) {
    // s->message is the error pointer, so pngFail writes its text there.
    s->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, s->message, pngFail, pngWarn);
    if (s->png == nullptr) {
        std::snprintf(s->message, kMessageSize, "out of memory");
        return false;
    }
    s->info = png_create_info_struct(s->png);
    if (s->info == nullptr) {
        png_destroy_read_struct(&s->png, nullptr, nullptr);
        std::snprintf(s->message, kMessageSize, "out of memory");
        return false;
    }
    // A failed header read lands here with libpng's text already in s->message, and both read
    // structures are freed.
    if (setjmp(png_jmpbuf(s->png))) {
        png_destroy_read_struct(&s->png, &s->info, nullptr);
        return false;
    }
    png_init_io(s->png, s->file);
    png_read_info(s->png, s->info);
    png_get_IHDR(s->png, s->info, &s->width, &s->height, &s->depth, &s->colour, &s->interlace,
                 nullptr, nullptr);
    return true;
}

// Decodes the pixels after a successful header; the read structures are gone afterwards.
bool pngReadPixels(PngReadState* s) {
    // A new setjmp is needed because the one in pngReadHeader belongs to a frame that has
    // returned. On a jump, both buffers are freed whether or not they were allocated, and reset to
    // null.
    if (setjmp(png_jmpbuf(s->png))) {
        png_destroy_read_struct(&s->png, &s->info, nullptr);
        std::free(s->rows);
        s->rows = nullptr;
        std::free(s->pixels);
        s->pixels = nullptr;
        return false;
    }
    // These transforms turn every layout into 8-bit RGBA: palettes and low bit depths expand,
    // 16-bit channels shrink to 8, grey becomes RGB, and an opaque alpha of 0xff is added where
    // there is none.
    png_set_expand(s->png);
    png_set_strip_16(s->png);
    png_set_gray_to_rgb(s->png);
    png_set_filler(s->png, 0xff, PNG_FILLER_AFTER);
    // Makes png_read_image return interlaced files as whole, finished rows.
    png_set_interlace_handling(s->png);
    png_read_update_info(s->png, s->info);
    // After the transforms each row must be exactly width * 4 bytes. Any other layout is refused
    // before the buffer is sized by that rule.
    if (png_get_rowbytes(s->png, s->info) != static_cast<std::size_t>(s->width) * 4) {
        png_error(s->png, "unsupported pixel layout");
    }
    s->pixels = static_cast<unsigned char*>(
        std::malloc(static_cast<std::size_t>(s->width) * s->height * 4));
    s->rows = static_cast<png_bytep*>(std::malloc(sizeof(png_bytep) * s->height));
    if (s->pixels == nullptr || s->rows == nullptr) {
        png_error(s->png, "out of memory");
    }
    pngSetRows(s);
    png_read_image(s->png, s->rows);
    png_destroy_read_struct(&s->png, &s->info, nullptr);
    // The pixels stay allocated for the caller, who frees them after copying; only the row table
    // is freed here.
    std::free(s->rows);
    s->rows = nullptr;
    return true;
}

struct PngWriteState {
    FILE* file;
    png_structp png;
    png_infop info;
    png_uint_32 width;
    png_uint_32 height;
    png_bytep* rows;
    char message[kMessageSize];
};

// Writes an 8-bit RGB picture without interlace from the row pointers in s. The file is left open
// for the caller to close.
bool pngWritePlain(PngWriteState* s) {
    s->png = png_create_write_struct(PNG_LIBPNG_VER_STRING, s->message, pngFail, pngWarn);
    if (s->png == nullptr) {
        std::snprintf(s->message, kMessageSize, "out of memory");
        return false;
    }
    s->info = png_create_info_struct(s->png);
    if (s->info == nullptr) {
        png_destroy_write_struct(&s->png, nullptr);
        std::snprintf(s->message, kMessageSize, "out of memory");
        return false;
    }
    if (setjmp(png_jmpbuf(s->png))) {
        png_destroy_write_struct(&s->png, &s->info);
        return false;
    }
    png_init_io(s->png, s->file);
    png_set_IHDR(s->png, s->info, s->width, s->height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(s->png, s->info);
    png_write_image(s->png, s->rows);
    png_write_end(s->png, nullptr);
    png_destroy_write_struct(&s->png, &s->info);
    return true;
}

// ---- JPEG ----

struct JpegErrors {
    // pub must stay the first member, because libjpeg hands back a pointer to it and jpegFail
    // casts that pointer to the whole structure.
    jpeg_error_mgr pub;
    jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void jpegFail(j_common_ptr common) {
    auto* errors = reinterpret_cast<JpegErrors*>(common->err);
    (*common->err->format_message)(common, errors->message);
    // Jumps back to the setjmp of whichever read or write is running; libjpeg requires error_exit
    // never to return.
    std::longjmp(errors->jump, 1);
}

// A file that ends early is an error; other warnings are let through.
void jpegEmit(j_common_ptr common, int level) {
    // libjpeg passes level -1 for warnings. A premature end of data is raised to a fatal error, so
    // a truncated file fails instead of coming back partly filled.
    if (level < 0 && common->err->msg_code == JWRN_JPEG_EOF) {
        (*common->err->error_exit)(common);
    }
}

// Messages are never printed; jpegFail keeps the text of a fatal one.
void jpegQuiet(j_common_ptr) {}

void jpegInitErrors(JpegErrors* errors) {
    jpeg_std_error(&errors->pub);
    errors->pub.error_exit = jpegFail;
    errors->pub.emit_message = jpegEmit;
    errors->pub.output_message = jpegQuiet;
}

struct JpegReadState {
    jpeg_decompress_struct info;
    JpegErrors errors;
    FILE* file;
    unsigned char* pixels;  // RGB, malloc
    // Set when the header's size is refused, so the caller can tell that case from a damaged file.
    bool tooLarge;
};

void jpegReadRows(JpegReadState* s) {
    std::size_t rowBytes = static_cast<std::size_t>(s->info.output_width) * 3;
    while (s->info.output_scanline < s->info.output_height) {
        // Rows go in order to output_scanline * rowBytes, one scanline per call.
        JSAMPROW row = s->pixels + s->info.output_scanline * rowBytes;
        // A call that returns no row would loop forever, so it is raised as an end-of-input error.
        if (jpeg_read_scanlines(&s->info, &row, 1) != 1) {
            ERREXIT(&s->info, JERR_INPUT_EOF);
        }
    }
}

bool jpegReadPlain(JpegReadState* s) {
    // The error manager is attached before jpeg_create_decompress, as libjpeg requires.
    s->info.err = &s->errors.pub;
    jpegInitErrors(&s->errors);
    if (setjmp(s->errors.jump)) {
        jpeg_destroy_decompress(&s->info);
        std::free(s->pixels);
        s->pixels = nullptr;
        return false;
    }
    jpeg_create_decompress(&s->info);
    jpeg_stdio_src(&s->info, s->file);
    jpeg_read_header(&s->info, TRUE);
    // The size is checked after the header and before any pixel memory is taken. The object is
    // destroyed directly here because no jump follows.
    if (!sizeAllowed(s->info.image_width, s->info.image_height)) {
        s->tooLarge = true;
        jpeg_destroy_decompress(&s->info);
        return false;
    }
    // Grey JPEGs are asked for as RGB. A colour space libjpeg cannot turn into three components
    // fails at the check below.
    s->info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&s->info);
    if (s->info.output_components != 3) {
        ERREXIT(&s->info, JERR_CONVERSION_NOTIMPL);
    }
    s->pixels = static_cast<unsigned char*>(
        std::malloc(static_cast<std::size_t>(s->info.output_width) * s->info.output_height * 3));
    if (s->pixels == nullptr) {
        ERREXIT1(&s->info, JERR_OUT_OF_MEMORY, 0);
    }
    jpegReadRows(s);
    jpeg_destroy_decompress(&s->info);
    return true;
}

struct JpegWriteState {
    jpeg_compress_struct info;
    JpegErrors errors;
    FILE* file;
    unsigned width;
    unsigned height;
    int quality;
    // Pointers into the source bitmap's rows, one per line, top row first.
    unsigned char** rows;
};

void jpegWriteRows(JpegWriteState* s) {
    while (s->info.next_scanline < s->info.image_height) {
        JSAMPROW row = s->rows[s->info.next_scanline];
        jpeg_write_scanlines(&s->info, &row, 1);
    }
}

bool jpegWritePlain(JpegWriteState* s) {
    s->info.err = &s->errors.pub;
    jpegInitErrors(&s->errors);
    if (setjmp(s->errors.jump)) {
        jpeg_destroy_compress(&s->info);
        return false;
    }
    jpeg_create_compress(&s->info);
    jpeg_stdio_dest(&s->info, s->file);
    s->info.image_width = s->width;
    s->info.image_height = s->height;
    s->info.input_components = 3;
    s->info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&s->info);
    // TRUE limits the quantisation tables to baseline values.
    jpeg_set_quality(&s->info, s->quality, TRUE);
    jpeg_start_compress(&s->info, TRUE);
    jpegWriteRows(s);
    jpeg_finish_compress(&s->info);
    jpeg_destroy_compress(&s->info);
    return true;
}

// ---- files ----

struct FileCloser {
    // Closes the file when the scope ends, including on an early return.
    FILE* file;
    ~FileCloser() {
        if (file != nullptr) {
            std::fclose(file);
        }
    }
};

// Returns the text from the last dot, lower-cased, but only when that dot is in the last path
// part: "a/B.PNG" gives ".png", and "a.b/c" gives "".
std::string lowerExtension(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return "";
    }
    std::string ext = path.substr(dot);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

// Reads four bytes as a little-endian number; the caller makes sure byte at + 3 is inside d.
uint32_t le32(std::string_view d, std::size_t at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(d[at])) |
           static_cast<uint32_t>(static_cast<unsigned char>(d[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(d[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(d[at + 3])) << 24;
}

uint16_t le16(std::string_view d, std::size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(d[at]) |
                                 static_cast<unsigned char>(d[at + 1]) << 8);
}

void put32(std::string& d, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        d.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    }
}

void put16(std::string& d, uint16_t v) {
    d.push_back(static_cast<char>(v & 0xff));
    d.push_back(static_cast<char>(v >> 8));
}

// GifErrorString returns null for a code it does not know, and that case reads as "not a GIF
// file".
std::string gifReason(int code) {
    const char* text = GifErrorString(code);
    return text != nullptr ? text : "not a GIF file";
}

// giflib's read callback: UserData holds the FILE passed to DGifOpen, and a short count tells
// giflib the data has ended.
int gifRead(GifFileType* gif, GifByteType* buffer, int size) {
    return static_cast<int>(
        std::fread(buffer, 1, static_cast<std::size_t>(size), static_cast<FILE*>(gif->UserData)));
}

ImageLoad decodePng(FILE* file, const std::string& path, const ImageSizeCheck& check) {
    unsigned char signature[8];
    // The signature is checked first so that data which is not PNG gets a plain message. The
    // stream is then rewound because png_read_info reads the signature again.
    if (std::fread(signature, 1, 8, file) != 8 || png_sig_cmp(signature, 0, 8) != 0) {
        return failed(path, "not a PNG file");
    }
    std::rewind(file);
    PngReadState state{};
    state.file = file;
    if (!pngReadHeader(&state)) {
        return failed(path, std::string("damaged PNG file (") + state.message + ")");
    }
    std::string refusal;
    // The built-in limits come first. check, when given, can refuse a size the limits allow, and a
    // non-empty answer becomes the reason.
    if (!sizeAllowed(state.width, state.height)) {
        refusal = tooLarge(state.width, state.height);
    } else if (check) {
        refusal = check(static_cast<int>(state.width), static_cast<int>(state.height));
    }
    if (!refusal.empty()) {
        // The header read succeeded, so both read structures exist and are freed here before
        // returning.
        png_destroy_read_struct(&state.png, &state.info, nullptr);
        return failed(path, refusal);
    }
    if (!pngReadPixels(&state)) {
        return failed(path, std::string("damaged PNG file (") + state.message + ")");
    }
    ImageLoad r;
    fillBitmap(r.bitmap, state.pixels, static_cast<int>(state.width),
               static_cast<int>(state.height), 4);
    std::free(state.pixels);
    return r;
}

ImageLoad decodeJpeg(FILE* file, const std::string& path) {
    JpegReadState state{};
    state.file = file;
    if (!jpegReadPlain(&state)) {
        if (state.tooLarge) {
            return failed(path, tooLarge(state.info.image_width, state.info.image_height));
        }
        return failed(path, std::string("damaged JPEG file (") + state.errors.message + ")");
    }
    ImageLoad r;
    fillBitmap(r.bitmap, state.pixels, static_cast<int>(state.info.output_width),
               static_cast<int>(state.info.output_height), 3);
    std::free(state.pixels);
    return r;
}

ImageLoad decodeGif(FILE* file, const std::string& path) {
    int code = 0;
    GifFileType* gif = DGifOpen(file, gifRead, &code);
    if (gif == nullptr) {
        return failed(path, gifReason(code));
    }
    // Closes the GIF handle on every return after a successful open.
    struct Closer {
        GifFileType* gif;
        ~Closer() {
            int ignored = 0;
            DGifCloseFile(gif, &ignored);
        }
    } closer{gif};

    // The picture takes the size of the GIF's logical screen, and the frame is drawn into it at
    // its offset.
    const int screenWidth = gif->SWidth;
    const int screenHeight = gif->SHeight;
    if (!sizeAllowed(screenWidth, screenHeight)) {
        return failed(path, tooLarge(screenWidth, screenHeight));
    }
    // The transparent index from the last graphics control extension before the image, or none.
    int transparent = NO_TRANSPARENT_COLOR;
    for (;;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif, &type) == GIF_ERROR) {
            return failed(path, gifReason(gif->Error));
        }
        if (type == TERMINATE_RECORD_TYPE) {
            return failed(path, "the GIF file holds no picture");
        }
        if (type == EXTENSION_RECORD_TYPE) {
            int extCode = 0;
            GifByteType* ext = nullptr;
            if (DGifGetExtension(gif, &extCode, &ext) == GIF_ERROR) {
                return failed(path, gifReason(gif->Error));
            }
            // ext[0] is the block's length, and a graphics control block needs at least four
            // bytes.
            if (extCode == GRAPHICS_EXT_FUNC_CODE && ext != nullptr && ext[0] >= 4) {
                GraphicsControlBlock gcb{};
                if (DGifExtensionToGCB(ext[0], ext + 1, &gcb) == GIF_OK) {
                    transparent = gcb.TransparentColor;
                }
            }
            // The remaining sub-blocks of the extension are read and dropped until giflib returns
            // null.
            while (ext != nullptr) {
                if (DGifGetExtensionNext(gif, &ext) == GIF_ERROR) {
                    return failed(path, gifReason(gif->Error));
                }
            }
            continue;
        }
        if (type != IMAGE_DESC_RECORD_TYPE) {
            // Records of any other type are skipped.
            continue;
        }
        if (DGifGetImageDesc(gif) == GIF_ERROR) {
            return failed(path, gifReason(gif->Error));
        }
        const GifImageDesc& desc = gif->Image;
        // The frame gets its own side checks; the pixel-count limit was applied to the screen.
        if (desc.Width <= 0 || desc.Height <= 0 || desc.Width > kMaxImageSide ||
            desc.Height > kMaxImageSide) {
            return failed(path, "frame too large or empty (" + std::to_string(desc.Width) + " x " +
                                    std::to_string(desc.Height) + ")");
        }
        // The frame's local colour table wins over the global one.
        const ColorMapObject* map = desc.ColorMap != nullptr ? desc.ColorMap : gif->SColorMap;
        if (map == nullptr) {
            return failed(path, "the GIF file has no colour table");
        }
        ImageLoad r;
        // Only the first image is decoded. The bitmap starts black, and pixels the frame does not
        // cover, transparent pixels and indices past the colour table stay black.
        r.bitmap.resize(screenWidth, screenHeight);
        std::vector<GifPixelType> line(static_cast<std::size_t>(desc.Width));
        // Interlaced frames arrive in four passes: rows 0, 8, 16 and on, then 4, 12 and on, then
        // 2, 6 and on, then the odd rows. A 10-row frame arrives as 0, 8, 4, 2, 6, 1, 3, 5, 7, 9.
        static constexpr int kPassStart[] = {0, 4, 2, 1};
        static constexpr int kPassStep[] = {8, 8, 4, 2};
        const int passes = desc.Interlace ? 4 : 1;
        for (int pass = 0; pass < passes; ++pass) {
            const int start = desc.Interlace ? kPassStart[pass] : 0;
            const int step = desc.Interlace ? kPassStep[pass] : 1;
            for (int fy = start; fy < desc.Height; fy += step) {
                if (DGifGetLine(gif, line.data(), desc.Width) == GIF_ERROR) {
                    return failed(path, gifReason(gif->Error));
                }
                const int y = desc.Top + fy;
                // Rows outside the screen are still read, so giflib stays in step, but they are
                // not drawn.
                if (y < 0 || y >= screenHeight) {
                    continue;
                }
                uint8_t* out = r.bitmap.row(y);
                for (int fx = 0; fx < desc.Width; ++fx) {
                    const int x = desc.Left + fx;
                    const int index = line[static_cast<std::size_t>(fx)];
                    if (x >= screenWidth || index == transparent || index >= map->ColorCount) {
                        continue;
                    }
                    const GifColorType& c = map->Colors[index];
                    out[x * 3] = c.Red;
                    out[x * 3 + 1] = c.Green;
                    out[x * 3 + 2] = c.Blue;
                }
            }
        }
        return r;
    }
}

// Handles uncompressed 8-, 24- and 32-bit BMPs whose header is 40 bytes or more, checking each
// offset against the size of the data before reading from it.
ImageLoad decodeBmp(std::string_view d, const std::string& path) {
    const std::size_t size = d.size();
    if (size < 18 || d[0] != 'B' || d[1] != 'M') {
        return failed(path, "not a BMP file");
    }
    const uint32_t pixelOffset = le32(d, 10);
    const uint32_t headerSize = le32(d, 14);
    // Requiring the header to lie inside the data also puts every field read below, which all end
    // by byte 53, inside the data.
    if (headerSize < 40) {
        return failed(path, "unsupported BMP header (" + std::to_string(headerSize) + " bytes)");
    }
    if (14ULL + headerSize > size) {
        return failed(path, "the BMP header runs past the end of the file");
    }
    const long long width = static_cast<int32_t>(le32(d, 18));
    const long long rawHeight = static_cast<int32_t>(le32(d, 22));
    // A negative height marks rows stored top to bottom; otherwise the last stored row is the
    // picture's top row.
    const bool topDown = rawHeight < 0;
    const long long height = topDown ? -rawHeight : rawHeight;
    const int bits = le16(d, 28);
    const uint32_t compression = le32(d, 30);
    if (!sizeAllowed(width, height)) {
        return failed(path, tooLarge(width, height));
    }
    constexpr uint32_t kBiRgb = 0;
    constexpr uint32_t kBiBitfields = 3;
    bool supported = (bits == 24 || bits == 8 || bits == 32) && compression == kBiRgb;
    // The three masks are read at bytes 54, 58 and 62, just after a 40-byte header, so the data
    // must reach byte 66.
    if (bits == 32 && compression == kBiBitfields) {
        // Only the usual byte order: blue, green, red from low to high.
        supported = size >= 66 && le32(d, 54) == 0x00ff0000u && le32(d, 58) == 0x0000ff00u &&
                    le32(d, 62) == 0x000000ffu;
    }
    if (!supported) {
        return failed(path, "unsupported BMP format (" + std::to_string(bits) +
                                " bits a pixel, compression " + std::to_string(compression) + ")");
    }
    std::vector<uint32_t> palette;
    if (bits == 8) {
        // A colour count of 0 or more than 256 is read as a full table of 256 entries.
        uint32_t count = le32(d, 46);
        if (count == 0 || count > 256) {
            count = 256;
        }
        const unsigned long long paletteStart = 14ULL + headerSize;
        if (paletteStart + 4ULL * count > size) {
            return failed(path, "the BMP colour table runs past the end of the file");
        }
        for (uint32_t i = 0; i < count; ++i) {
            // Entries are stored blue, green, red, unused, so read as little-endian numbers, red
            // is bits 16 to 23.
            palette.push_back(le32(d, paletteStart + 4ULL * i));
        }
    }
    // Stored rows are padded to four bytes: width 3 at 24 bits gives ((72 + 31) / 32) * 4 = 12
    // bytes.
    const unsigned long long rowBytes =
        ((static_cast<unsigned long long>(width) * bits + 31) / 32) * 4;
    // The pixels must begin at or after the end of the header, and every stored row must end
    // inside the data.
    if (pixelOffset < 14ULL + headerSize ||
        static_cast<unsigned long long>(pixelOffset) + rowBytes * height > size) {
        return failed(path, "the BMP pixels lie outside the file");
    }
    ImageLoad r;
    r.bitmap.resize(static_cast<int>(width), static_cast<int>(height));
    for (long long y = 0; y < height; ++y) {
        const long long sourceRow = topDown ? y : height - 1 - y;
        const unsigned char* in =
            reinterpret_cast<const unsigned char*>(d.data()) + pixelOffset + rowBytes * sourceRow;
        uint8_t* out = r.bitmap.row(static_cast<int>(y));
        for (long long x = 0; x < width; ++x, out += 3) {
            if (bits == 8) {
                const unsigned index = in[x];
                // An index past a short table gives black.
                const uint32_t c = index < palette.size() ? palette[index] : 0;
                out[0] = static_cast<uint8_t>(c >> 16);
                out[1] = static_cast<uint8_t>(c >> 8);
                out[2] = static_cast<uint8_t>(c);
            } else {
                // 24- and 32-bit pixels are stored blue first, so the bytes are swapped into red,
                // green, blue order. A 32-bit pixel's fourth byte is ignored.
                const unsigned char* p = in + x * (bits / 8);
                out[0] = p[2];
                out[1] = p[1];
                out[2] = p[0];
            }
        }
    }
    return r;
}

template <typename Decode>
ImageLoad decodeFile(const std::string& path, const Decode& decode) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return failed(path, std::strerror(errno));
    }
    FileCloser closer{file};
    return decode(file);
}

}  // namespace

ImageLoad loadPng(const std::string& path, const ImageSizeCheck& check) {
    return decodeFile(path, [&](FILE* file) { return decodePng(file, path, check); });
}

ImageLoad loadJpeg(const std::string& path) {
    return decodeFile(path, [&](FILE* file) { return decodeJpeg(file, path); });
}

ImageLoad loadGif(const std::string& path) {
    return decodeFile(path, [&](FILE* file) { return decodeGif(file, path); });
}

ImageLoad loadBmp(const std::string& path) {
    // BMP is decoded from memory, so the whole file is read first, and a read error is passed on
    // unchanged.
    ReadResult file = readWholeFile(path);
    if (file.error) {
        ImageLoad r;
        r.error = *file.error;
        return r;
    }
    return decodeBmp(file.data, path);
}

// Decodes pictures already in memory. PNG gets no size check beyond the built-in limits.
ImageLoad decodeImage(std::string_view bytes, ImageFormat format, const std::string& name) {
    if (format == ImageFormat::Bmp) {
        return decodeBmp(bytes, name);
    }
    // A read-only stream over the bytes; fmemopen does not write in "rb" mode.
    FILE* file = fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb");
    if (file == nullptr) {
        return failed(name, std::strerror(errno));
    }
    FileCloser closer{file};
    if (format == ImageFormat::Png) {
        return decodePng(file, name, nullptr);
    }
    if (format == ImageFormat::Jpeg) {
        return decodeJpeg(file, name);
    }
    // Any format other than Bmp, Png and Jpeg is decoded as GIF.
    return decodeGif(file, name);
}

ImageLoad loadImageFile(const std::string& path) {
    // The type is chosen from the extension alone, ignoring case, and the content is not examined.
    // A PNG named .jpg therefore fails as a damaged JPEG.
    const std::string ext = lowerExtension(path);
    if (ext == ".png") {
        return loadPng(path);
    }
    if (ext == ".jpg" || ext == ".jpeg") {
        return loadJpeg(path);
    }
    if (ext == ".gif") {
        return loadGif(path);
    }
    if (ext == ".bmp") {
        return loadBmp(path);
    }
    return failed(path, "unknown picture type");
}

std::string savePng(const Bitmap& bitmap, const std::string& path) {
    if (bitmap.empty()) {
        return writeFailure(path, "the picture is empty");
    }
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return writeFailure(path, std::strerror(errno));
    }
    // The bitmap's rows go to libpng as they are; only width * 3 bytes of each row are read, never
    // the padding.
    std::vector<png_bytep> rows(static_cast<std::size_t>(bitmap.height()));
    for (int y = 0; y < bitmap.height(); ++y) {
        rows[static_cast<std::size_t>(y)] = const_cast<png_bytep>(bitmap.row(y));
    }
    PngWriteState state{};
    state.file = file;
    state.width = static_cast<png_uint_32>(bitmap.width());
    state.height = static_cast<png_uint_32>(bitmap.height());
    state.rows = rows.data();
    const bool written = pngWritePlain(&state);
    // The file is closed on every path after it opens, and a failed close counts as a failed
    // write.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        std::remove(path.c_str());
        // A failure inside libpng reports libpng's text, and a failed close reports errno.
        return writeFailure(path, written ? std::strerror(errno) : state.message);
    }
    return "";
}

std::string saveJpeg(const Bitmap& bitmap, const std::string& path, int quality) {
    if (bitmap.empty()) {
        return writeFailure(path, "the picture is empty");
    }
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return writeFailure(path, std::strerror(errno));
    }
    std::vector<unsigned char*> rows(static_cast<std::size_t>(bitmap.height()));
    for (int y = 0; y < bitmap.height(); ++y) {
        rows[static_cast<std::size_t>(y)] = const_cast<unsigned char*>(bitmap.row(y));
    }
    JpegWriteState state{};
    state.file = file;
    state.width = static_cast<unsigned>(bitmap.width());
    state.height = static_cast<unsigned>(bitmap.height());
    // Quality is clamped to libjpeg's scale of 1 to 100.
    state.quality = std::clamp(quality, 1, 100);
    state.rows = rows.data();
    const bool written = jpegWritePlain(&state);
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        std::remove(path.c_str());
        return writeFailure(path, written ? std::strerror(errno) : state.errors.message);
    }
    return "";
}

std::string saveGif(const Bitmap& bitmap, const std::string& path) {
    if (bitmap.empty()) {
        return writeFailure(path, "the picture is empty");
    }
    // A GIF stores each side in 16 bits.
    if (bitmap.width() > 65535 || bitmap.height() > 65535) {
        return writeFailure(path, "too large for a GIF file");
    }
    const int width = bitmap.width();
    const int height = bitmap.height();
    // The exact colours when there are at most 256, else a 6 x 7 x 6 colour cube.
    std::unordered_map<uint32_t, int> exact;
    // Collecting stops at the 257th colour, which is enough to show the exact table cannot be
    // used. Each new colour takes the next index.
    for (int y = 0; y < height && exact.size() <= 256; ++y) {
        const uint8_t* p = bitmap.row(y);
        for (int x = 0; x < width && exact.size() <= 256; ++x, p += 3) {
            const uint32_t key = static_cast<uint32_t>(p[0]) << 16 | p[1] << 8 | p[2];
            exact.emplace(key, static_cast<int>(exact.size()));
        }
    }
    const bool useExact = exact.size() <= 256;
    std::vector<GifColorType> colours(256, GifColorType{0, 0, 0});
    if (useExact) {
        for (const auto& [key, index] : exact) {
            colours[static_cast<std::size_t>(index)] =
                GifColorType{static_cast<GifByteType>(key >> 16),
                             static_cast<GifByteType>(key >> 8), static_cast<GifByteType>(key)};
        }
    } else {
        // The cube has 6 red, 7 green and 6 blue levels, 252 entries in all, so the last four
        // table slots stay black.
        for (int r = 0; r < 6; ++r) {
            for (int g = 0; g < 7; ++g) {
                for (int b = 0; b < 6; ++b) {
                    colours[static_cast<std::size_t>((r * 7 + g) * 6 + b)] =
                        GifColorType{static_cast<GifByteType>(r * 255 / 5),
                                     static_cast<GifByteType>(g * 255 / 6),
                                     static_cast<GifByteType>(b * 255 / 5)};
                }
            }
        }
    }
    std::vector<GifPixelType> indices(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const uint8_t* p = bitmap.row(y);
        for (int x = 0; x < width; ++x, p += 3) {
            int index;
            if (useExact) {
                index = exact.at(static_cast<uint32_t>(p[0]) << 16 | p[1] << 8 | p[2]);
            } else {
                // Each channel is rounded to its nearest level. Red 200 gives (1000 + 127) / 255 =
                // 4, green 200 gives (1200 + 127) / 255 = 5, and blue 0 gives 0, so the index is
                // (4 * 7 + 5) * 6 + 0 = 198.
                index = (((p[0] * 5 + 127) / 255) * 7 + (p[1] * 6 + 127) / 255) * 6 +
                        (p[2] * 5 + 127) / 255;
            }
            indices[static_cast<std::size_t>(y) * width + x] = static_cast<GifPixelType>(index);
        }
    }

    int code = 0;
    // The file is opened only after the indices are built, so a picture refused above leaves no
    // file. false lets an existing file be replaced.
    GifFileType* gif = EGifOpenFileName(path.c_str(), false, &code);
    if (gif == nullptr) {
        return writeFailure(path,
                            code == E_GIF_ERR_OPEN_FAILED ? std::strerror(errno) : gifReason(code));
    }
    ColorMapObject* map = GifMakeMapObject(256, colours.data());
    // The screen and its single image both use the 256-entry global table at 8 bits, with no local
    // table.
    bool ok = map != nullptr && EGifPutScreenDesc(gif, width, height, 8, 0, map) != GIF_ERROR &&
              EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) != GIF_ERROR;
    for (int y = 0; ok && y < height; ++y) {
        ok = EGifPutLine(gif, indices.data() + static_cast<std::size_t>(y) * width, width) !=
             GIF_ERROR;
    }
    if (!ok) {
        // The first error is kept; a close error is used only when everything before it worked.
        code = gif->Error;
    }
    GifFreeMapObject(map);
    int closeCode = 0;
    if (EGifCloseFile(gif, &closeCode) == GIF_ERROR && ok) {
        ok = false;
        code = closeCode;
    }
    if (!ok) {
        std::remove(path.c_str());
        return writeFailure(path, gifReason(code));
    }
    return "";
}

std::string saveBmp(const Bitmap& bitmap, const std::string& path) {
    if (bitmap.empty()) {
        return writeFailure(path, "the picture is empty");
    }
    // Rows are padded to four bytes: width 5 needs 15 bytes and is stored as 16.
    const uint32_t rowBytes = (static_cast<uint32_t>(bitmap.width()) * 3 + 3) & ~3u;
    const uint32_t pixelBytes = rowBytes * static_cast<uint32_t>(bitmap.height());
    std::string d;
    d.reserve(54 + pixelBytes);
    // A 14-byte file header and a 40-byte info header give the 54-byte offset to the pixels.
    d += "BM";
    put32(d, 54 + pixelBytes);
    put32(d, 0);
    put32(d, 54);
    put32(d, 40);
    put32(d, static_cast<uint32_t>(bitmap.width()));
    // A positive height means the rows are stored bottom up, so the loop below starts from the
    // bitmap's last row.
    put32(d, static_cast<uint32_t>(bitmap.height()));
    put16(d, 1);
    put16(d, 24);
    // Compression 0 means none; the two zero fields after the resolution mean no colour table.
    put32(d, 0);
    put32(d, pixelBytes);
    put32(d, 2835);  // 72 dots an inch
    put32(d, 2835);
    put32(d, 0);
    put32(d, 0);
    for (int y = bitmap.height() - 1; y >= 0; --y) {
        const uint8_t* p = bitmap.row(y);
        for (int x = 0; x < bitmap.width(); ++x, p += 3) {
            // Written blue, green, red, the byte order BMP stores.
            d.push_back(static_cast<char>(p[2]));
            d.push_back(static_cast<char>(p[1]));
            d.push_back(static_cast<char>(p[0]));
        }
        d.append(rowBytes - static_cast<uint32_t>(bitmap.width()) * 3, '\0');
    }
    // The whole file is built in memory before it is opened, so a failed open leaves nothing to
    // remove.
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return writeFailure(path, std::strerror(errno));
    }
    const bool written = std::fwrite(d.data(), 1, d.size(), file) == d.size();
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        std::remove(path.c_str());
        return writeFailure(path, std::strerror(errno));
    }
    return "";
}

}  // namespace brisk
