// The lock of the drawer's knobs and of the frame's corners.
#pragma once

namespace kolvane {

// Counts one press towards a code of six digits, and tells whether it completes the code. The first five
// gather in `number`. After a wrong sixth the lock is dead until `count` is put back to 0.
inline bool completesCode(int code, int digit, int& count, int& number) {
  constexpr int kGathered = 5;
  constexpr int kDead = 100;
  if (count >= 0 && count < kGathered) {
    number = count == 0 ? digit : number % 10000 * 10 + digit;
    ++count;
    return false;
  }
  if (count == kGathered && number == code / 10 && digit == code % 10) return true;
  count = count == kGathered ? kGathered + 1 : kDead;
  return false;
}

}  // namespace kolvane
