#include "tests/story/rows.h"

namespace story {
namespace {

// clang-format off
const std::vector<Row> ROWS = {
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(FriendQuests, Branch, testing::ValuesIn(ROWS), rowName);

}  // namespace
}  // namespace story
