// A scratch folder with a save in it, and what the player has been told about that save.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "hosts/desktop/save_files.h"
#include "hosts/desktop/save_format.h"
#include "hosts/desktop/sqlite_storage.h"

namespace kolvane {

namespace fs = std::filesystem;

inline std::string bytesOf(const fs::path& file) {
  std::ostringstream bytes;
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return bytes.str();
}

inline void putBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

class SaveFolder : public testing::Test {
 protected:
  ~SaveFolder() override { fs::remove_all(folder); }

  static fs::path newFolder() {
    std::string name = fs::temp_directory_path() / "kolvane-save-XXXXXX";
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make " + name);
    return name;
  }

  void clear() {
    for (const fs::path& file : fs::directory_iterator(folder)) fs::remove_all(file);
    notices.clear();
    messages.clear();
  }

  SqliteStorage storageAt(const fs::path& file) {
    return {file, [this](const Notice& notice) {
              notices.push_back(notice.detail);
              messages.push_back(notice.message);
            }};
  }

  // One whole run of the game. Returns what it found at its start.
  SavedValues run(const SavedValues& changed = {}) {
    SqliteStorage storage = storageAt(save);
    SavedValues loaded = storage.load();
    if (!changed.empty()) {
      EXPECT_TRUE(storage.commit(changed));
    }
    return loaded;
  }

  const fs::path folder = newFolder();
  const fs::path save = folder / "save";
  const fs::path copy = beside(save, kCopySuffix);
  const fs::path journal = beside(save, kJournalSuffix);
  std::vector<std::string> notices;   // as the terminal has them
  std::vector<std::string> messages;  // as the player does
};

}  // namespace kolvane
