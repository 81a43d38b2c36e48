// What the two modules of the fraternity line share.

#pragma once

#include "scenes/common.h"

namespace scenes::fraternity {

/// The teaser's last spoken line, with which the paid part picks the story up again.
inline qan::Task ethanCatchesUp(qan::Context& co) {
  using namespace qan;
  co_await dlgA(co, E, "Hold on. Are we really starting a co-ed fraternity?", ANIMATION_SURPRISED);
}

}  // namespace scenes::fraternity
