// The list of what the build baked, and what the game finds at start.

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "hosts/desktop/asset_folder.h"
#include "process.h"

namespace kolvane {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Used only when the tests run as root: a user whom file permissions do bind.
constexpr uid_t kNobody = 65534;

std::string contentsOf(const fs::path& file) {
  std::ostringstream bytes;
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return bytes.str();
}

// Opening empties the file first, so shorter contents leave no old tail. The stream closes at the
// end of the statement, and the next check sees all the bytes.
void write(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// A font, a picture and a table, listed as the build lists them.
class BakedAssets : public testing::Test {
 protected:
  BakedAssets() {
    fs::create_directories(assets.root / "pictures");
    fs::create_directories(assets.root / "scene");
    std::string picture;
    // Each byte is the one before plus 138, modulo 251: 0, 138, 25 and so on. Bytes eight apart
    // differ by 100 modulo 251, so swapping two neighbouring words really changes the file.
    for (int i = 0; i < 5000; ++i) picture += static_cast<char>(i * 7919 % 251);
    write(assets.font(), std::string(3000, 'f') + "end of the font");
    write(assets.picture("DRBA2"), picture);
    write(assets.scene() / "scene.toml", "[scene]\nwidth = 720\n");
    fs::create_directories(assets.scene() / "layout");
    write(assets.scene() / "layout/10-wall1.toml", "[[objects]]\nname = \"ga001\"\n");
    // Comes last, since the list is to describe the files as they now stand. What a test changes
    // afterwards counts as damage.
    assets.listBaked();
  }

  // Empty if all is well.
  std::string problems() const {
    try {
      assets.checkBaked({"font.ttf", "pictures/", "scene/"});
    } catch (const SceneError& error) {
      return error.what();
    }
    return {};
  }

  const ScratchFolder scratch;
  const AssetFolder assets{scratch / "assets"};
};

TEST_F(BakedAssets, PassAsBakedAndNameEachFileChangedSince) {
  ASSERT_EQ(problems(), "");
  using Damage = std::function<void(std::string&)>;
  const Damage cutInHalf = [](std::string& bytes) { bytes.resize(bytes.size() / 2); };
  // One bit flips and the size stays, so a comparison of sizes alone would miss it.
  const Damage spoilInside = [](std::string& bytes) { bytes[bytes.size() / 2] ^= 1; };
  // Size and sum of the bytes both stay the same; only their order tells.
  const Damage swapTwoWords = [](std::string& bytes) {
    std::swap_ranges(&bytes[64], &bytes[72], &bytes[72]);
  };
  const Damage lengthen = [](std::string& bytes) { bytes += '\0'; };
  const Damage listAfterTheEnd = [](std::string& bytes) { bytes += "0 0000000000000000 font.ttf\n"; };
  const struct {
    const char* file;
    Damage damage;
    const char* said;
  } cases[] = {
      {"font.ttf", cutInHalf, "assets are damaged:"},
      {"pictures/DRBA2.webp", spoilInside, "assets are damaged:"},
      {"pictures/DRBA2.webp", swapTwoWords, "assets are damaged:"},
      {"scene/scene.toml", lengthen, "assets are damaged:"},
      {"scene/scene.toml", nullptr, "assets are missing:"},
      {"baked.txt", cutInHalf, "assets are damaged:"},
      {"baked.txt", listAfterTheEnd, "assets are damaged:"},
      {"baked.txt", nullptr, "assets are missing:"},
  };
  for (const auto& [name, damage, said] : cases) {
    const fs::path file = assets.root / name;
    const std::string baked = contentsOf(file);
    std::string bytes = baked;
    // A nullptr in the table makes an empty function, which stands for removing the file.
    if (damage) {
      damage(bytes);
      write(file, bytes);
    } else {
      fs::remove(file);
    }
    EXPECT_THAT(problems(), HasSubstr(said + ("\n  " + file.string()))) << name;
    // Putting the file back lets each case start from a whole folder, and shows that the damage
    // alone was reported.
    write(file, baked);
    EXPECT_EQ(problems(), "") << name;
  }
}

// However the install is damaged, the check ends at once and tells what it found.
TEST_F(BakedAssets, NameWhatIsNoPlainFileCannotBeReadOrWasNotBaked) {
  using Spoil = std::function<void(const fs::path&)>;
  // Opening a pipe to read waits until someone writes, and here nobody does. The check has to find
  // out what kind of file it is before it opens it.
  const Spoil pipe = [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); };
  // The link points to its own name in the same folder, so following it never arrives.
  const Spoil loop = [](const fs::path& file) { fs::create_symlink(file.filename(), file); };
  const Spoil folder = [](const fs::path& file) { fs::create_directory(file); };
  const Spoil table = [](const fs::path& file) { write(file, "[[objects]]\nname = \"cover\"\n"); };
  constexpr const char* kDamaged = "assets are damaged:";
  constexpr const char* kLoop = "assets cannot be read:";
  const struct {
    const char* file;
    Spoil spoil;
    const char* said;
  } cases[] = {
      {"baked.txt", pipe, kDamaged},
      {"baked.txt", loop, kLoop},
      {"baked.txt", folder, kDamaged},
      {"scene/scene.toml", pipe, kDamaged},
      {"font.ttf", loop, kLoop},
      {"scene/layout/20-stray.toml", table, kDamaged},
      {"scene/layout/20-stray.toml", pipe, kDamaged},
      {"scene/layout/20-stray.toml", loop, kDamaged},
      {"scene/more", folder, kDamaged},
      {"scene/layout/10-wall1.toml", folder, kDamaged},
      {"pictures/stray.webp", table, kDamaged},
  };
  for (const auto& [name, spoil, said] : cases) {
    SCOPED_TRACE(name);
    const fs::path file = assets.root / name;
    const bool baked = fs::exists(file);
    // Set aside beside the assets folder, not in it, where it would itself be a file that was not
    // baked.
    if (baked) fs::rename(file, scratch / "kept");
    spoil(file);
    // This compares pointers, not text, which works because the table's entries hold kLoop itself.
    const std::string reason = said == kLoop ? " (Too many levels of symbolic links)" : "";
    const std::string found = problems();
    EXPECT_THAT(found, HasSubstr(said + ("\n  " + file.string()) + reason));
    // The first and the last mention are at the same place. The line before has made sure that
    // there is one.
    EXPECT_EQ(found.find(file.string()), found.rfind(file.string())) << "named once";
    fs::remove(file);
    if (baked) fs::rename(scratch / "kept", file);
    EXPECT_EQ(problems(), "");
  }
}

TEST_F(BakedAssets, AListThatCannotBeReadIsNotCalledMissing) {
  // Anyone may pass through the folders, so the refusal can come only from the list itself.
  for (const fs::path& folder : {scratch / "", assets.root}) fs::permissions(folder, fs::perms::all);
  fs::permissions(assets.baked(), fs::perms::none);
  const uid_t user = geteuid();
  ASSERT_EQ(seteuid(user == 0 ? kNobody : user), 0);  // permissions do not bind root
  const std::string said = problems();
  // The rights come back before anything is compared, so that a failure there does not leave the
  // process as another user.
  ASSERT_EQ(seteuid(user), 0);
  EXPECT_EQ(said, "assets cannot be read:\n  " + assets.baked().string() + " (Permission denied)");
}

TEST_F(BakedAssets, AreCheckedOnlyInThePartsAsked) {
  // The damage lies outside the two parts asked for first, and shows once problems() asks for the
  // font too.
  write(assets.font(), "cut");
  EXPECT_NO_THROW(assets.checkBaked({"scene/", "pictures/"}));
  EXPECT_THAT(problems(), HasSubstr(assets.font().string()));
}

}  // namespace
}  // namespace kolvane
