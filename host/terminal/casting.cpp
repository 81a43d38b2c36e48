#include "host/terminal/casting.h"

#include <algorithm>
#include <span>

namespace host::terminal {
namespace {

constexpr auto NOBODY = static_cast<std::size_t>(-1);

using Holders = std::array<std::size_t, QUEST_SLOTS>;

/// The rules of one step's slots, as the game stands: who may hold each of them.
class Slots {
 public:
  Slots(const Game& game, const QuestLine& line, const std::optional<Step>& step)
      : game_(game), line_(line), roles_(step ? step->roles : std::array<Role, QUEST_SLOTS>{}) {
    const auto partner = std::ranges::find(game.friends, line.partner, &Character::referenceName);
    if (!line.partner.empty() && partner != game.friends.end()) {
      partner_ = static_cast<std::size_t>(partner - game.friends.begin());
    }
    // The casts kept of the line's steps before this one, in their order. One of another length (saved by hand or
    // with other quest data) says nothing of who held which slot.
    for (const Step& earlier : step ? line.allSteps() : std::vector<Step>{}) {
      const auto kept = game.slotHolders.find(earlier.id);
      if (earlier.number < step->number && kept != game.slotHolders.end() && kept->second.size() == QUEST_SLOTS) {
        before_.push_back(kept->second);
      }
    }
  }

  const Role& role(std::size_t slot) const { return roles_[slot]; }
  std::optional<std::size_t> partner() const { return partner_; }

  /// The friend of this slot in the line's step before; nobody if no cast of a step before is kept.
  std::size_t inStepBefore(std::size_t slot) const { return before_.empty() ? NOBODY : before_.back()[slot]; }

  /// The friend who held the earlier slot that this one names, if the game still knows who did and they are not the
  /// partner, who holds no slot.
  std::optional<std::size_t> earlierHolder(std::size_t slot) const {
    const SlotOf& same = roles_[slot].sameAs;
    if (same.step <= 0) {
      return {};
    }
    const auto kept = game_.slotHolders.find(line_.step(same.step, game_.properties).id);
    const auto at = static_cast<std::size_t>(same.slot - 1);
    if (kept == game_.slotHolders.end() || at >= kept->second.size() || kept->second[at] >= game_.friends.size() ||
        kept->second[at] == partner_) {
      return {};
    }
    return kept->second[at];
  }

  /// Whether the friend may hold the slot now, beside the friends that `holders` has in the step's other slots. This
  /// is every rule of a slot, both for casting and for checking a kept cast. A friend who `joinedForIt` is new to the
  /// line, whatever a damaged cast of an earlier step says.
  bool mayHold(std::size_t slot, std::size_t id, const Holders& holders, bool joinedForIt = false) const {
    const Role& role = roles_[slot];
    if (id >= game_.friends.size() || id == partner_) {
      return false;
    }
    for (std::size_t other = 0; other < QUEST_SLOTS; ++other) {
      if (other != slot && holders[other] == id) {
        return false;
      }
    }
    const Character& friendly = game_.friends[id];
    const auto castBefore = [&](std::span<const std::vector<std::size_t>> casts) {
      return std::ranges::any_of(casts,
                                 [&](const std::vector<std::size_t>& cast) { return std::ranges::count(cast, id); });
    };
    const std::optional<std::size_t> same = earlierHolder(slot);
    return (role.type.empty() || typeOf(friendly) == role.type) &&
           (role.gender.empty() || friendly.traits.gender == role.gender) &&
           (role.notThe.empty() || friendly.referenceName != role.notThe) &&
           // Someone new has held no slot of the line before.
           !(role.joins && !joinedForIt && castBefore(before_)) &&
           !(role.notInStepBefore && !before_.empty() && castBefore(std::span(before_).last(1))) &&
           (!same || *same == id);
  }

  bool canPlay(const std::vector<std::size_t>& cast) const {
    if (cast.size() != QUEST_SLOTS) {
      return false;
    }
    Holders holders;
    std::ranges::copy(cast, holders.begin());
    for (std::size_t slot = 0; slot < QUEST_SLOTS; ++slot) {
      if (!mayHold(slot, holders[slot], holders)) {
        return false;
      }
    }
    return true;
  }

