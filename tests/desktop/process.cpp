/*
 * Runs another program with one end of a Unix socket pair as its standard input and output, and
 * keeps the other end for the test. Shutting down the writing half ends the child's input while
 * its output can still be read. A nonzero `id_` means a child still to be reaped, and the
 * destructor goes by that.
 */
#include "process.h"

#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <thread>
#include <utility>

namespace kolvane {

Process::Process(Command command, Errors errors) {
  // The extra entry stays null and ends the list for execvp.
  std::vector<char*> arguments(command.size() + 1);
  for (size_t i = 0; i < command.size(); ++i) arguments[i] = command[i].data();
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || (id_ = fork()) < 0) {
    throw std::runtime_error("cannot start " + command[0]);
  }
  if (id_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // a test that crashes leaves nothing running
    dup2(ends[1], STDIN_FILENO);
    dup2(ends[1], STDOUT_FILENO);
    if (errors == Errors::kWithOutput) dup2(ends[1], STDERR_FILENO);
    execvp(arguments[0], arguments.data());
    perror(arguments[0]);
    _exit(127);
  }
  // If this end stayed open here, reading would never meet the end of the child's output.
  close(ends[1]);
  socket_ = ends[0];
}

Process::~Process() {
  // An id of 0 would make kill reach the test's own process group.
  if (id_ != 0 && kill(id_, SIGKILL) == 0) waitpid(id_, nullptr, 0);
  close(socket_);
}

void Process::writeLine(const std::string& line) const {
  // MSG_NOSIGNAL keeps a child that is gone from ending the test by SIGPIPE.
  send(socket_, (line + '\n').data(), line.size() + 1, MSG_NOSIGNAL);
}

std::string Process::readLine() const {
  std::string line;
  // Byte by byte, so that whatever follows the line is left for the next read.
  for (char byte = 0; read(socket_, &byte, 1) == 1; line += byte) {
    if (byte == '\n') return line;
  }
  throw std::runtime_error("a program has ended early");
}

bool Process::writesWithin(int millis) const {
  pollfd wanted{socket_, POLLIN, 0};
  return poll(&wanted, 1, millis) > 0;
}

Outcome Process::finish() {
  shutdown(socket_, SHUT_WR);
  std::string output;
  // Read before waiting: a child blocked on a full socket could not end.
  for (char byte = 0; read(socket_, &byte, 1) == 1;) output += byte;
  int status = 0;
  waitpid(std::exchange(id_, 0), &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// What it has written so far, whether or not it has ended: a child of its own may hold the output open.
Outcome Process::finishWithin(int seconds) {
  shutdown(socket_, SHUT_WR);
  std::string output;
  const auto readWaiting = [&] {
    std::array<char, 4096> bytes;
    // At the end of the output poll still reports it ready, and a count of 0 ends the loop.
    for (ssize_t count = 1; count > 0 && writesWithin(0);) {
      count = read(socket_, bytes.data(), bytes.size());
      output.append(bytes.data(), std::max<ssize_t>(count, 0));
    }
  };
  int status = 0;
  const bool ended = eventually(
      [&] {
        readWaiting();
        return waitpid(id_, &status, WNOHANG) == id_;
      },
      seconds);
  if (!ended) {
    kill(id_, SIGKILL);
    waitpid(id_, &status, 0);
  }
  id_ = 0;
  // Takes what came between the last look and the end.
  readWaiting();
  return {ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

Outcome runToEnd(Command command, const std::string& input) {
  Process process(std::move(command), Process::Errors::kWithOutput);
  process.writeLine(input);
  return process.finish();
}

bool eventually(const std::function<bool()>& condition, int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  // Tried at least once, even with 0 seconds.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

ScratchFolder::ScratchFolder(const std::filesystem::path& parent) {
  std::string name = parent / "kolvane-XXXXXX";
  if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make " + name);
  path_ = name;
}

}  // namespace kolvane
