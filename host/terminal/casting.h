// Who plays which quest slot: the game's rules for a step's cast, used both to cast a step and to check a cast that the
// game has kept.

#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "host/quests.h"
#include "host/terminal/game.h"

namespace host::terminal {

/// A friend who joins for a quest line: its partner, or a friend for one of its slots.
struct Newcomer {
  std::string_view partner = {};  ///< The partner's reference name; empty for a slot's friend.
  std::string_view type = {};     ///< Empty for any type.
  std::string_view gender = {};   ///< Empty for either.
};

/// Adds the friend to the game, says so, and gives their id.
using AddFriend = std::function<std::size_t(const Newcomer&)>;

/// The friends who play a scene of a quest line. An id is an index among the game's friends.
struct Cast {
  std::optional<std::size_t> partner;  ///< If the line has one.
  std::array<std::size_t, QUEST_SLOTS> slots{};
};

class Casting {
 public:
  Casting(Game& game, AddFriend addFriend) : game_(game), addFriend_(std::move(addFriend)) {}

  /// The friends of a scene of the line, played as part of `step` if given. The partner joins the first time the line
  /// plays. A step keeps the cast that it was first given, from its intro to its outro and for the line's later steps,
  /// as long as that cast can play it; otherwise it is cast again, without a second friend joining for a slot that one
  /// joined for. In a new cast, each slot goes on with its friend of the line's step before if they may hold it; a
  /// slot that asks for a kind of friend takes one, whatever other lines' casts hold them, if need be from a slot of
  /// the step that asks for nobody in particular; the other slots take turns over the Entourage. A friend joins where
  /// the lines speak of a new one, or where nobody can hold a slot.
  Cast cast(const QuestLine& line, const std::optional<Step>& step);

 private:
  Game& game_;
  AddFriend addFriend_;
};

}  // namespace host::terminal
