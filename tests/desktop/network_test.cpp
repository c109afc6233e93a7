// Whether the game counts as online, on a machine whose interfaces the test makes: a network namespace of
// its own, with a virtual cable.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/if_tun.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "hosts/desktop/desktop_host.h"

namespace kolvane {
namespace {

constexpr int kCannotIsolate = 100;

bool setFlags(int socket, const char* interface, short flags) {
  ifreq request{};
  std::strncpy(request.ifr_name, interface, IFNAMSIZ - 1);
  request.ifr_flags = flags;
  return ioctl(socket, SIOCSIFFLAGS, &request) == 0;
}

bool giveAddress(int socket, const char* interface) {
  ifreq request{};
  std::strncpy(request.ifr_name, interface, IFNAMSIZ - 1);
  // 192.0.2.9, of a block that is kept for examples
  sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(0xC0000209)}, .sin_zero = {}};
  std::memcpy(&request.ifr_addr, &address, sizeof address);
  return ioctl(socket, SIOCSIFADDR, &request) == 0;
}

// A tap: a virtual cable, whose far end is a file that this process holds open.
int openTap(const char* name) {
  const int cable = open("/dev/net/tun", O_RDWR);
  ifreq request{};
  std::strncpy(request.ifr_name, name, IFNAMSIZ - 1);
  request.ifr_flags = IFF_TAP | IFF_NO_PI;
  if (cable >= 0 && ioctl(cable, TUNSETIFF, &request) == 0) return cable;
  if (cable >= 0) close(cable);
  return -1;
}

// Runs in a child, and answers by its exit status: a bit for each question, in the order asked.
int askInIsolation() {
  if (unshare(CLONE_NEWNET) != 0) return kCannotIsolate;
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  DesktopHost host(0);
  const int control = socket(AF_INET, SOCK_DGRAM, 0);
  int answers = 0, asked = 0;
  const auto ask = [&](bool canTakeAWhile) {
    bool reachable = host.networkReachable();
    for (int tries = 0; canTakeAWhile && !reachable && tries < 200; ++tries) {  // the kernel tells it late
      usleep(10'000);
      reachable = host.networkReachable();
    }
    answers |= int{reachable} << asked++;
  };

  if (!setFlags(control, "lo", IFF_UP)) return kCannotIsolate;
  ask(false);  // only the loopback

  const int cable = openTap("kolvane0");
  if (cable < 0 || !giveAddress(control, "kolvane0")) return kCannotIsolate;
  ask(false);  // an interface with an address, but down

  if (!setFlags(control, "kolvane0", IFF_UP)) return kCannotIsolate;
  ask(true);  // up, and its far end is held
  return answers;
}

TEST(Network, IsReachableOnlyThroughAConnectedInterfaceOtherThanTheLoopback) {
  const pid_t child = fork();
  if (child == 0) _exit(askInIsolation());
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == kCannotIsolate) GTEST_SKIP() << "no network namespace of its own here";
  EXPECT_EQ(WEXITSTATUS(status), 0b100) << "bit n: the answer to question n";
}

}  // namespace
}  // namespace kolvane
