// A save as SQLite holds it: a table of values, with the game's mark and their checksum in the header.
#pragma once

#include <filesystem>

#include "engine/host.h"
#include "hosts/desktop/save_files.h"

namespace kolvane {

struct Reading {
  enum Condition {
    kGood,
    kMissing,
    kDamaged,    // truncated, garbled or foreign
    kUnreadable  // perhaps good, but the system will not hand it over
  };
  Condition condition;
  SavedValues values{};
  std::string problem{};
};

// Changes the file only to undo a commit of this game that was cut short.
Reading readSave(const std::filesystem::path& file);

// Takes a good save from `stored` to `wanted` in one transaction, or throws a std::runtime_error.
void updateSave(const std::filesystem::path& file, const SavedValues& stored, const SavedValues& wanted);

// Puts a new save in place of whatever was found, setting a damaged file aside.
void writeSave(const std::filesystem::path& file, const Reading& found, const SavedValues& values, Sync sync);

}  // namespace kolvane
