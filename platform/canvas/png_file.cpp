#include "platform/canvas/png_file.h"

#include <png.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace pf {

bool write_opaque_png(const std::string& path, const unsigned char* pixels, int width, int height, int stride) {
    if (width <= 0 || height <= 0) return false;
    std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * 3);
    bool opaque = true;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        std::fclose(f);
        return false;
    }
    // libpng reports errors by longjmp: only the row buffer, made before, has a destructor.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        std::remove(path.c_str());
        return false;
    }
    png_init_io(png, f);
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    for (int y = 0; y < height && opaque; ++y) {
        const unsigned char* row = pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride);
        unsigned char* out = rgb.data();
        std::uint32_t alpha = 0xFF;
        for (int x = 0; x < width; ++x, row += 4, out += 3) {
            std::uint32_t p;
            std::memcpy(&p, row, 4);  // 0xAARRGGBB in native order
            alpha &= p >> 24;
            out[0] = static_cast<unsigned char>(p >> 16);
            out[1] = static_cast<unsigned char>(p >> 8);
            out[2] = static_cast<unsigned char>(p);
        }
        opaque = alpha == 0xFF;
        if (opaque) png_write_row(png, rgb.data());
    }
    if (opaque) png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    bool closed = std::fclose(f) == 0;
    if (!opaque) std::remove(path.c_str());
    return opaque && closed;
}

}  // namespace pf
