// A game on disk. Everything here reports a failure by throwing std::runtime_error with a message for the player.

#pragma once

#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "host/terminal/game.h"

namespace host::terminal {

std::string serialize(const Game& game);
Game deserialize(std::string_view text);

/// velmora/save.json under XDG_DATA_HOME, or under ~/.local/share without it.
std::filesystem::path defaultSavePath();

/// The file that `typed` names, reached through any links, the last one included even if it leads to no file yet.
/// Refuses a folder, and a path that ends in `/`; creates nothing.
std::filesystem::path settleSavePath(const std::filesystem::path& typed);

/// A new game if there is no such file yet.
Game loadGame(const std::filesystem::path& path);

/// Replaces the file in one step: whenever the program is killed, or the power fails, it holds the old game or the new
/// one. A draft that a killed run left behind goes once a later save has succeeded. A link at `path` is replaced too:
/// give it a settled path. `beforeReplacing`, if given, is handed the new file, open, just before it takes the old
/// one's place.
void saveGame(const Game& game, const std::filesystem::path& path,
              const std::function<void(int file)>& beforeReplacing = {});

/// Keeps a saved game to one running copy of the program, which would otherwise overwrite another's saves, or play on
/// beside it under another name. It is a lock of the system's on a file beside the save and on the save itself, which
/// ends with its process, however that ends.
class SaveLock {
 public:
  /// Refuses with a message that names the file if another copy holds it, by this name or by a hard link to the same
  /// file. Creates the save's folder if need be. `path` is a settled one, so that every symbolic link to the save leads
  /// to one lock.
  explicit SaveLock(const std::filesystem::path& path);
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;
  ~SaveLock();

  /// Locks the open file that is about to take the save's place, as the save itself is locked.
  void hold(int file);
  /// Lets go of every file held but the one held last: the save, once it has taken the old one's place.
  void keepLatest();

 private:
  int handle_;
  std::vector<int> held_;  ///< The save, and any file that was to take its place.
};

/// The saved game that a run plays. Its path is settled once, so that a link changed while the game runs changes
/// nothing: the lock, the load and every save are of the same file.
class SavedGame {
 public:
  /// Locks the game before it reads it, since another copy could save in between, and saves it back at once: a save
  /// that cannot be made is better heard of before the first scene than after it.
  explicit SavedGame(const std::filesystem::path& typed);

  /// The file itself.
  const std::filesystem::path& path() const { return path_; }
  const Game& loaded() const { return loaded_; }
  void save(const Game& game) const;

 private:
  std::filesystem::path path_;
  mutable SaveLock lock_;  ///< Moves to each file that a save makes, which is the same game.
  Game loaded_;
};

/// The system's `write`, or a stand-in that a test gives.
using WriteCall = ssize_t (*)(int file, const void* data, std::size_t size);

/// Writes all of the text, going on after a short write or a signal.
std::error_code writeAll(int file, std::string_view text, WriteCall call = ::write);

}  // namespace host::terminal
