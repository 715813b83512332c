// The screen of a headless run as its PNG has it, and counts of its pixels.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/canvas/canvas_platform.h"
#include "support/test_support.h"

namespace testing_support {

// Written into a folder of the test's own (the suites of several builds run
// side by side in the one temporary folder), read back as palette colours,
// and the folder removed.
inline Picture screen_png(pf::CanvasPlatform& platform) {
    Picture pic;
    std::string dir = (std::filesystem::temp_directory_path() / "screen_png_XXXXXX").string();
    if (!mkdtemp(dir.data())) {
        ADD_FAILURE() << "no temporary folder";
        return pic;
    }
    const std::string path = dir + "/screen.png";
    EXPECT_TRUE(platform.write_png(path));
    EXPECT_TRUE(read_png(path, pic));
    std::filesystem::remove_all(dir);
    return pic;
}

// Pixels of exactly `colour` in the box from (x1, y1) up to, not including,
// (x2, y2).
inline int count_colour(const Picture& pic, int x1, int y1, int x2, int y2, int colour) {
    int n = 0;
    for (int y = y1; y < y2; ++y) {
        for (int x = x1; x < x2; ++x) n += pic.at(x, y) == colour;
    }
    return n;
}

// Pixels in the box that are not the background: ink of any colour, also
// anti-aliased.
inline int count_not_background(const Picture& pic, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y < y2; ++y) {
        for (int x = x1; x < x2; ++x) n += pic.at(x, y) != 15;
    }
    return n;
}

// A colour that must show within a pixel of (x, y): a point of a line, an
// arc or a dot.
struct InkAt {
    const char* what;
    int colour, x, y;
};
inline void expect_ink_at(const Picture& pic, const std::vector<InkAt>& points) {
    for (const auto& p : points) {
        EXPECT_GT(count_colour(pic, p.x - 1, p.y - 1, p.x + 2, p.y + 2, p.colour), 0) << p.what;
    }
}

// The box, up to (x2, y2), where one line, mark or label is drawn in `colour`.
struct InkBox {
    const char* what;
    int colour, x1, y1, x2, y2;
};
// Each box holds more than `at_least` pixels of its colour, and no pixel of
// a box's colour lies outside the boxes of that colour.
inline void expect_ink_only_in(const Picture& pic, const std::vector<InkBox>& boxes, int at_least) {
    for (const auto& b : boxes) {
        EXPECT_GT(count_colour(pic, b.x1, b.y1, b.x2, b.y2, b.colour), at_least) << b.what;
    }
    for (int y = 0; y < pic.height; ++y) {
        for (int x = 0; x < pic.width; ++x) {
            const int c = pic.at(x, y);
            bool listed = false, inside = false;
            for (const auto& b : boxes) {
                if (b.colour != c) continue;
                listed = true;
                inside = inside || (x >= b.x1 && x < b.x2 && y >= b.y1 && y < b.y2);
            }
            if (listed && !inside) {
                ADD_FAILURE() << "colour " << c << " out of place at (" << x << ", " << y << ")";
                return;
            }
        }
    }
}

}  // namespace testing_support
