// The virtual screen that the program tests look at.

#include <gtest/gtest.h>
// Xlib's macros would spoil GoogleTest's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <atomic>
#include <memory>
#include <thread>

#include "screen.h"

namespace kolvane {
namespace {

// A window of another client, on the screen for as long as this object lives.
class OtherWindow {
 public:
  explicit OtherWindow(Display* display) : display_(display) {
    window_ = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 40, 30, 0, 0, 0);
  }
  OtherWindow(const OtherWindow&) = delete;
  OtherWindow& operator=(const OtherWindow&) = delete;
  ~OtherWindow() { XDestroyWindow(display_, window_); }

  Window id() const { return window_; }

  void setProperty(const char* name, Atom type, int format, const void* data, int count) const {
    XChangeProperty(display_, window_, XInternAtom(display_, name, False), type, format, PropModeReplace,
                    static_cast<const unsigned char*>(data), count);
  }

 private:
  Display* display_;
  Window window_;
};

// As a program that refuses to start makes and drops windows before its box comes.
TEST(VirtualScreen, FindsTheBoxWhileOtherWindowsComeAndGo) {
  const VirtualScreen screen(200, 200);
  const std::unique_ptr<Display, decltype(&XCloseDisplay)> connection(XOpenDisplay(nullptr), XCloseDisplay);
  ASSERT_NE(connection, nullptr);
  Display* const display = connection.get();
  const OtherWindow box(display);
  const std::string title = "Kolvane";
  box.setProperty("_NET_WM_NAME", XInternAtom(display, "UTF8_STRING", False), 8, title.data(),
                  static_cast<int>(title.size()));
  const Atom dialogType = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
  box.setProperty("_NET_WM_WINDOW_TYPE", XA_ATOM, 32, &dialogType, 1);
  XMapWindow(display, box.id());
  XSync(display, False);

  std::atomic<bool> done = false;
  std::thread churn([&] {
    Display* const own = XOpenDisplay(nullptr);
    while (!done) {
      const OtherWindow passing(own);
      XMapWindow(own, passing.id());
      XFlush(own);
    }
    XCloseDisplay(own);
  });
  // The box lies below the others, so that a scan for a box that is not there asks about every window.
  int right = 0;
  for (int scan = 0; scan < 1000; ++scan) {
    right += screen.dialog(title) == box.id() && screen.dialog("Another") == 0 ? 1 : 0;
  }
  done = true;
  churn.join();
  EXPECT_EQ(right, 1000);
}

}  // namespace
}  // namespace kolvane
