// What is on a screen, and a virtual one for the real program.
#pragma once

#include "hosts/desktop/screenshot.h"
#include "process.h"

struct _XDisplay;

namespace kolvane {

using Pixels = std::vector<uint32_t>;  // 0xRRGGBB, row by row

Pixels pixelsOf(const Image& image);

// The mean difference of a colour channel, from 0 to 255.
double distance(const Pixels& a, const Pixels& b);

// An Xvfb of its own. Programs started from now on open their windows on it.
class VirtualScreen {
 public:
  VirtualScreen(int width, int height);
  ~VirtualScreen();

  Pixels pixels() const;
  // The message box with this title that is on the screen, or 0.
  unsigned long dialog(const std::string& title) const;

 private:
  int width_, height_;
  Process server_;
  _XDisplay* display_;
};

}  // namespace kolvane
