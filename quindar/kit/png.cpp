/*
 * Converts frames to RGB images, and writes and reads RGB images as 8-bit RGB PNG files through
 * libpng. Each function reports failure in the caller's error string. Files are closed by a
 * unique_ptr on every return, and libpng errors come back through setjmp into a branch that frees
 * the libpng structures.
 */
#include "kit/png.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace kit {

namespace {

struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;

}  // namespace

RgbImage FrameImage(const Frame& frame, const Palette& palette) {
    // The image is sized to the whole screen, kScreenWidth by kScreenHeight.
    return RgbImage{kScreenWidth, kScreenHeight, FrameToRgb(frame, palette)};
}

bool WritePng(const std::string& path, const Frame& frame, const Palette& palette,
              std::string& error) {
    return WritePng(path, FrameImage(frame, palette), error);
}

bool WritePng(const std::string& path, const RgbImage& image, std::string& error) {
    FilePtr file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        error = "cannot create " + path;
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    // Info is created only when the write struct was; a failure of either lands in the branch
    // below.
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        error = "out of memory writing " + path;
        return false;
    }
    // The row buffer is built before setjmp, so a jump back finds it already constructed and the
    // return frees it.
    std::vector<uint8_t> row(static_cast<size_t>(image.width) * 3);
    // libpng jumps back here on an error in any of the calls below, making setjmp answer nonzero.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        error = "cannot write " + path;
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Rgb& c = image.At(x, y);
            row[3 * x] = c.r;
            row[3 * x + 1] = c.g;
            row[3 * x + 2] = c.b;
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // FileCloser ignores fclose's result, so this flush is where a write error still held in the
    // stdio buffer gets reported.
    if (std::fflush(file.get()) != 0) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

std::optional<RgbImage> ReadPng(const std::string& path, std::string& error) {
    FilePtr file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        error = "cannot open " + path;
        return std::nullopt;
    }
    uint8_t header[8];
    // Checking the 8-byte signature first gives a non-PNG file its own message.
    if (std::fread(header, 1, 8, file.get()) != 8 || png_sig_cmp(header, 0, 8) != 0) {
        error = path + " is not a PNG file";
        return std::nullopt;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        error = "out of memory reading " + path;
        return std::nullopt;
    }
    RgbImage image;
    std::vector<uint8_t> row;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        error = "cannot read " + path;
        return std::nullopt;
    }
    png_init_io(png, file.get());
    // Tells libpng that the signature bytes were already read from the file.
    png_set_sig_bytes(png, 8);
    png_read_info(png, info);
    // Whatever the stored form, read 8-bit RGB.
    png_set_strip_16(png);
    png_set_strip_alpha(png);
    png_set_packing(png);
    png_set_palette_to_rgb(png);
    png_set_gray_to_rgb(png);
    png_set_expand_gray_1_2_4_to_8(png);
    png_read_update_info(png, info);
    image.width = static_cast<int>(png_get_image_width(png, info));
    image.height = static_cast<int>(png_get_image_height(png, info));
    // After the transforms each row must hold exactly 3 bytes per pixel, e.g. 1920 bytes for a
    // width of 640; any other layout is refused.
    if (png_get_rowbytes(png, info) != static_cast<size_t>(image.width) * 3) {
        png_destroy_read_struct(&png, &info, nullptr);
        error = path + ": unexpected pixel format";
        return std::nullopt;
    }
    row.resize(static_cast<size_t>(image.width) * 3);
    image.pixels.resize(static_cast<size_t>(image.width) * image.height);
    for (int y = 0; y < image.height; ++y) {
        png_read_row(png, row.data(), nullptr);
        for (int x = 0; x < image.width; ++x) {
            // Row-major, at index y * width + x, the layout RgbImage::At reads.
            image.pixels[static_cast<size_t>(y) * image.width + x] =
                Rgb{row[3 * x], row[3 * x + 1], row[3 * x + 2]};
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return image;
}

}  // namespace kit
