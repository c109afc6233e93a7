// Clocks and statistics.
#pragma once

#include <algorithm>
#include <chrono>
#include <sstream>
#include <vector>

namespace kolvane {

class Stopwatch {
 public:
  double millis() const { return std::chrono::duration<double, std::milli>(Clock::now() - start_).count(); }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point start_ = Clock::now();
};

inline double percentile(std::vector<double> values, size_t percent) {
  std::ranges::sort(values);
  return values.at((values.size() - 1) * percent / 100);
}

inline double median(const std::vector<double>& values) { return percentile(values, 50); }

// Its arguments in a row, with two decimals to a fraction.
std::string text(const auto&... parts) {
  std::ostringstream out;
  out.precision(2);
  ((out << std::fixed << parts), ...);
  return out.str();
}

}  // namespace kolvane
