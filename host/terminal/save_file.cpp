#include "host/terminal/save_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <stdexcept>
#include <system_error>

#include "host/json.h"
#include "host/modules.h"

namespace host::terminal {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int FORMAT = 1;
constexpr std::int64_t LARGEST_BALANCE = 1'000'000'000'000;

void require(bool holds, const char* fault) {
  if (!holds) {
    throw std::runtime_error(fault);
  }
}

json characterToJson(const Character& character) {
  return {{"name", character.name},
          {"referenceName", character.referenceName},
          {"gender", character.traits.gender},
          {"type", character.traits.type}};
}

/// A friend may be of any type; the player is of one of the player's own.
Character readCharacter(const json& saved, bool isFriend) {
  Character character{saved.at("name"), saved.at("referenceName"), {saved.at("gender"), saved.at("type")}};
  require(isValidName(character.name), "a name is not valid");
  require(std::ranges::count(GENDERS, character.traits.gender) > 0, "a gender is not known");
  const bool isKnown =
      isFriend ? !wordFor(character.traits.type).empty() : std::ranges::count(PLAYER_TYPES, character.traits.type) > 0;
  require(isKnown, "a type is not known");
  return character;
}

/// A whole number from 0 to `highest`. A fraction is not rounded, nor a number beyond the range cut: both are damage.
std::int64_t readCount(const json& saved, std::int64_t highest, const char* fault) {
  require(saved.is_number_integer(), fault);
  const bool inRange = saved.is_number_unsigned()
                           ? saved.get<std::uint64_t>() <= static_cast<std::uint64_t>(highest)
                           : saved.get<std::int64_t>() >= 0 && saved.get<std::int64_t>() <= highest;
  require(inRange, fault);
  return saved.get<std::int64_t>();
}

/// Whether the quest data has a step of that id, and its time bonus is under way.
bool bonusIsUnderWay(const Game& game, std::string_view id) {
  for (const Family& family : questFamilies()) {
    for (const QuestLine& line : family.lines) {
      for (const Step& step : line.allSteps()) {
        if (step.id == id) {
          return game.bonusIsUnderWay(step);
        }
      }
    }
  }
  return false;
}

Game readGame(const json& saved) {
  require(readCount(saved.at("format"), FORMAT, "its format is not known") == FORMAT, "its format is not known");
  Game game;
  game.player = readCharacter(saved.at("player"), false);
  require(game.player.referenceName == qan::U, "the player is missing");
  for (const json& character : saved.at("friends").get_ref<const json::array_t&>()) {
    game.friends.push_back(readCharacter(character, true));
  }
  // Older games could give a friend the player's name or another friend's.
  game.settleNames();
  game.cash = readCount(saved.at("cash"), LARGEST_BALANCE, "a balance is out of range");
  game.diamonds = readCount(saved.at("diamonds"), LARGEST_BALANCE, "a balance is out of range");
  for (const Property& property : saved.at("properties").get<std::vector<Property>>()) {
    game.properties.set(property.prefix, property.name, property.value);
  }
  saved.at("resumePoint").get_to(game.resumePoint);
  require(game.resumePoint.empty() || hasScene(TUTORIAL_MODULE, game.resumePoint), "its resume point is not known");
  saved.at("unheardEvent").get_to(game.unheardEvent);
  saved.at("finishedSteps").get_to(game.finishedSteps);
  saved.at("finishedScenes").get_to(game.finishedScenes);
  // Games saved before there were time bonuses have none under way. Each is a time of the system clock, which the
  // time left is counted from without overflowing.
  if (saved.contains("bonusDeadlines")) {
    for (const auto& [step, deadline] : saved.at("bonusDeadlines").get_ref<const json::object_t&>()) {
      game.bonusDeadlines.emplace(
          step, readCount(deadline, std::numeric_limits<std::int64_t>::max(), "a time bonus is out of range"));
    }
  }
  // Games saved before slots kept their friends have none kept.
  if (saved.contains("slotHolders")) {
    for (const auto& [step, holders] : saved.at("slotHolders").get_ref<const json::object_t&>()) {
      auto& kept = game.slotHolders[step];
      for (const json& holder : holders.get_ref<const json::array_t&>()) {
        require(!game.friends.empty(), "a quest slot names no friend");
        kept.push_back(
            static_cast<std::size_t>(readCount(holder, std::ssize(game.friends) - 1, "a quest slot names no friend")));
      }
    }
  }
  // Games saved before a collection was kept decide again at the outro. One for a step whose bonus is not under way
  // (saved with other quest data, or written by hand) decides nothing, and is dropped.
  if (saved.contains("collectedInTime")) {
    for (const auto& [step, inTime] : saved.at("collectedInTime").get_ref<const json::object_t&>()) {
      const bool collected = inTime.get_ref<const json::boolean_t&>();
      if (bonusIsUnderWay(game, step)) {
        game.collectedInTime.emplace(step, collected);
      }
    }
  }
  return game;
}

// A draft is a hidden file named after its save, as in ".save.json.velmora-draft-" and 16 hex digits drawn at random.
// Nothing but this program makes such names, so clearing drafts never takes a file of the player's own.
constexpr std::string_view DRAFT_MARK = ".velmora-draft-";
constexpr std::size_t DRAFT_DIGITS = 16;

std::string draftStem(const fs::path& path) {
  return "." + path.filename().string() + std::string(DRAFT_MARK);
}

std::error_code lastError() {
  return {errno, std::generic_category()};
}

[[noreturn]] void throwErrno() {
  throw std::system_error(lastError());
}

}  // namespace

