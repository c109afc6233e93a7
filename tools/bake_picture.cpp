// Bakes one SVG picture to WebP at 1.5 times its viewBox, and lists the parts that it includes.
//
//   bake-picture ART_FOLDER PICTURE.svg OUT.webp [DEPFILE [LIGHT.webp]]
//
// LIGHT.webp is the same picture in fewer bytes, for the browser to download.
// Includes are written from ART_FOLDER ("parts/desk.svg"), because librsvg reads no file above its base.

#include <librsvg/rsvg.h>
#include <webp/encode.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr double kScale = 1.5;
// Both qualities are on libwebp's scale from 0 to 100.
constexpr float kQuality = 78;
constexpr float kLightQuality = 70;

std::string contentsOf(const fs::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every stretch of `text` from an `opening` to the next `closing`.
std::vector<std::string> between(const std::string& text, const std::string& opening, char closing) {
  std::vector<std::string> found;
  for (auto at = text.find(opening); at != std::string::npos; at = text.find(opening, at)) {
    // Moving past the opening first makes the next search go on from there. From "url(#a) url(#b)"
    // come a and b. Without a closing character, substr takes all that is left of the text.
    at += opening.size();
    found.push_back(text.substr(at, text.find(closing, at) - at));
  }
  return found;
}

// A picture with all that it includes. librsvg passes silently over a misspelt or doubled id; we do not.
struct Sources {
  fs::path art;
  std::set<fs::path> files;
  std::map<std::string, fs::path> ids;
  // Only the first file to use an id is kept, which is enough for the message.
  std::map<std::string, fs::path> references;

  void add(const fs::path& file) {
    // The file is entered before its includes are followed. That ends circles, and a part included
    // from two places is read once, so its ids do not count as doubled.
    if (!files.insert(file).second) return;
    const std::string text = contentsOf(file);
    // The space before id keeps out longer attribute names that end in it, such as data-id.
    for (const auto& id : between(text, " id=\"", '"')) {
      const auto [first, isNew] = ids.emplace(id, file);
      if (!isNew) throw std::runtime_error(id + " is in " + first->second.string() + " and " + file.string());
    }
    for (const auto& id : between(text, "href=\"#", '"')) references.emplace(id, file);
    for (const auto& id : between(text, "url(#", ')')) references.emplace(id, file);
    for (const auto& part : between(text, "<xi:include href=\"", '"')) add(art / part);
  }

  // Call this only after the whole tree has been added, because a part may use an id that another
  // part defines.
  void checkReferences() const {
    for (const auto& [id, file] : references) {
      if (!ids.contains(id)) throw std::runtime_error(file.string() + " uses #" + id + ", which is nowhere");
    }
  }
};

// The caller owns the surface and has to destroy it.
cairo_surface_t* draw(const fs::path& art, const fs::path& picture) {
  const std::string text = contentsOf(picture);
  g_autoptr(GError) error = nullptr;
  // The stream reads from text without copying it, so text has to live until the picture has been
  // loaded.
  g_autoptr(GInputStream) stream =
      g_memory_input_stream_new_from_data(text.data(), std::ssize(text), nullptr);
  // The base is the picture's name put straight into the art folder, wherever the picture really
  // lies, so that its includes are found from there.
  g_autoptr(GFile) base = g_file_new_for_path((art / picture.filename()).c_str());
  RsvgHandle* svg = rsvg_handle_new_from_stream_sync(stream, base, RSVG_HANDLE_FLAGS_NONE, nullptr, &error);
  if (svg == nullptr) throw std::runtime_error(error->message);

  gboolean hasViewBox = FALSE;
  RsvgRectangle box{};
  rsvg_handle_get_intrinsic_dimensions(svg, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &box);
  if (hasViewBox == FALSE) throw std::runtime_error("no viewBox");

  // Sizes are rounded to whole pixels, and the drawing is fitted to the rounded size so that it
  // fills the surface: a width of 333 gives 499.5 and so 500.
  const RsvgRectangle size{0, 0, std::round(box.width * kScale), std::round(box.height * kScale)};
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(size.width),
                                                        static_cast<int>(size.height));
  cairo_t* cairo = cairo_create(surface);
  const bool drawn = rsvg_handle_render_document(svg, cairo, &size, &error) != FALSE;
  cairo_destroy(cairo);
  g_object_unref(svg);
  if (!drawn) throw std::runtime_error(error->message);
  // cairo asks for a flush before its pixels are touched directly, as straighten and encode do.
  cairo_surface_flush(surface);
  return surface;
}

