// Ownership of SDL's objects and libraries.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace kolvane {

// The pointer's type picks the overload, and unique_ptr never calls it for null.
struct SdlDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
  void operator()(Mix_Chunk* sound) const { Mix_FreeChunk(sound); }
};

// Members are destroyed last to first, so a class must declare a renderer after the window or
// surface it draws on.
template <class T>
using Owned = std::unique_ptr<T, SdlDeleter>;

[[noreturn]] inline void failWithSdlError(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

template <class T>
Owned<T> own(T* made, const std::string& what) {
  if (made == nullptr) failWithSdlError(what);
  return Owned<T>(made);
}

// Keeps a library open: `Library text{TTF_Init(), TTF_Quit, "text"}`.
class Library {
 public:
  Library(int status, void (*close)(), const std::string& what) : close_(close) {
    // After a throw here the destructor does not run, so `close` is not called for a library that
    // failed to open.
    if (status != 0) failWithSdlError(what);
  }
  // A copy would close the library a second time.
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  ~Library() { close_(); }

 private:
  void (*close_)();
};

}  // namespace kolvane