std::error_code writeAll(int file, std::string_view text, WriteCall call) {
  while (!text.empty()) {
    const ssize_t written = call(file, text.data(), text.size());
    if (written > 0) {
      text.remove_prefix(static_cast<std::size_t>(written));
    } else if (written == 0) {
      return std::make_error_code(std::errc::io_error);
    } else if (errno != EINTR) {
      return lastError();
    }
  }
  return {};
}

namespace {

/// So that the folder keeps the new name through a power loss. Some file systems cannot sync a folder at all.
void syncFolder(const fs::path& folder) {
  const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) {
    throwErrno();
  }
  const bool synced = fsync(handle) == 0 || errno == EINVAL;
  const std::error_code cause = lastError();
  close(handle);
  if (!synced) {
    throw std::system_error(cause);
  }
}

/// A new draft of this file, open for writing; throws if none can be made.
int createDraft(const fs::path& path, std::string& draft) {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::uint64_t drawn = (std::uint64_t{random()} << 32) | random();
    char digits[DRAFT_DIGITS + 1];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(drawn));
    draft = (path.parent_path() / (draftStem(path) + digits)).string();
    const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (file >= 0) {
      return file;
    }
    if (errno != EEXIST) {
      throwErrno();
    }
  }
  throwErrno();
}

/// Drafts of this file that an earlier run was killed before it could rename.
void clearDrafts(const fs::path& path) {
  const std::string stem = draftStem(path);
  const auto isDraft = [&](std::string_view name) {
    const auto isDigit = [](char digit) { return (digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f'); };
    return name.size() == stem.size() + DRAFT_DIGITS && name.starts_with(stem) &&
           std::ranges::all_of(name.substr(stem.size()), isDigit);
  };
  std::error_code ignored;
  for (fs::directory_iterator entry(path.parent_path(), ignored); !ignored && entry != fs::directory_iterator();
       entry.increment(ignored)) {
    if (isDraft(entry->path().filename().string()) && entry->is_regular_file(ignored)) {
      fs::remove(entry->path(), ignored);
    }
  }
}

void replaceFile(const fs::path& path, std::string_view text, const std::function<void(int)>& beforeReplacing) {
  // Renaming would go right over a file that its owner has protected.
  if (fs::exists(path) && access(path.c_str(), W_OK) != 0) {
    throwErrno();
  }
  fs::create_directories(path.parent_path());
  std::string draft;
  const int file = createDraft(path, draft);
  std::error_code fault = writeAll(file, text);
  if (!fault && fsync(file) != 0) {
    fault = lastError();
  }
  if (!fault && beforeReplacing) {
    try {
      beforeReplacing(file);
    } catch (const std::system_error& failure) {
      fault = failure.code();
    }
  }
  if (close(file) != 0 && !fault) {
    fault = lastError();
  }
  if (!fault && std::rename(draft.c_str(), path.c_str()) != 0) {
    fault = lastError();
  }
  if (fault) {
    unlink(draft.c_str());
    throw std::system_error(fault);
  }
  syncFolder(path.parent_path());
  clearDrafts(path);
}

}  // namespace

std::string serialize(const Game& game) {
  json friends = json::array();
  std::ranges::transform(game.friends, std::back_inserter(friends), characterToJson);
  const json saved = {{"format", FORMAT},
                      {"player", characterToJson(game.player)},
                      {"friends", friends},
                      {"cash", game.cash},
                      {"diamonds", game.diamonds},
                      {"properties", game.properties.all()},
                      {"resumePoint", game.resumePoint},
                      {"unheardEvent", game.unheardEvent},
                      {"finishedSteps", game.finishedSteps},
                      {"finishedScenes", game.finishedScenes},
                      {"bonusDeadlines", game.bonusDeadlines},
                      {"slotHolders", game.slotHolders},
                      {"collectedInTime", game.collectedInTime}};
  return saved.dump(1) + '\n';
}

Game deserialize(std::string_view text) {
  // The parser's own messages quote the file, which may hold anything.
  const json saved = json::parse(text, nullptr, /*allow_exceptions=*/false);
  require(!saved.is_discarded(), "it is not valid JSON");
  try {
    return readGame(saved);
  } catch (const json::exception&) {
    throw std::runtime_error("an entry is missing or of the wrong kind");
  } catch (const std::invalid_argument& fault) {
    throw std::runtime_error(fault.what());
  }
}

fs::path defaultSavePath() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && fs::path(data).is_absolute()) {
    return fs::path(data) / "velmora/save.json";
  }
  const char* home = std::getenv("HOME");
  require(home && *home, "Neither XDG_DATA_HOME nor HOME is set: name a saved game with --save FILE.");
  return fs::path(home) / ".local/share/velmora/save.json";
}

