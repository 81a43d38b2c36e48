#include "host/terminal/save_file.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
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

Character readCharacter(const json& saved) {
  Character character{saved.at("name"), saved.at("referenceName"), {saved.at("gender"), saved.at("type")}};
  require(isValidName(character.name), "a name is not valid");
  require(std::ranges::count(GENDERS, character.traits.gender) > 0, "a gender is not known");
  require(std::ranges::count(PLAYER_TYPES, character.traits.type) > 0, "a type is not known");
  return character;
}

std::int64_t readBalance(const json& saved) {
  const auto balance = saved.get<qan::Value>();
  require(balance >= 0 && balance <= LARGEST_BALANCE, "a balance is out of range");
  return *balance.number();
}

Game readGame(const json& saved) {
  require(saved.at("format") == FORMAT, "its format is not known");
  Game game;
  game.player = readCharacter(saved.at("player"));
  require(game.player.referenceName == qan::U, "the player is missing");
  for (const json& character : saved.at("friends").get_ref<const json::array_t&>()) {
    game.friends.push_back(readCharacter(character));
  }
  game.cash = readBalance(saved.at("cash"));
  game.diamonds = readBalance(saved.at("diamonds"));
  for (const Property& property : saved.at("properties").get<std::vector<Property>>()) {
    game.properties.set(property.prefix, property.name, property.value);
  }
  saved.at("resumePoint").get_to(game.resumePoint);
  require(game.resumePoint.empty() || hasScene(TUTORIAL_MODULE, game.resumePoint), "its resume point is not known");
  saved.at("unheardEvent").get_to(game.unheardEvent);
  saved.at("finishedSteps").get_to(game.finishedSteps);
  saved.at("finishedScenes").get_to(game.finishedScenes);
  return game;
}

[[noreturn]] void throwErrno() {
  throw std::system_error(errno, std::generic_category());
}

void replaceFile(const fs::path& path, std::string_view text) {
  // Renaming would go right over a file that its owner has protected.
  if (fs::exists(path) && access(path.c_str(), W_OK) != 0) {
    throwErrno();
  }
  fs::create_directories(path.parent_path());
  std::string draft = path.string() + ".XXXXXX";
  const int file = mkstemp(draft.data());
  if (file < 0) {
    throwErrno();
  }
  for (ssize_t written = 0; !text.empty() && (written = write(file, text.data(), text.size())) > 0;) {
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  const bool replaced = text.empty() && fsync(file) == 0 && std::rename(draft.c_str(), path.c_str()) == 0;
  const std::error_code cause(errno, std::generic_category());
  close(file);
  if (!replaced) {
    unlink(draft.c_str());
    throw std::system_error(cause);
  }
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
                      {"finishedScenes", game.finishedScenes}};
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

void saveGame(const Game& game, const fs::path& path) {
  try {
    // Through any link, so that the link stays one.
    replaceFile(fs::weakly_canonical(fs::absolute(path)), serialize(game));
  } catch (const std::system_error& fault) {
    throw std::runtime_error("Cannot write the saved game " + path.string() + ": " + fault.code().message() + ".");
  }
}

}  // namespace host::terminal
