/*
 * Implements a host whose dialogs and menus are collected into plain Line and Menu values. A
 * scene's call obtains a request from a factory, fills it through the setters and hands it back;
 * the show function then moves the finished value out and passes it on with the callback that
 * resumes the scene. Script arguments are kept in a map beside this.
 */
#include <qan/basic_host.h>

#include <algorithm>
#include <charconv>
#include <utility>

namespace qan {
namespace {

struct LineRequest final : DialogRequest {
  // An event has no speaker, so the field is emptied rather than set to an empty name.
  void setAsEvent() override { line.speaker.reset(); }
  void setCharacterId(std::string_view speaker, int position, int animation) override {
    line.speaker = speaker;
    line.position = static_cast<Position>(position);
    line.animation = static_cast<Animation>(animation);
  }
  void setText(std::string text) override { line.text = std::move(text); }
  void setReward(int type, int amount) override {
    line.rewardType = static_cast<RewardType>(type);
    line.rewardAmount = amount;
  }
  void setUrl(std::string_view link) override { line.url = link; }

  Line line;
};

struct PlainMenuRequest final : MenuRequest {
  void setTitle(std::string_view title) override { menu.title = title; }
  void setChoices(std::string_view choices, std::optional<std::string_view> frames, bool randomize, bool showShadows,
                  bool femaleShadow, const Value& choiceName) override {
    menu.choices = choices;
    menu.frames = frames;
    menu.randomize = randomize;
    menu.showShadows = showShadows;
    menu.femaleShadow = femaleShadow;
    menu.choiceName = choiceName;
  }
  void setNote(std::string_view note) override { menu.note = note; }
  void setDuration(int seconds) override { menu.duration = seconds; }

  Menu menu;
};

// Splits a price tag off a menu choice: "[rings:12] Dance" becomes the text "Dance" with price 12.
// With "[rings:0] Dance" or "[rings:1x] Dance" the tag is not accepted and the whole text stays as
// the label.
Menu::Entry parseEntry(std::string_view text) {
  constexpr std::string_view TAG = "[rings:";
  const std::size_t close = text.find(']');
  if (text.starts_with(TAG) && close != std::string_view::npos) {
    int price = 0;
    const auto [stop, failure] = std::from_chars(text.data() + TAG.size(), text.data() + close, price);
    if (failure == std::errc{} && stop == text.data() + close && price > 0) {
      // When nothing but spaces follows the tag, the search returns npos; the minimum caps it at
      // the text's length and leaves an empty label.
      text.remove_prefix(std::min(text.find_first_not_of(' ', close + 1), text.size()));
      return {std::string(text), price};
    }
  }
  return {std::string(text)};
}

}  // namespace

std::vector<Menu::Entry> Menu::entries() const {
  std::vector<Entry> parsed;
  // The <= keeps empty entries: "A|" gives "A" and "", and empty choices give one empty entry, so
  // positions match the separators.
  for (std::size_t start = 0; start <= choices.size();) {
    const std::size_t end = std::min(choices.find('|', start), choices.size());
    parsed.push_back(parseEntry(std::string_view(choices).substr(start, end - start)));
    start = end + 1;
  }
  return parsed;
}

Value BasicHost::getArgument(std::string_view name) {
  const auto found = arguments_.find(name);
  return found == arguments_.end() ? Value{} : found->second;
}

void BasicHost::setArgument(std::string_view name, const Value& value) {
  arguments_.insert_or_assign(std::string(name), value);
}

std::unique_ptr<DialogRequest> BasicHost::dialog() {
  return std::make_unique<LineRequest>();
}

std::unique_ptr<MenuRequest> BasicHost::textMenu() {
  return std::make_unique<PlainMenuRequest>();
}

std::unique_ptr<MenuRequest> BasicHost::imageMenu() {
  return textMenu();
}

void BasicHost::showDialogState(std::unique_ptr<DialogRequest> request, Callback done) {
  // The downcast is unchecked, so the request must be one that dialog() made.
  showLine(std::move(static_cast<LineRequest&>(*request).line), std::move(done));
}

void BasicHost::showMenuState(std::unique_ptr<MenuRequest> request, Callback done) {
  showMenu(std::move(static_cast<PlainMenuRequest&>(*request).menu), std::move(done));
}

}  // namespace qan
