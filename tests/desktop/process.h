// Other programs and scratch files, which last as long as their objects.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace kolvane {

using Command = std::vector<std::string>;

struct Outcome {
  int status;          // -1 if a signal ended it
  std::string output;  // with its errors
};

class Process {
 public:
  enum class Errors { kToTerminal, kWithOutput };

  explicit Process(Command command, Errors errors = Errors::kToTerminal);
  Process(const Process&) = delete;
  ~Process();  // kills it

  pid_t id() const { return id_; }
  void writeLine(const std::string& line) const;
  std::string readLine() const;
  bool writesWithin(int millis) const;
  Outcome finish();  // ends its input, and waits for it
  // The same, but it is killed if it has not ended by then, with a status of -1.
  Outcome finishWithin(int seconds);

 private:
  pid_t id_ = 0;
  int socket_ = -1;
};

Outcome runToEnd(Command command, const std::string& input = "");

// False if the condition has not come true in that time.
bool eventually(const std::function<bool()>& condition, int seconds = 60);

class ScratchFolder {
 public:
  explicit ScratchFolder(const std::filesystem::path& parent = std::filesystem::temp_directory_path());
  ScratchFolder(const ScratchFolder&) = delete;
  ~ScratchFolder() { std::filesystem::remove_all(path_); }

  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace kolvane
