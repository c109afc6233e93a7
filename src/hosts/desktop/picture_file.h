// Reads a baked picture. Both functions throw a std::runtime_error that names the file.
#pragma once

#include <filesystem>

#include "hosts/desktop/sdl.h"

namespace kolvane {

inline constexpr float kBakedScale = 1.5F;  // pixels of a picture to a unit of the canvas

// The size in pixels, from the header alone. A file that is cut short or is no picture fails here.
SDL_Point measurePicture(const std::filesystem::path& file);

// Shrinks it by averaging if `scale` is below 1. An opaque picture has no alpha channel.
Owned<SDL_Surface> decodePicture(const std::filesystem::path& file, float scale);

}  // namespace kolvane
