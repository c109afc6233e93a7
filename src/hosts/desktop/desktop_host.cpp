#include "hosts/desktop/desktop_host.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <iostream>

namespace kolvane {
namespace {

bool leadsOut(const ifaddrs& interface) {
  constexpr unsigned kConnected = IFF_UP | IFF_RUNNING;
  if ((interface.ifa_flags & (kConnected | IFF_LOOPBACK)) != kConnected || interface.ifa_addr == nullptr)
    return false;
  return interface.ifa_addr->sa_family == AF_INET || interface.ifa_addr->sa_family == AF_INET6;
}

}  // namespace

// SDL hands the link to xdg-open as one argument: it is never part of a shell's command line.
void DesktopHost::openUrl(std::string_view url) {
  if (SDL_OpenURL(std::string(url).c_str()) == 0) return;
  std::cerr << "kolvane: cannot open " << url << ": " << SDL_GetError() << '\n';
}

bool DesktopHost::networkReachable() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  const ifaddrs* found = interfaces;
  while (found != nullptr && !leadsOut(*found)) found = found->ifa_next;
  const bool reachable = found != nullptr;
  freeifaddrs(interfaces);
  return reachable;
}

}  // namespace kolvane
