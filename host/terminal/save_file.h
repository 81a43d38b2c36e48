// A game on disk. Everything here reports a failure by throwing std::runtime_error with a message for the player.

#pragma once

#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "host/terminal/game.h"

namespace host::terminal {

std::string serialize(const Game& game);
Game deserialize(std::string_view text);

/// velmora/save.json under XDG_DATA_HOME, or under ~/.local/share without it.
std::filesystem::path defaultSavePath();

/// A new game if there is no such file yet.
Game loadGame(const std::filesystem::path& path);

/// Replaces the file in one step: whenever the program is killed, or the power fails, it holds the old game or the new
/// one. A draft that a killed run left behind goes once a later save has succeeded.
void saveGame(const Game& game, const std::filesystem::path& path);

/// Keeps a saved game to one running copy of the program, which would otherwise overwrite another's saves. It is a
/// lock of the system's on a file beside the save, which ends with its process, however that ends.
class SaveLock {
 public:
  /// Refuses with a message that names the file if another copy holds it.
  explicit SaveLock(const std::filesystem::path& path);
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;
  ~SaveLock();

 private:
  int handle_;
};

/// The system's `write`, or a stand-in that a test gives.
using WriteCall = ssize_t (*)(int file, const void* data, std::size_t size);

/// Writes all of the text, going on after a short write or a signal.
std::error_code writeAll(int file, std::string_view text, WriteCall call = ::write);

}  // namespace host::terminal
