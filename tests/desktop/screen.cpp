/*
 * Starts Xvfb as a child, points the environment at it so that later programs open there, and
 * reads the root window's pixels and message boxes over an Xlib connection. Screen and rendered
 * image pass through the same mask, so that their pixels can be compared. The connection is opened
 * after the server is up and closed before it is stopped.
 */
#include "screen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>

namespace kolvane {
namespace {

Pixels withoutAlpha(const void* start, int count) {
  Pixels pixels(static_cast<const uint32_t*>(start), static_cast<const uint32_t*>(start) + count);
  // The top byte is no part of the colour: 0xFF102030 and 0x00102030 both become 0x102030.
  for (uint32_t& pixel : pixels) pixel &= 0xFFFFFF;
  return pixels;
}

// A property of a window, as a string of bytes.
std::string property(_XDisplay* display, Window window, const char* name) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const Atom atom = XInternAtom(display, name, False);
  // The limit of 1024 counts units of 32 bits, so a value is cut after 4096 bytes.
  if (XGetWindowProperty(display, window, atom, 0, 1024, False, AnyPropertyType, &type, &format, &count,
                         &after, &data) != Success ||
      data == nullptr) {
    return "";
  }
  // Xlib hands over items of format 32 as longs, even where a long has 64 bits; an item of format
  // 8 is one byte.
  const std::string bytes(reinterpret_cast<const char*>(data),
                          count * (format == 32 ? sizeof(long) : format / 8));
  XFree(data);
  return bytes;
}

// Xlib has one handler for the whole process and passes it no context, so the former one is kept
// here. Two WindowsMayGo must not stand at once: the second would store the ignoring handler as
// the usual one, which would then call itself.
XErrorHandler usualHandler = nullptr;

// A window may go between the listing of the root's children and a question about it: a program that
// refuses to start makes short-lived windows before its box. Xlib would end the whole test over it.
int ignoringWindowsThatWent(_XDisplay* display, XErrorEvent* error) {
  if (error->error_code == BadWindow || error->error_code == BadDrawable) return 0;
  return usualHandler(display, error);
}

class WindowsMayGo {
 public:
  explicit WindowsMayGo(_XDisplay* display) : display_(display) {
    usualHandler = XSetErrorHandler(ignoringWindowsThatWent);
  }
  WindowsMayGo(const WindowsMayGo&) = delete;
  WindowsMayGo& operator=(const WindowsMayGo&) = delete;
  ~WindowsMayGo() {
    XSync(display_, False);  // every answer to the scan has come while the handler stands
    XSetErrorHandler(usualHandler);
  }

 private:
  _XDisplay* display_;
};

}  // namespace

Pixels pixelsOf(const Image& image) {
  const SDL_Surface& surface = image.pixels();
  return withoutAlpha(surface.pixels, surface.w * surface.h);
}

double distance(const Pixels& a, const Pixels& b) {
  int64_t sum = 0;
  // Both must have the same size, and not 0. For single pixels 0x102030 and 0x132030 the sum is 3,
  // and the result 3 / 3 = 1.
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
  // Xvfb picks a free display and writes its number once it is ready, so this read also waits for
  // the server.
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

unsigned long VirtualScreen::dialog(const std::string& title) const {
  const WindowsMayGo going(display_);
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count) == 0) return 0;
  const Atom dialogType = XInternAtom(display_, "_NET_WM_WINDOW_TYPE_DIALOG", False);
  // Laid out as `property` returns format 32, so that the type is found wherever it stands in the
  // window's list.
  const std::string dialogTypeBytes(reinterpret_cast<const char*>(&dialogType), sizeof(long));
  Window found = 0;
  for (unsigned int i = 0; i < count && found == 0; ++i) {
    XWindowAttributes attributes{};
    const bool shown =
        XGetWindowAttributes(display_, children[i], &attributes) != 0 && attributes.map_state == IsViewable;
    if (shown && property(display_, children[i], "_NET_WM_NAME") == title &&
        property(display_, children[i], "_NET_WM_WINDOW_TYPE").find(dialogTypeBytes) != std::string::npos) {
      found = children[i];
    }
  }
  if (children != nullptr) XFree(children);
  return found;
}

Pixels VirtualScreen::pixels() const {
  XImage* image = XGetImage(display_, DefaultRootWindow(display_), 0, 0, width_, height_, AllPlanes, ZPixmap);
  Pixels pixels = withoutAlpha(image->data, width_ * height_);
  // This frees the image's data too, so the pixels are copied first.
  XDestroyImage(image);
  return pixels;
}

}  // namespace kolvane
