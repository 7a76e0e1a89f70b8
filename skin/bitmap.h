#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

namespace brisk {

// A 24-bit picture: three bytes a pixel (red, green, blue), rows padded to four bytes.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height) { resize(width, height); }

    // New size; the pixels become black.
    void resize(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    int stride() const { return stride_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }

    uint8_t* row(int y) { return data_.data() + static_cast<std::size_t>(y) * stride_; }
    const uint8_t* row(int y) const { return data_.data() + static_cast<std::size_t>(y) * stride_; }

    // A view for drawing, without a copy; valid while the bitmap is neither resized nor gone.
    QImage view() const;

    friend bool operator==(const Bitmap& a, const Bitmap& b);

private:
    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;
    std::vector<uint8_t> data_;
};

}  // namespace brisk
