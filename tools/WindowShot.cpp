// Writes the picture of the first top-level window on $DISPLAY as a PNG:
//   pemblet_window_shot OUT.png
// The screenshots in the README are taken with it on a private X server
// where the game's window is the only one (tools/screenshots).
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <png.h>

#include <cstdio>
#include <vector>

namespace {

// The bits of `pixel` under `mask`, scaled to 0-255.
unsigned Channel(unsigned long pixel, unsigned long mask) {
  // A zero mask would leave the bit search below without an end, so it yields 0 at once.
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1) == 0) ++shift;
  // The shift moves the field to bit 0, and top becomes its largest value. For a mask of 0xF800,
  // the shift is 11 and top is 31, so a field of 16 scales to 16 × 255 / 31 = 131.
  const unsigned long top = mask >> shift;
  return static_cast<unsigned>(((pixel & mask) >> shift) * 255 / top);
}

bool WritePng(const char* path, const XImage& image) {
  FILE* file = std::fopen(path, "wb");
  if (file == nullptr) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  // On an error, libpng jumps back here through setjmp; the structures are freed and the file is
  // closed before returning false.
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, png_uint_32(image.width), png_uint_32(image.height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_byte> row(size_t(image.width) * 3);
  // XGetPixel takes a non-const XImage, so the const reference is cast away only to read pixels.
  auto& source = const_cast<XImage&>(image);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const unsigned long pixel = XGetPixel(&source, x, y);
      row[size_t(x) * 3 + 0] = png_byte(Channel(pixel, image.red_mask));
      row[size_t(x) * 3 + 1] = png_byte(Channel(pixel, image.green_mask));
      row[size_t(x) * 3 + 2] = png_byte(Channel(pixel, image.blue_mask));
    }
    // Rows are written one by one as 8-bit RGB triples, so only one row's buffer is ever held.
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // A failure to flush when the file closes also reports failure.
  return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fputs("cannot open the display\n", stderr);
    return 1;
  }
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  // The status stays 1 unless a picture is taken and written.
  int status = 1;
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) != 0 &&
      count > 0) {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, children[0], &attributes);
    // The whole first child of the root window is read from its own origin, at the size its
    // attributes report.
    XImage* image = XGetImage(display, children[0], 0, 0, unsigned(attributes.width),
                              unsigned(attributes.height), AllPlanes, ZPixmap);
    if (image != nullptr) {
      status = WritePng(argv[1], *image) ? 0 : 1;
      XDestroyImage(image);
    }
  } else {
    std::fputs("no window to take\n", stderr);
  }
  // The child list is freed even when it was empty or no picture was taken.
  if (children != nullptr) XFree(children);
  XCloseDisplay(display);
  return status;
}
