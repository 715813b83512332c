/* window_pixels WINDOW-ID grab FILE.ppm: writes what the window shows now as
 * an 8-bit PPM.
 * window_pixels WINDOW-ID same FILE.ppm: compares what the window shows now
 * with FILE (written by grab); prints "COUNT X1 Y1 X2 Y2", how many pixels
 * differ and their box (all 0 when none), and exits 0 when none differ.
 * Exits 1 when some do or the size is not FILE's, 2 on a bad argument, no
 * display or a failed request (the window gone, or resized as it was read).
 * One small process instead of a screenshot tool and an interpreter: on a
 * loaded machine each process started costs much more than its work. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int failed;

static int on_error(Display* d, XErrorEvent* e) {
    (void)d;
    (void)e;
    failed = 1;
    return 0;
}

static int shift_of(unsigned long mask) {
    int s = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++s;
    }
    return s;
}

/* The window's pixels as RGB, 3 bytes a pixel; NULL when it cannot be read. */
static unsigned char* grab(Display* d, Window w, int* width, int* height) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a) || failed) return NULL;
    XImage* im = XGetImage(d, w, 0, 0, (unsigned)a.width, (unsigned)a.height, AllPlanes, ZPixmap);
    XSync(d, False);
    if (!im || failed) return NULL;
    unsigned long masks[3] = {im->red_mask, im->green_mask, im->blue_mask};
    int shifts[3];
    unsigned long tops[3];
    for (int c = 0; c < 3; ++c) {
        shifts[c] = shift_of(masks[c]);
        tops[c] = masks[c] >> shifts[c];
        if (!tops[c]) tops[c] = 1;
    }
    unsigned char* rgb = malloc((size_t)a.width * (size_t)a.height * 3);
    if (!rgb) return NULL;
    unsigned char* p = rgb;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            unsigned long px = XGetPixel(im, x, y);
            for (int c = 0; c < 3; ++c) *p++ = (unsigned char)(((px & masks[c]) >> shifts[c]) * 255 / tops[c]);
        }
    }
    XDestroyImage(im);
    *width = a.width;
    *height = a.height;
    return rgb;
}

static unsigned char* read_ppm(const char* path, int* width, int* height) {
    FILE* f = fopen(path, "rb");
    if (!f) return NULL;
    int maxval = 0;
    unsigned char* rgb = NULL;
    if (fscanf(f, "P6 %d %d %d", width, height, &maxval) == 3 && maxval == 255 && fgetc(f) != EOF &&
        *width > 0 && *height > 0) {
        size_t n = (size_t)*width * (size_t)*height * 3;
        rgb = malloc(n);
        if (rgb && fread(rgb, 1, n, f) != n) {
            free(rgb);
            rgb = NULL;
        }
    }
    fclose(f);
    return rgb;
}

int main(int argc, char** argv) {
    if (argc != 4 || (strcmp(argv[2], "grab") && strcmp(argv[2], "same"))) {
        fprintf(stderr, "usage: window_pixels WINDOW-ID grab|same FILE.ppm\n");
        return 2;
    }
    Display* d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "window_pixels: cannot open display\n");
        return 2;
    }
    XSetErrorHandler(on_error);
    int w = 0, h = 0;
    unsigned char* now = grab(d, (Window)strtoul(argv[1], NULL, 0), &w, &h);
    XCloseDisplay(d);
    if (!now) {
        fprintf(stderr, "window_pixels: cannot read window %s\n", argv[1]);
        return 2;
    }
    if (!strcmp(argv[2], "grab")) {
        FILE* f = fopen(argv[3], "wb");
        int ok = f && fprintf(f, "P6\n%d %d\n255\n", w, h) > 0 && fwrite(now, 1, (size_t)w * h * 3, f) == (size_t)w * h * 3;
        if (f && fclose(f) != 0) ok = 0;
        if (!ok) fprintf(stderr, "window_pixels: cannot write %s\n", argv[3]);
        return ok ? 0 : 2;
    }
    int fw = 0, fh = 0;
    unsigned char* before = read_ppm(argv[3], &fw, &fh);
    if (!before) {
        fprintf(stderr, "window_pixels: cannot read %s\n", argv[3]);
        return 2;
    }
    if (fw != w || fh != h) {
        printf("%d 0 0 %d %d\n", w * h, w - 1, h - 1);
        return 1;
    }
    long count = 0;
    int x1 = w, y1 = h, x2 = -1, y2 = -1;
    for (int y = 0; y < h; ++y) {
        const unsigned char* a = before + (size_t)y * w * 3;
        const unsigned char* b = now + (size_t)y * w * 3;
        if (!memcmp(a, b, (size_t)w * 3)) continue;
        for (int x = 0; x < w; ++x) {
            if (memcmp(a + x * 3, b + x * 3, 3)) {
                ++count;
                if (x < x1) x1 = x;
                if (x > x2) x2 = x;
                if (y < y1) y1 = y;
                if (y > y2) y2 = y;
            }
        }
    }
    if (count == 0) x1 = y1 = x2 = y2 = 0;
    printf("%ld %d %d %d %d\n", count, x1, y1, x2, y2);
    return count == 0 ? 0 : 1;
}
