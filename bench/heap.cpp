/*
 * Replaces the program's global `new` and `delete` with ones over malloc and free that, while a
 * meter exists, also keep a running total of live bytes.
 */
#include "bench/heap.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

namespace {

bool counting = false;  // Off for the timed benchmarks, which counting would slow down.
std::int64_t live = 0;

}  // namespace

void* operator new(std::size_t size) {
  void* block = std::malloc(size);
  if (!block) {
    throw std::bad_alloc();
  }
  if (counting) {
    // The usable size can exceed the request, but `delete` can ask for it again without being told
    // a size, so both sides count the same.
    live += static_cast<std::int64_t>(malloc_usable_size(block));
  }
  return block;
}

void operator delete(void* block) noexcept {
  if (counting) {
    live -= static_cast<std::int64_t>(malloc_usable_size(block));
  }
  std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
  operator delete(block);
}

namespace bench {

HeapMeter::HeapMeter() {
  live = 0;
  counting = true;
}

HeapMeter::~HeapMeter() {
  counting = false;
}

std::int64_t HeapMeter::bytes() const {
  return live;
}

}  // namespace bench
