// The yardstick: a bare SDL program with a window like the game's and the sound opened. It shows one picture
// and waits. With --each it then shows each file named on standard input, and prints the milliseconds taken.
//
//   kolvane-bare PICTURE [--each]

#include <SDL_image.h>

#include <iostream>

#include "hosts/desktop/speaker.h"
#include "hosts/desktop/window.h"
#include "measuring.h"

namespace kolvane {
namespace {

void show(SDL_Renderer* renderer, const std::string& file) {
  const Owned<SDL_Texture> picture = own(IMG_LoadTexture(renderer, file.c_str()), file);
  int width = 0, height = 0;
  SDL_QueryTexture(picture.get(), nullptr, nullptr, &width, &height);
  SDL_SetTextureScaleMode(picture.get(), SDL_ScaleModeLinear);
  SDL_Rect to{};
  SDL_GetRendererOutputSize(renderer, &to.w, nullptr);
  to.h = to.w * height / width;
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, picture.get(), nullptr, &to);
  SDL_RenderPresent(renderer);
}

void run(const std::string& picture, bool each) {
  const Library display = openDisplay();
  const Speaker speaker(0);
  Window window;
  // Clear of the game's window, which would otherwise have less to draw.
  if (each) SDL_SetWindowPosition(SDL_RenderGetWindow(window.renderer()), 0, 0);
  window.show();
  show(window.renderer(), picture);
  if (!each) {
    for (SDL_Event event; SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT;) {
    }
    return;
  }
  for (std::string file; std::getline(std::cin, file);) {
    const Stopwatch watch;
    show(window.renderer(), file);
    std::cout << watch.millis() << std::endl;
  }
}

}  // namespace
}  // namespace kolvane

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  kolvane::run(argv[1], argc > 2);
}
