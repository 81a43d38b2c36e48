#pragma once

#include <iosfwd>

namespace host {

/// Reads one situation a line and writes, for each, one line with the operations that the host received: see
/// docs/trace.md. False if any line was rejected.
bool traceSituations(std::istream& in, std::ostream& out);

}  // namespace host
