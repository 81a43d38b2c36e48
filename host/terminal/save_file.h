// A game on disk. Everything here reports a failure by throwing std::runtime_error with a message for the player.

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "host/terminal/game.h"

namespace host::terminal {

std::string serialize(const Game& game);
Game deserialize(std::string_view text);

/// velmora/save.json under XDG_DATA_HOME, or under ~/.local/share without it.
std::filesystem::path defaultSavePath();

/// A new game if there is no such file yet.
Game loadGame(const std::filesystem::path& path);

/// Replaces the file in one step: whenever the program is killed, it holds the old game or the new one.
void saveGame(const Game& game, const std::filesystem::path& path);

}  // namespace host::terminal