fs::path settleSavePath(const fs::path& typed) {
  try {
    fs::path path = fs::weakly_canonical(fs::absolute(typed));
    // What is left is a link only if it leads to no file yet; the file that it would make is the save.
    for (int links = 0; fs::is_symlink(fs::symlink_status(path)); ++links) {
      constexpr int MOST_LINKS = 40;  // As the system follows, before it calls it a loop.
      if (links == MOST_LINKS) {
        throw fs::filesystem_error("", std::make_error_code(std::errc::too_many_symbolic_link_levels));
      }
      path = fs::weakly_canonical(path.parent_path() / fs::read_symlink(path));
    }
    // A file in the folder, written as it was typed, but without "." and ".." where that names the same file: "L/.."
    // is not "." when L is a link.
    const auto fileIn = [&] {
      const fs::path file = typed / "save.json";
      const fs::path plain = file.lexically_normal();
      return (fs::weakly_canonical(fs::absolute(plain)) == fs::weakly_canonical(fs::absolute(file)) ? plain : file)
          .string();
    };
    if (fs::is_directory(path)) {
      throw std::runtime_error("The saved game " + typed.string() + " is a folder; name a file in it, as in --save " +
                               fileIn() + ".");
    }
    // The folder would be made for it, but not where a link leads to nothing.
    for (fs::path folder = path.parent_path(); folder.has_relative_path() && !fs::exists(folder);
         folder = folder.parent_path()) {
      if (fs::is_symlink(fs::symlink_status(folder))) {
        throw std::runtime_error("The saved game " + typed.string() + " would be in " + folder.string() +
                                 ", a link to nothing (" + fs::read_symlink(folder).string() +
                                 "). Make the folder that it leads to, or name another file.");
      }
    }
    // Without the '/' that ends it, if one does: "x/../" names a folder as "x/.." does.
    std::string file = typed.string();
    file.erase(file.find_last_not_of('/') + 1);
    if (const fs::path named = file; named.filename() == "." || named.filename() == "..") {
      throw std::runtime_error("The saved game " + typed.string() +
                               " names a folder; name a file in it, as in --save " + fileIn() + ".");
    }
    if (!path.has_filename()) {
      throw std::runtime_error("The saved game " + typed.string() +
                               " names no file: a path that ends in '/' is a folder's. Name the file without it, as in "
                               "--save " +
                               file + ".");
    }
    return path;
  } catch (const fs::filesystem_error& fault) {
    throw std::runtime_error("Cannot find the saved game " + typed.string() + ": " + fault.code().message() + ".");
  }
}

