// Preloaded into a program, it prints a line for each frame that the program has put on screen.

#include <dlfcn.h>

#include <cstdio>

struct SDL_Renderer;

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  static const auto present =
      reinterpret_cast<void (*)(SDL_Renderer*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  present(renderer);
  std::puts("frame");
  std::fflush(stdout);
}
