// The smallest useful host: prints one scene, and takes the first entry of every menu.

#include <qan/basic_host.h>
#include <qan/environment.h>
#include <scenes/catalogue.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <utility>

struct SmallHost : qan::BasicHost {
  /// Fills each placeholder that it knows, and leaves the rest of the text as it is.
  std::string fill(std::string_view text) const {
    std::string filled;
    for (std::size_t open; (open = text.find('{')) != std::string_view::npos;) {
      const std::size_t close = text.find('}', open);
      const auto value =
          close == std::string_view::npos ? names.end() : names.find(text.substr(open + 1, close - open - 1));
      const std::size_t kept = value == names.end() ? open + 1 : close + 1;
      filled.append(text.substr(0, open)).append(value == names.end() ? "{" : value->second);
      text.remove_prefix(kept);
    }
    return filled.append(text);
  }

  /// Shows emphasis as plain text does, `~Preview!~` as `*Preview!*`: the tildes are never shown.
  static std::string emphasized(std::string text) {
    std::ranges::replace(text, '~', '*');
    return text;
  }

  /// How a speaker looks. A game that implements `qan::ScriptManager` itself receives the animation as this number.
  static std::string_view mood(int animation) {
    switch (animation) {
      case qan::toInt(qan::ANIMATION_HAPPY):
      case qan::toInt(qan::ANIMATION_CHEER):
        return " (happy)";
      case qan::toInt(qan::ANIMATION_SAD):
        return " (sad)";
      case qan::toInt(qan::ANIMATION_ANGRY):
        return " (angry)";
      case qan::toInt(qan::ANIMATION_SURPRISED):
        return " (surprised)";
      default:
        return "";
    }
  }

  // The library fills a line through this.
  std::string format(std::string_view text) override { return fill(text); }
  void showLine(qan::Line line, qan::Callback done) override {
    std::cout << line.speaker.value_or("*") << mood(qan::toInt(line.animation)) << ": " << emphasized(line.text)
              << '\n';
    onTap = [done] { done(); };
  }
  // A menu comes as written: its title and entries are the host's to fill.
  void showMenu(qan::Menu menu, qan::Callback done) override {
    std::cout << emphasized(fill(menu.title)) << '\n';
    for (const auto& entry : menu.entries()) {
      std::cout << "  " << emphasized(fill(entry.text)) << '\n';
    }
    std::cout << "> " << emphasized(fill(menu.entries().front().text)) << '\n';
    onTap = [done] { done(0); };
  }
  void setRunningScript(bool now) override { running = now; }
  void error(std::string_view message) override {
    std::cerr << message << '\n';
    failed = true;
  }

  std::map<std::string, std::string, std::less<>> names = {{"YOU", "Sam"}};
  std::function<void()> onTap;
  bool running = false;
  bool failed = false;
};

int main() {
  SmallHost host;
  qan::Environment environment(host);

  host.setArgument("scene", "inter_meeting");
  host.setArgument("QUEST_ID", "prim_0001_brunch_3");
  host.setArgument("YOU", "Sam");
  scenes::load(environment, "prim_0001_brunch");  // Returns at the scene's first line.

  while (host.running) {  // The game's main loop.
    std::exchange(host.onTap, {})();
  }
  return host.failed;
}
