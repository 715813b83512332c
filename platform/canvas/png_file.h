// PNG files of rendered screens, written for speed: zlib's fastest level
// and no row filter (flat colours compress about as well either way).
#pragma once

#include <string>

namespace pf {

// Writes opaque 32-bit pixels (cairo's ARGB32, native byte order) as an
// 8-bit RGB PNG.  Returns false when the file cannot be written or a pixel
// is not opaque (nothing is written then).
bool write_opaque_png(const std::string& path, const unsigned char* pixels, int width, int height, int stride);

}  // namespace pf