Game loadGame(const fs::path& path) {
  std::error_code ignored;
  const fs::file_status status = fs::status(path, ignored);
  if (status.type() == fs::file_type::not_found) {
    return {};
  }
  std::ifstream file;
  if (fs::is_regular_file(status)) {
    file.open(path, std::ios::binary);
  }
  if (!file.is_open()) {
    throw std::runtime_error("Cannot read the saved game " + path.string() + ": it is not a readable file.");
  }
  const std::string text(std::istreambuf_iterator<char>(file), {});
  try {
    return deserialize(text);
  } catch (const std::runtime_error& fault) {
    throw std::runtime_error("The saved game " + path.string() + " is damaged: " + fault.what() +
                             ". It was left as it is; move it away, or use --save FILE, to start a new game.");
  }
}

void saveGame(const Game& game, const fs::path& path, const std::function<void(int)>& beforeReplacing) {
  try {
    replaceFile(path, serialize(game), beforeReplacing);
  } catch (const std::system_error& fault) {
    throw std::runtime_error("Cannot write the saved game " + path.string() + ": " + fault.code().message() + ".");
  }
}

namespace {

/// Takes the lock on an open file for this copy alone; false if another copy holds it.
bool lockAlone(int file) {
  while (flock(file, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) {
      return false;
    }
    if (errno != EINTR) {
      throwErrno();
    }
  }
  return true;
}

}  // namespace

// Two locks. The one on a file beside the save, by its path, holds a save that is not there yet, and one that a copy
// opens just as another replaces it. The one on the save itself holds it under every name that a hard link gives it; it
// moves to each new file that replaces the save, since a hard link made later leads to that one. The lock file stays:
// removing it could let a copy that has just opened it and one that opens a new one both hold a lock.
SaveLock::SaveLock(const fs::path& path) : handle_(-1) {
  const auto refuse = [&] {
    throw std::runtime_error("Another copy of the game is playing the saved game " + path.string() +
                             ". Go on there, or quit it first; --save FILE plays a game of its own.");
  };
  try {
    fs::create_directories(path.parent_path());
    handle_ = open((path.string() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (handle_ < 0) {
      throwErrno();
    }
    if (!lockAlone(handle_)) {
      close(handle_);
      refuse();
    }
    // What cannot be opened as a file is for the load to report.
    const int save = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat status {};
    if (save >= 0 && fstat(save, &status) == 0 && S_ISREG(status.st_mode)) {
      held_.push_back(save);
      if (!lockAlone(save)) {
        held_.clear();
        close(save);
        close(handle_);
        refuse();
      }
    } else if (save >= 0) {
      close(save);
    }
  } catch (const std::system_error& fault) {
    for (const int file : held_) {
      close(file);
    }
    if (handle_ >= 0) {
      close(handle_);
    }
    throw std::runtime_error("Cannot lock the saved game " + path.string() + ": " + fault.code().message() + ".");
  }
}

SaveLock::~SaveLock() {
  for (const int file : held_) {
    close(file);
  }
  close(handle_);
}

void SaveLock::hold(int file) {
  const int held = fcntl(file, F_DUPFD_CLOEXEC, 0);
  if (held < 0) {
    throwErrno();
  }
  held_.push_back(held);
  // A new file that no other copy can have found yet.
  if (!lockAlone(held)) {
    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
  }
}

void SaveLock::keepLatest() {
  while (held_.size() > 1) {
    close(held_.front());
    held_.erase(held_.begin());
  }
}

SavedGame::SavedGame(const fs::path& typed) : path_(settleSavePath(typed)), lock_(path_), loaded_(loadGame(path_)) {
  save(loaded_);
}

void SavedGame::save(const Game& game) const {
  saveGame(game, path_, [this](int file) { lock_.hold(file); });
  lock_.keepLatest();
}

}  // namespace host::terminal
