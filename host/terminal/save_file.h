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

/// Replaces the file in one step: whenever the program is killed, or the power fails, it holds the old game or the new
/// one. A draft that a killed run left behind goes once a later save has succeeded.
void saveGame(const Game& game, const std::filesystem::path& path);

}  // namespace host::terminal
