#include "screen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>

namespace kolvane {
namespace {

Pixels withoutAlpha(const void* start, int count) {
  Pixels pixels(static_cast<const uint32_t*>(start), static_cast<const uint32_t*>(start) + count);
  for (uint32_t& pixel : pixels) pixel &= 0xFFFFFF;
  return pixels;
}

}  // namespace

Pixels pixelsOf(const Image& image) {
  const SDL_Surface& surface = image.pixels();
  return withoutAlpha(surface.pixels, surface.w * surface.h);
}

double distance(const Pixels& a, const Pixels& b) {
  int64_t sum = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    for (const int shift : {0, 8, 16}) sum += std::abs(int(a[i] >> shift & 255) - int(b[i] >> shift & 255));
  }
  return static_cast<double>(sum) / static_cast<double>(3 * a.size());
}

VirtualScreen::VirtualScreen(int width, int height)
    : width_(width),
      height_(height),
      server_({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0",
               std::to_string(width) + "x" + std::to_string(height) + "x24"}) {
  setenv("DISPLAY", (":" + server_.readLine()).c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  display_ = XOpenDisplay(nullptr);
  if (display_ == nullptr) throw std::runtime_error("cannot reach Xvfb");
}

VirtualScreen::~VirtualScreen() {
  XCloseDisplay(display_);
  kill(server_.id(), SIGTERM);  // lets it remove its socket
  server_.finish();
}

Pixels VirtualScreen::pixels() const {
  XImage* image = XGetImage(display_, DefaultRootWindow(display_), 0, 0, width_, height_, AllPlanes, ZPixmap);
  Pixels pixels = withoutAlpha(image->data, width_ * height_);
  XDestroyImage(image);
  return pixels;
}

}  // namespace kolvane
