/*
 * Implements the padded 24-bit picture. resize reallocates zeroed pixels, view wraps them for Qt
 * without a copy, and equality compares only the visible bytes.
 */
#include "skin/bitmap.h"

#include <cstring>

namespace brisk {

void Bitmap::resize(int width, int height) {
    if (width <= 0 || height <= 0) {
        width_ = height_ = stride_ = 0;
        data_.clear();
        return;
    }
    width_ = width;
    height_ = height;
    // Rows round up to a multiple of four bytes: width 5 needs 15 bytes, and (15 + 3) & ~3 gives
    // 16.
    stride_ = (width * 3 + 3) & ~3;
    data_.assign(static_cast<std::size_t>(stride_) * static_cast<std::size_t>(height), 0);
}

QImage Bitmap::view() const {
    if (empty()) {
        return QImage();
    }
    return QImage(data_.data(), width_, height_, stride_, QImage::Format_RGB888);
}

bool operator==(const Bitmap& a, const Bitmap& b) {
    if (a.width_ != b.width_ || a.height_ != b.height_) {
        return false;
    }
    for (int y = 0; y < a.height_; ++y) {
        // Only width * 3 bytes of each row are compared, so padding bytes never affect equality.
        if (std::memcmp(a.row(y), b.row(y), static_cast<std::size_t>(a.width_) * 3) != 0) {
            return false;
        }
    }
    return true;
}

}  // namespace brisk