// Undoes cairo's premultiplied alpha. A picture with no clear pixel, only hairline seams, is made opaque:
// without an alpha channel it decodes four times faster.
void straighten(cairo_surface_t* surface) {
  // One run over all the pixels works because a row in this format has four bytes for each pixel
  // and no padding.
  const std::span pixels(
      reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface)),
      size_t(cairo_image_surface_get_width(surface)) * cairo_image_surface_get_height(surface));
  const bool opaque = std::all_of(pixels.begin(), pixels.end(), [](uint32_t p) { return p >> 24 >= 128; });
  for (uint32_t& pixel : pixels) {
    const uint32_t alpha = pixel >> 24;
    // An alpha of 0 would divide by zero, and at 255 the colours are already right.
    if (alpha == 0 || alpha == 255) continue;
    const auto channel = [&](int shift) {
      // With alpha 128 a stored 100 becomes 100 * 255 / 128 = 199. The limit keeps a channel
      // slightly above its alpha from spilling into the next one.
      return std::min(255U, (pixel >> shift & 255) * 255 / alpha) << shift;
    };
    pixel = (opaque ? 255 : alpha) << 24 | channel(16) | channel(8) | channel(0);
  }
}

void encode(cairo_surface_t* surface, float quality, const fs::path& out) {
  WebPConfig config;
  WebPPicture picture;
  if (!WebPConfigInit(&config) || !WebPPictureInit(&picture)) throw std::runtime_error("libwebp mismatch");
  config.quality = quality;
  config.use_sharp_yuv = 1;
  picture.use_argb = 1;
  // This stride counts pixels, not bytes. The picture borrows the surface's memory, which
  // WebPPictureFree leaves alone, so the surface can be encoded a second time.
  picture.width = picture.argb_stride = cairo_image_surface_get_width(surface);
  picture.height = cairo_image_surface_get_height(surface);
  picture.argb = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface));

  // The result is gathered in memory first, so a failed encoding does not touch the output file.
  WebPMemoryWriter writer;
  WebPMemoryWriterInit(&writer);
  picture.writer = WebPMemoryWrite;
  picture.custom_ptr = &writer;
  if (!WebPEncode(&config, &picture)) throw std::runtime_error("cannot encode");
  std::ofstream file(out, std::ios::binary);
  file.write(reinterpret_cast<const char*>(writer.mem), static_cast<std::streamsize>(writer.size));
  WebPMemoryWriterClear(&writer);
  WebPPictureFree(&picture);
  // The flush brings out write errors, and it fails as well if the file could not be opened.
  if (!file.flush()) throw std::runtime_error("cannot write " + out.string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4 || argc > 6) {
    std::cerr << "usage: bake-picture ART_FOLDER PICTURE.svg OUT.webp [DEPFILE [LIGHT.webp]]\n";
    return 2;
  }
  try {
    Sources sources;
    sources.art = fs::absolute(argv[1]);
    sources.add(fs::absolute(argv[2]));
    // Broken references stop the bake here, before anything is drawn or written.
    sources.checkReferences();
    cairo_surface_t* surface = draw(sources.art, argv[2]);
    // cairo keeps colours multiplied by alpha and WebP wants them plain, so this has to come
    // before either encoding, and only once.
    straighten(surface);
    encode(surface, kQuality, argv[3]);
    if (argc == 6) encode(surface, kLightQuality, argv[5]);
    cairo_surface_destroy(surface);
    if (argc >= 5) {
      std::ofstream depfile(argv[4]);
      // This is one rule in make's form, with the picture as target and every file read as a
      // prerequisite, so a change in any part bakes it anew. A space in a path gets a backslash,
      // or it would split the path in two.
      depfile << argv[3] << ':';
      for (const auto& file : sources.files) {
        depfile << ' ';
        for (const char c : file.string()) depfile << (c == ' ' ? "\\" : "") << c;
      }
      depfile << '\n';
    }
  } catch (const std::exception& error) {
    std::cerr << argv[2] << ": " << error.what() << '\n';
    return 1;
  }
}
