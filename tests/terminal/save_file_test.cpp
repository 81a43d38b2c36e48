#include "host/terminal/save_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

namespace host::terminal {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

class SaveFile : public testing::Test {
 protected:
  SaveFile() { fs::create_directories(folder); }
  ~SaveFile() override { fs::remove_all(folder); }

  const fs::path folder = fs::path(testing::TempDir()) / ("velmora-" + std::to_string(getpid()));
  const fs::path path = folder / "save.json";
};

TEST_F(SaveFile, KeepsAGameInANewFolderAndThroughALink) {
  const fs::path target = folder / "new/folder/game.json";
  Game game = loadGame(target);
  saveGame(game, target);
  fs::create_symlink(target, path);
  game.cash = 70;
  game.properties.set("FAME_TRACKER", "NUM_FAME", "3");
  saveGame(game, path);

  EXPECT_EQ(serialize(loadGame(target)), serialize(game));
  EXPECT_EQ(std::distance(fs::directory_iterator(target.parent_path()), {}), 1);
}

TEST_F(SaveFile, DamageIsAnErrorAndNeverANewGame) {
  const std::string sound = serialize({});
  std::vector<std::string> texts = {"", "[]", sound.substr(0, sound.size() / 2), std::string(100'000, '[')};
  for (const char* patch : {
           R"({"format": 2})",
           R"({"cash": null})",
           R"({"cash": 1.5})",
           R"({"diamonds": -1})",
           R"({"diamonds": 9223372036854775807})",
           R"({"player": {"name": "\u001b[2J"}})",
           R"({"player": {"type": "AGENT"}})",
           R"({"friends": [7]})",
           R"({"properties": [["a", "b"]]})",
           R"({"resumePoint": "tutorial_19"})",
           R"({"finishedSteps": "tutorial_1"})",
       }) {
    auto saved = nlohmann::json::parse(sound);
    saved.merge_patch(nlohmann::json::parse(patch));
    texts.push_back(saved.dump());
  }
  for (const std::string& text : texts) {
    std::ofstream(path) << text;
    EXPECT_THAT([&] { loadGame(path); }, ThrowsMessage<std::runtime_error>(HasSubstr("is damaged")))
        << text.substr(0, 400);
  }
}

TEST_F(SaveFile, APathThatCannotHoldAGameIsAnError) {
  std::ofstream(path) << "a file, not a folder";
  EXPECT_THAT([&] { saveGame({}, path / "save.json"); }, ThrowsMessage<std::runtime_error>(HasSubstr("Cannot write")));
  EXPECT_THAT([&] { loadGame(folder); }, ThrowsMessage<std::runtime_error>(HasSubstr("Cannot read")));
}

}  // namespace
}  // namespace host::terminal