 private:
  const Game& game_;
  const QuestLine& line_;
  std::array<Role, QUEST_SLOTS> roles_;
  std::optional<std::size_t> partner_;
  std::vector<std::vector<std::size_t>> before_;
};

}  // namespace

Cast Casting::cast(const QuestLine& line, const std::optional<Step>& step) {
  Cast cast;
  if (!line.partner.empty() && !game_.find(line.partner)) {
    addFriend_({.partner = line.partner, .type = typeNamedBy(line.partner)});
  }
  const Slots slots(game_, line, step);
  cast.partner = slots.partner();

  // A step keeps its cast from its intro to its outro, whoever joins in between, as long as the cast can still play
  // it: a game saved with older quest data, or edited, may hold one that cannot.
  const auto kept = step ? game_.slotHolders.find(step->id) : game_.slotHolders.end();
  if (kept != game_.slotHolders.end() && slots.canPlay(kept->second)) {
    std::ranges::copy(kept->second, cast.slots.begin());
    return cast;
  }
  Holders& holders = cast.slots;
  // A step that the game keeps a cast of was cast before, and a friend joined then for each of its slots that speaks of
  // someone new. Whatever became of that cast, they are cast again, and nobody else joins for the slot: the friend whom
  // the cast has in the slot if they may hold it, or else the latest to join of those who may. A damaged cast of an
  // earlier step may have the one who joined, as if they were not new: then the same choice is made over the friends of
  // the slot's kind, new or not. A game saved with older quest data, where nobody joined for the slot, may have none of
  // its kind: then one joins.
  const auto joinedBefore = [&](std::size_t slot) {
    if (kept == game_.slotHolders.end()) {
      return NOBODY;
    }
    for (const bool joinedForIt : {false, true}) {
      if (slot < kept->second.size() && slots.mayHold(slot, kept->second[slot], holders, joinedForIt)) {
        return kept->second[slot];
      }
      for (std::size_t id = game_.friends.size(); id-- > 0;) {
        if (slots.mayHold(slot, id, holders, joinedForIt)) {
          return id;
        }
      }
    }
    return NOBODY;
  };
  holders.fill(NOBODY);
  const auto join = [&](std::size_t slot, const Role& role) {
    holders[slot] = addFriend_({.type = role.type, .gender = role.gender});
  };
  // Those who joined for the step's slots are cast first, so that no other slot goes on with them.
  for (std::size_t slot = 0; slot < QUEST_SLOTS; ++slot) {
    if (slots.role(slot).joins) {
      holders[slot] = joinedBefore(slot);
    }
  }
  // A slot that names the friend of an earlier step's slot has them, if the game knows who that was.
  for (std::size_t slot = 0; slot < QUEST_SLOTS; ++slot) {
    if (const auto same = slots.earlierHolder(slot);
        holders[slot] == NOBODY && same && slots.mayHold(slot, *same, holders)) {
      holders[slot] = *same;
    }
  }
  // A slot goes on from the line's step before: the magician of one step says "My trick!" in the next.
  for (std::size_t slot = 0; slot < QUEST_SLOTS; ++slot) {
    if (const std::size_t id = slots.inStepBefore(slot); holders[slot] == NOBODY && slots.mayHold(slot, id, holders)) {
      holders[slot] = id;
    }
  }
  for (std::size_t slot = 0; slot < QUEST_SLOTS; ++slot) {
    const Role& role = slots.role(slot);
    if (holders[slot] != NOBODY || (role.type.empty() && role.gender.empty() && !role.joins && !role.notInStepBefore)) {
      continue;
    }
    // Where the lines speak of someone new, someone joins.
    if (role.joins) {
      join(slot, role);
      continue;
    }
    // Nobody joins for a slot that a friend of the step can play: when no other friend of the kind is free, one who
    // went on in a slot that asks for nobody in particular moves over, and that slot is filled in turn.
    for (std::size_t id = 0; id < game_.friends.size() && holders[slot] == NOBODY; ++id) {
      if (slots.mayHold(slot, id, holders)) {
        holders[slot] = id;
      }
    }
    for (std::size_t other = 0; other < QUEST_SLOTS && holders[slot] == NOBODY; ++other) {
      const std::size_t id = holders[other];
      Holders moved = holders;
      moved[other] = NOBODY;
      if (id != NOBODY && !slots.role(other).asksAnything() && slots.mayHold(slot, id, moved)) {
        moved[slot] = id;
        holders = moved;
      }
    }
    if (holders[slot] == NOBODY) {
      join(slot, role);
    }
  }
  // The other slots take turns over the Entourage: each step begins where the one before left off.
  std::size_t turn = game_.finishedSteps.size() * QUEST_SLOTS;
  for (std::size_t slot = 0; slot < QUEST_SLOTS; ++slot) {
    for (std::size_t tried = 0; holders[slot] == NOBODY && tried < game_.friends.size(); ++tried, ++turn) {
      if (const std::size_t id = turn % game_.friends.size(); slots.mayHold(slot, id, holders)) {
        holders[slot] = id;
      }
    }
    if (holders[slot] == NOBODY) {
      join(slot, {});
    }
  }
  if (step) {
    game_.slotHolders[step->id] = {holders.begin(), holders.end()};
  }
  return cast;
}

}  // namespace host::terminal
