/*
 * Works out what a player's progress allows, and records it as scenes, steps and quest lines
 * finish. No position in a line is stored: the next step, and whether a line is open, are worked
 * out afresh from the finished steps and scenes, so adding a step's id is what moves its line on.
 * A time bonus counts once the step's intro is finished and its deadline is set, is settled by
 * collect, and is cleared with the step. The rest keeps names apart, so that no two characters
 * answer to the same one.
 */
#include "host/terminal/game.h"

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <utility>

#include "host/terminal/screen.h"

namespace host::terminal {
namespace {

// An inclusive limit on what columnsOf gives, not on bytes.
constexpr std::size_t LONGEST_NAME = 24;

// A friend may be of either gender, so these suit both. None is a name of the story's cast, and there are more than a
// whole game's friends.
constexpr std::string_view FRIEND_NAMES[] = {
    "Jules",   "Remy",    "Kit",     "Noor",    "Sasha",   "Robin",  "Avery",   "Quinn",   "Rowan",    "Emery",
    "Marlo",   "Devon",   "Ari",     "Skyler",  "Jamie",   "Micah",  "Sage",    "Toni",    "Blair",    "Wren",
    "Kai",     "Ellis",   "Frankie", "Lane",    "Alexis",  "Arden",  "Bailey",  "Bellamy", "Blake",    "Bowie",
    "Brook",   "Cameron", "Carmen",  "Casey",   "Cody",    "Dakota", "Darcy",   "Drew",    "Eden",     "Elliot",
    "Finley",  "Flynn",   "Gale",    "Gray",    "Hadley",  "Harper", "Haven",   "Hollis",  "Jaden",    "Jody",
    "Jordan",  "Kelsey",  "Kendall", "Kerry",   "Lennon",  "Linden", "Logan",   "Lowell",  "Marley",   "Mckenna",
    "Merritt", "Monroe",  "Morgan",  "Oakley",  "Parker",  "Perry",  "Phoenix", "Reese",   "Reagan",   "Remington",
    "Riley",   "Ripley",  "Ronnie",  "Ryan",    "Sawyer",  "Scout",  "Shiloh",  "Sidney",  "Sterling", "Stevie",
    "Sunny",   "Tatum",   "Teagan",  "Terry",   "Tobin",   "Tory",   "Tristan", "Wallis",  "Waverly",  "Yael",
    "Zuri",    "Leslie",  "Dana",    "Emerson", "Ainsley", "Ash",    "Briar",   "Dorian",  "Greer",    "Hayden",
    "Jessie",  "Landry",  "Laurie",  "Mattie",  "Nova",    "Oswin",  "Presley", "Sutton",  "Sloane",   "Tam",
    "Corin",
};

// An empty scene gives the prefix that all keys of the step share. The slash ends the id, so that
// the prefix "a1/" does not match a key of step "a10".
std::string sceneKey(const Step& step, std::string_view scene) {
  return step.id + "/" + std::string(scene);
}

/// By the judgment that counts: whether it can be saved.
bool isUtf8(std::string_view text) {
  try {
    // Building the value checks nothing; it is dump that throws type_error on bytes that are not
    // UTF-8.
    nlohmann::json(text).dump();
    return true;
  } catch (const nlohmann::json::type_error&) {
    return false;
  }
}

}  // namespace

// The view may point into the character, so it must not outlive them or a change of their traits.
std::string_view typeOf(const Character& character) {
  const std::string_view named = typeNamedBy(character.referenceName);
  return named.empty() ? std::string_view(character.traits.type) : named;
}

Character* Game::find(std::string_view referenceName) {
  if (referenceName == player.referenceName) {
    return &player;
  }
  // An empty name would match the first friend whose reference name is empty, which the next line
  // turns into null. The pointer returned holds only until friends next grows.
  const auto found = std::ranges::find(friends, referenceName, &Character::referenceName);
  return referenceName.empty() || found == friends.end() ? nullptr : &*found;
}

const Character& Game::recruit(std::string_view referenceName, Traits traits) {
  // The name is chosen before the friend joins, so it is compared with everyone else's. The
  // reference returned holds until the next friend is added.
  friends.push_back({freeName(), std::string(referenceName), std::move(traits)});
  return friends.back();
}

bool Game::isFriendsName(std::string_view name) const {
  return std::ranges::any_of(friends, [&](const Character& friendly) { return isSameName(friendly.name, name); });
}

bool Game::isNameTaken(std::string_view name) const {
  return isSameName(player.name, name) || isFriendsName(name);
}

void Game::settleNames() {
  for (auto friendly = friends.begin(); friendly != friends.end(); ++friendly) {
    const auto same = [&](const Character& other) { return isSameName(other.name, friendly->name); };
    // Only the player and earlier friends are compared, so the first to bear a name keeps it. With
    // a player Sam and two friends called Kit, the second is renamed: freeName starts at turn 2,
    // which is Kit again, and settles on Noor.
    if (same(player) || std::any_of(friends.begin(), friendly, same)) {
      friendly->name = freeName();
    }
  }
}

std::string Game::freeName() const {
  // Each friend gets the next name of the list that nobody has. Past the end of the list, which only a game that has
  // played the story through more than once can reach, two of its names are joined into one.
  constexpr std::size_t COUNT = std::size(FRIEND_NAMES);
  for (std::size_t turn = friends.size();; ++turn) {
    std::string name(FRIEND_NAMES[turn % COUNT]);
    // The list has 111 names, so turns 0 to 110 give single ones. Turn 111 is round 1 and gives
    // "Jules-Remy", turn 222 is round 2 and gives "Jules-Kit". The round stays below COUNT, so a
    // name is never joined to itself.
    if (const std::size_t round = turn / COUNT % COUNT; round > 0) {
      name += "-" + std::string(FRIEND_NAMES[(turn + round) % COUNT]);
    }
    if (!isNameTaken(name)) {
      return name;
    }
  }
}

int Game::stepsDone(const QuestLine& line) const {
  int number = line.firstStep;
  // Counts only the unbroken run from the first step: with steps 1 and 3 finished but not 2, one
  // step is done.
  while (number <= line.lastStep && finishedSteps.contains(line.step(number, properties).id)) {
    ++number;
  }
  return number - line.firstStep;
}

std::optional<Step> Game::nextStep(const QuestLine& line) const {
  const int number = line.firstStep + stepsDone(line);
  return number <= line.lastStep ? std::optional(line.step(number, properties)) : std::nullopt;
}

bool Game::hasBegun(const QuestLine& line) const {
  const Step first = line.step(line.firstStep, properties);
  // The set is sorted, so if any key has the step's prefix, the first key not less than the prefix
  // has it.
  const auto scene = finishedScenes.lower_bound(sceneKey(first, ""));
  return finishedSteps.contains(first.id) || (scene != finishedScenes.end() && scene->starts_with(sceneKey(first, "")));
}

bool Game::isOpen(const QuestLine& line) const {
  const auto hasEnded = [&](std::string_view module) {
    // A module that has no quest line counts as ended, so it holds nothing back.
    const QuestLine* before = findQuestLine(module);
    return !before || !nextStep(*before);
  };
  const QuestLine* rival = findQuestLine(line.excludes);
  // A line that an older order of the quest data opened early is played on.
  const bool prepared = hasBegun(line) || std::ranges::all_of(line.follows, hasEnded);
  // A rival that has begun closes the line even if this line has begun too.
  return nextStep(line) && prepared && !(rival && hasBegun(*rival));
}

void Game::startTimeBonus(const Step& step, std::int64_t now) {
  if (step.bonusWindow) {
    // Keeps a deadline that is already there, so that starting again gains no time.
    bonusDeadlines.try_emplace(step.id, now + step.bonusWindow->count());
  }
}

bool Game::bonusIsUnderWay(const Step& step) const {
  // A later version of the quest data may have dropped the step's bonus.
  return step.bonusWindow && bonusDeadlines.contains(step.id) && hasFinished(step, step.intro) &&
         !finishedSteps.contains(step.id);
}

std::optional<std::int64_t> Game::bonusLeft(const Step& step, std::int64_t now) {
  if (!bonusIsUnderWay(step)) {
    return std::nullopt;
  }
  const auto deadline = bonusDeadlines.find(step.id);
  // The nearer deadline is written back, which is why this method is not const. With a window of
  // 60, a deadline of 1000 and a clock at 900, it becomes 960 and 60 seconds are left.
  deadline->second = std::min(deadline->second, now + step.bonusWindow->count());
  return deadline->second - now;
}

bool Game::collect(const Step& step, std::int64_t now) {
  // No bonus under way counts as 0 seconds left, and 0 is still in time.
  const bool inTime = bonusLeft(step, now).value_or(0) >= 0;
  collectedInTime.insert_or_assign(step.id, inTime);
  return inTime;
}

bool Game::winsTimeBonus(const Step& step, std::int64_t now) {
  // What collect decided stands, however long the outro is put off after it.
  if (const auto collected = collectedInTime.find(step.id); collected != collectedInTime.end()) {
    return collected->second;
  }
  return bonusLeft(step, now).value_or(0) >= 0;
}

bool Game::hasFinished(const Step& step, std::string_view scene) const {
  return finishedScenes.contains(sceneKey(step, scene));
}

void Game::finish(const Step& step, std::string_view scene) {
  finishedScenes.insert(sceneKey(step, scene));
}

void Game::finish(const QuestLine& line, const Step& step) {
  // Comes before the nextStep check below, which would otherwise still find this step to do.
  finishedSteps.insert(step.id);
  bonusDeadlines.erase(step.id);
  collectedInTime.erase(step.id);
  // If this is the line's first step, hasBegun no longer needs these keys, as the step's id is now
  // among the finished ones.
  std::erase_if(finishedScenes, [&](const std::string& key) { return key.starts_with(sceneKey(step, "")); });
  // The line's next steps go on with the casts of its steps before, which are kept until it ends.
  if (!nextStep(line)) {
    for (const Step& cast : line.allSteps()) {
      slotHolders.erase(cast.id);
    }
    for (const Property& property : line.storesAtEnd) {
      properties.set(property.prefix, property.name, property.value);
    }
  }
}

std::int64_t systemSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

bool isValidName(std::string_view name) {
  // The bytes are taken as unsigned: as signed chars, those of accented letters would be negative
  // and pass for control characters.
  const auto isControl = [](unsigned char byte) { return byte < 0x20 || byte == 0x7f; };
  // U+0080 to U+009F are control characters too.
  const auto isWideControl = [](unsigned char first, unsigned char second) { return first == 0xc2 && second < 0xa0; };
  return !name.empty() && columnsOf(name) <= LONGEST_NAME && isUtf8(name) && std::ranges::none_of(name, isControl) &&
         std::ranges::adjacent_find(name, isWideControl) == name.end();
}

}  // namespace host::terminal
