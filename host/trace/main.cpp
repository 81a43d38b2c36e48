/*
 * Traces situations from standard input, failing if playing or writing does.
 */
#include <cstdlib>
#include <iostream>

#include "host/trace/trace.h"

int main() {
  const bool allPlayed = host::traceSituations(std::cin, std::cout);
  return allPlayed && std::cout ? EXIT_SUCCESS : EXIT_FAILURE;
}
