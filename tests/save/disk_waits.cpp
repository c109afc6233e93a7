/*
 * Defines fsync and fdatasync for the whole process: each call is counted for its thread, held
 * back while a SlowDisk of another thread lives, then passed on to the real function. The count is
 * thread-local; holder and threadsWaiting are shared under the mutex.
 */
#include "disk_waits.h"

#include <dlfcn.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace kolvane {
namespace {

using Call = int (*)(int);

thread_local int waits = 0;

std::mutex mutex;
std::condition_variable released;
std::optional<std::thread::id> holder;
int threadsWaiting = 0;

// RTLD_NEXT looks past this definition to the library's; finding this one again would recurse
// without end.
Call itself(const char* name) { return reinterpret_cast<Call>(dlsym(RTLD_NEXT, name)); }

int waitForDisk(int descriptor, Call call) {
  ++waits;
  {
    std::unique_lock lock(mutex);
    ++threadsWaiting;
    // The holder's own thread passes, or it would wait for itself.
    released.wait(lock, [] { return !holder || *holder == std::this_thread::get_id(); });
    --threadsWaiting;
  }
  return call(descriptor);
}

}  // namespace

int diskWaitsOnThisThread() { return waits; }

SlowDisk::SlowDisk() {
  const std::lock_guard lock(mutex);
  holder = std::this_thread::get_id();
}

SlowDisk::~SlowDisk() {
  const std::lock_guard lock(mutex);
  holder.reset();
  released.notify_all();
}

bool SlowDisk::waiting() const {
  const std::lock_guard lock(mutex);
  return threadsWaiting > 0;
}

}  // namespace kolvane

extern "C" int fsync(int descriptor) {
  static const kolvane::Call call = kolvane::itself("fsync");
  return kolvane::waitForDisk(descriptor, call);
}

extern "C" int fdatasync(int descriptor) {
  static const kolvane::Call call = kolvane::itself("fdatasync");
  return kolvane::waitForDisk(descriptor, call);
}
