// The smallest useful host: prints one scene, and takes the first entry of every menu.

#include <qan/basic_host.h>
#include <qan/environment.h>
#include <scenes/catalogue.h>

#include <functional>
#include <iostream>
#include <regex>
#include <utility>

struct SmallHost : qan::BasicHost {
  std::string format(std::string_view text) override {
    return std::regex_replace(std::string(text), std::regex("\\{YOU\\}"), "Sam");
  }
  void showLine(qan::Line line, qan::Callback done) override {
    std::cout << line.speaker.value_or("*") << ": " << line.text << '\n';
    onTap = [done] { done(); };
  }
  void showMenu(qan::Menu menu, qan::Callback done) override {
    std::cout << "> " << menu.entries().front().text << '\n';
    onTap = [done] { done(0); };
  }
  void setRunningScript(bool now) override { running = now; }
  void error(std::string_view message) override {
    std::cerr << message << '\n';
    failed = true;
  }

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
