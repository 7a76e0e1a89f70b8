#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "skin/bitmap.h"

namespace brisk {

// Pictures larger than this are refused before any pixel memory is taken.
inline constexpr int kMaxImageSide = 16384;
inline constexpr long long kMaxImagePixels = 64LL * 1024 * 1024;

struct ImageLoad {
    Bitmap bitmap;
    std::string error;  // empty on success; names the file otherwise
    bool ok() const { return error.empty(); }
};

// Reads a picture by its extension (.png, .jpg/.jpeg, .gif, .bmp, any letter case). Transparent
// pixels are laid over black. A truncated, corrupt or absurd file gives an error, never a crash.
ImageLoad loadImageFile(const std::string& path);
// Decides from a picture's size, read from its header before any pixel is decoded, whether it
// is taken: empty to take it, otherwise why not.
using ImageSizeCheck = std::function<std::string(int width, int height)>;
ImageLoad loadPng(const std::string& path, const ImageSizeCheck& check = nullptr);
ImageLoad loadJpeg(const std::string& path);
ImageLoad loadGif(const std::string& path);  // the first frame
ImageLoad loadBmp(const std::string& path);

// The same decoders over a picture held in memory; errors name `name`.
enum class ImageFormat { Png, Jpeg, Gif, Bmp };
ImageLoad decodeImage(std::string_view bytes, ImageFormat format, const std::string& name);

// Writes a picture; returns an error naming the file, or empty on success.
std::string savePng(const Bitmap& bitmap, const std::string& path);
std::string saveJpeg(const Bitmap& bitmap, const std::string& path, int quality = 90);
std::string saveGif(const Bitmap& bitmap, const std::string& path);  // 256-colour palette
std::string saveBmp(const Bitmap& bitmap, const std::string& path);  // 24-bit, bottom-up

}  // namespace brisk
