// A player for tests: a screen that can be read back, and a keyboard that a function works.

#pragma once

#include <deque>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "host/terminal/keyboard.h"
#include "host/terminal/screen.h"

namespace host::terminal {

class Player final : public Keyboard {
 public:
  using Entries = std::vector<std::string>;

  std::ostringstream shown;
  Screen screen{shown, [] { return 400; }, /*color=*/false};
  std::string name = "Alex";
  /// Names typed before `name`, one at each question.
  std::deque<std::string> namesFirst;
  std::function<std::optional<std::size_t>(const Entries&, bool timed)> choose = [](const Entries&, bool) { return 0; };
  std::function<void()> beforeEachKey = [] {};
  /// Answers typed before the question, taken before `choose` is asked.
  std::deque<std::size_t> typedAhead;

  void pause() override { beforeEachKey(); }

  std::optional<std::size_t> pick(std::size_t count, std::optional<int> seconds) override {
    beforeEachKey();
    if (!typedAhead.empty()) {
      const std::size_t typed = typedAhead.front();
      typedAhead.pop_front();
      return typed;
    }
    return choose(lastEntries(count), seconds.has_value());
  }

  std::string readLine() override {
    if (namesFirst.empty()) {
      return name;
    }
    std::string first = std::move(namesFirst.front());
    namesFirst.pop_front();
    return first;
  }

  void dropTypedAhead() override { typedAhead.clear(); }

 private:
  /// The menu as it stands on the screen, without its numbers.
  Entries lastEntries(std::size_t count) const {
    const std::string_view text = shown.view();
    Entries entries(count);
    for (std::size_t at = text.size(); count-- > 0;) {
      const std::string lead = "\n" + numberLead(count, entries.size());
      at = text.rfind(lead, at);
      entries[count] = text.substr(at + lead.size(), text.find('\n', at + 1) - at - lead.size());
    }
    return entries;
  }
};

}  // namespace host::terminal
