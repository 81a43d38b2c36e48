#pragma once

#include <cstdint>

namespace bench {

/// While one exists, counts the bytes that `new` hands out, less those that `delete` takes back.
class HeapMeter {
 public:
  HeapMeter();
  HeapMeter(const HeapMeter&) = delete;
  HeapMeter& operator=(const HeapMeter&) = delete;
  ~HeapMeter();

  std::int64_t bytes() const;
};

}  // namespace bench
