// Every wait for the disk in the tests' process (fsync and fdatasync, from the game or from SQLite) passes
// through here, so that a test can count its own thread's and hold back the others', as a slow disk would.
#pragma once

namespace kolvane {

// Since the thread began.
int diskWaitsOnThisThread();

// While one lives, a wait for the disk on any other thread lasts until it is gone.
class SlowDisk {
 public:
  SlowDisk();
  SlowDisk(const SlowDisk&) = delete;
  SlowDisk& operator=(const SlowDisk&) = delete;
  ~SlowDisk();

  // Whether another thread has begun to wait, with its file written and not yet on the disk.
  bool waiting() const;
};

}  // namespace kolvane
