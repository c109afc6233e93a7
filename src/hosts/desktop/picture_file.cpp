/*
 * Turns WebP files into SDL surfaces. Measuring reads only the first bytes and checks the length
 * that they promise, whereas decoding reads the whole file. An opaque picture is scaled by the
 * decoder on its way into the surface. One with alpha is decoded at full size, then shrunk if need
 * be, and last given colour under its clear pixels.
 */
#include "hosts/desktop/picture_file.h"

#include <webp/decode.h>
#include <webp/encode.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <fstream>
#include <span>
#include <vector>

namespace kolvane {
namespace {

namespace fs = std::filesystem;

constexpr size_t kHeaderBytes = 64;
constexpr size_t kLengthAt = 4;    // a RIFF file gives its length here,
constexpr size_t kLengthFrom = 8;  // counted from here
constexpr uint32_t kAlphaBits = 0xFF000000;
// SDL and WebPPicture take a pixel as one 32-bit number with alpha on top. In little-endian memory
// its bytes lie as B, G, R, A.
constexpr WEBP_CSP_MODE kNativeArgb = std::endian::native == std::endian::little ? MODE_BGRA : MODE_ARGB;

[[noreturn]] void failToDecode(const fs::path& file) {
  throw std::runtime_error("cannot decode the picture " + file.string());
}

std::vector<uint8_t> read(const fs::path& file, size_t length) {
  std::vector<uint8_t> bytes(length);
  std::ifstream in;
  // The bytes go straight into the vector, so the stream needs no buffer. libstdc++ heeds this
  // call only before the file is opened.
  in.rdbuf()->pubsetbuf(nullptr, 0);
  in.open(file, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) failToDecode(file);
  return bytes;
}

size_t lengthOf(const fs::path& file) {
  std::error_code error;
  const size_t length = fs::file_size(file, error);
  if (error) throw std::runtime_error("cannot read the picture " + file.string() + ": " + error.message());
  return length;
}

Owned<SDL_Surface> blankSurface(SDL_Point size, bool hasAlpha) {
  const Uint32 format = hasAlpha ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_XRGB8888;
  return own(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, format), "memory for a picture");
}

bool decodeInto(SDL_Surface& surface, std::span<const uint8_t> bytes, WebPDecoderConfig config) {
  config.options.use_scaling = surface.w != config.input.width || surface.h != config.input.height;
  config.options.scaled_width = surface.w;
  config.options.scaled_height = surface.h;
  config.output.colorspace = kNativeArgb;
  // The surface owns the memory, so libwebp allocates no output that would have to be freed here.
  config.output.is_external_memory = 1;
  config.output.u.RGBA = {static_cast<uint8_t*>(surface.pixels), surface.pitch,
                          static_cast<size_t>(surface.pitch) * surface.h};
  return WebPDecode(bytes.data(), bytes.size(), &config) == VP8_STATUS_OK;
}

// Weighs each pixel by its alpha, which the decoder's own scaling does not.
Owned<SDL_Surface> shrinkTransparent(const SDL_Surface& whole, SDL_Point size) {
  Owned<SDL_Surface> small = blankSurface(size, true);
  WebPPicture picture;
  if (!WebPPictureInit(&picture)) throw std::runtime_error("libwebp is of the wrong version");
  picture.use_argb = 1;
  // SDL pads no row of a 32-bit surface that it allocates, so the stride is the width.
  picture.width = picture.argb_stride = whole.w;
  picture.height = whole.h;
  picture.argb = static_cast<uint32_t*>(whole.pixels);
  // Gives the picture a buffer of its own, which WebPPictureFree releases. The borrowed pixels may
  // be changed on the way, so `whole` is not to be used again.
  if (!WebPPictureRescale(&picture, size.x, size.y)) throw std::bad_alloc();
  std::copy_n(picture.argb, size.x * size.y, static_cast<uint32_t*>(small->pixels));
  WebPPictureFree(&picture);
  return small;
}

// A stretched picture mixes in the colour of the clear pixels at its edges. Left black, they are a dark
// fringe.
void spreadColourOutwards(SDL_Surface& surface) {
  const auto row = [&](int y) {
    return static_cast<uint32_t*>(surface.pixels) + ptrdiff_t{std::clamp(y, 0, surface.h - 1)} * surface.w;
  };
  for (int y = 0; y < surface.h; ++y) {
    uint32_t *above = row(y - 1), *here = row(y), *below = row(y + 1);
    const auto strongest = [&](int x) { return std::max({above[x], here[x], below[x]}); };
    for (int x = 0; x < surface.w; ++x) {
      if ((here[x] & kAlphaBits) != 0) continue;
      const int left = std::max(x - 1, 0), right = std::min(x + 1, surface.w - 1);
      // Alpha is the top byte, so the largest number is the most solid neighbour: 0x80FF0000
      // beside a clear pixel makes it 0x00FF0000. Pixels filled earlier in the pass keep alpha 0
      // and lose to a visible one.
      here[x] = std::max({strongest(left), strongest(x), strongest(right)}) & ~kAlphaBits;
    }
  }
}

}  // namespace

SDL_Point measurePicture(const fs::path& file) {
  const size_t length = lengthOf(file);
  const std::vector<uint8_t> header = read(file, std::min(length, kHeaderBytes));
  SDL_Point size{};
  if (!WebPGetInfo(header.data(), header.size(), &size.x, &size.y)) failToDecode(file);
  uint32_t promised = 0;
  SDL_memcpy(&promised, &header.at(kLengthAt), sizeof promised);
  // A promise of 1000 needs a file of at least 1008 bytes; a longer one passes.
  if (length < kLengthFrom + SDL_SwapLE32(promised)) failToDecode(file);
  return size;
}

Owned<SDL_Surface> decodePicture(const fs::path& file, float scale) {
  const std::vector<uint8_t> bytes = read(file, lengthOf(file));
  WebPDecoderConfig config;
  if (!WebPInitDecoderConfig(&config) ||
      WebPGetFeatures(bytes.data(), bytes.size(), &config.input) != VP8_STATUS_OK) {
    failToDecode(file);
  }
  const auto shrunk = [&](int length) {
    // Neither enlarged nor shrunk to nothing: 300 becomes 150 at a scale of 0.5 and stays 300 at
    // 1.2, and 1 stays 1.
    return std::clamp(static_cast<int>(std::lround(static_cast<float>(length) * scale)), 1, length);
  };
  const SDL_Point whole{config.input.width, config.input.height};
  const SDL_Point size{shrunk(whole.x), shrunk(whole.y)};
  const bool hasAlpha = config.input.has_alpha != 0;

  Owned<SDL_Surface> surface = blankSurface(hasAlpha ? whole : size, hasAlpha);
  if (!decodeInto(*surface, bytes, config)) failToDecode(file);
  if (!hasAlpha) return surface;
  if (scale < 1) surface = shrinkTransparent(*surface, size);
  // Comes last, as shrinking gives clear pixels no weight and would lose a colour put there
  // before.
  spreadColourOutwards(*surface);
  return surface;
}

}  // namespace kolvane
