// The quest data: which steps a quest line has, which scenes they play and when the line opens.
// The entries are in quests/, in a file for each family.

#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/properties.h"

namespace host {

/// A scene that must report itself finished before its step can end.
struct Requirement {
  int step = 0;
  std::string_view scene;
  std::string_view words;  ///< What the quest log calls it: what the player does in it. Every preview's is "Preview!".
  bool button = false;     ///< Whether the quest log asks before playing it, with its words on the button.
  std::string_view variant = {};  ///< Only in the variant of the step played under this word, if given.
};

/// One form of a step, played under `word` in place of the step's number while `when` is stored.
struct Variant {
  int step = 0;
  std::string_view word;
  Property when;
};

/// A step's time bonus: won if its outro is started within `window` of the end of its intro.
struct TimeBonus {
  int step = 0;
  std::chrono::seconds window{};
};

/// A slot of one of a line's steps.
struct SlotOf {
  int step = 0;  ///< None if 0.
  int slot = 1;

  bool operator==(const SlotOf&) const = default;
};

/// What a step's lines make of the friend in one of its quest slots: a friend of a type, of a gender, or both, a friend
/// who is new, one who was not in the line's step before, the one who held another slot in an earlier step, or anyone
/// but one friend. A slot that asks nothing takes any friend.
struct Role {
  std::string_view type = {};    ///< A friend type, such as "AGENT"; empty for any type.
  std::string_view gender = {};  ///< A `qan::Gender`; empty for either.
  bool joins = false;            ///< The lines speak of the friend as new: one joins the Entourage for the slot.
  bool notInStepBefore = false;  ///< Someone other than the friends of the line's step before.
  SlotOf sameAs = {};            ///< The friend who held that slot, if the game still knows who did.
  std::string_view notThe = {};  ///< Anyone but the friend of this reference name, who speaks beside the slot as such.

  bool operator==(const Role&) const = default;

  bool asksAnything() const {
    return !type.empty() || !gender.empty() || joins || notInStepBefore || sameAs.step > 0 || !notThe.empty();
  }
};

/// A slot of a step whose lines ask something of its friend. A slot goes on with its friend from one step of a line to
/// the next, unless the next step asks for another kind of friend there.
struct SlotKind {
  int step = 0;
  std::string_view variant = {};  ///< Only in the variant of the step played under this word, if given.
  int slot = 1;
  Role role = {};
};

inline constexpr std::size_t QUEST_SLOTS = 3;

/// One quest step, ready to be played.
struct Step {
  std::string id;     ///< Passed as QUEST_ID.
  int number = 0;     ///< From the line's `firstStep` to its `lastStep`, in every variant.
  std::string intro;  ///< What its intro is called if it has one; the library's test mode tells.
  std::vector<std::string_view> requirements;
  std::string outro;
  std::optional<std::chrono::seconds> bonusWindow = {};  ///< If it has a time bonus.
  std::array<Role, QUEST_SLOTS> roles = {};              ///< What each slot asks of its friend.
};

struct QuestLine {
  std::string_view module;
  std::string_view title;
  int firstStep = 1;
  int lastStep = 1;
  std::string_view stem = module;    ///< Scenes are called intro_<stem>_<n> and outro_<stem>_<n>.
  std::string_view idStem = module;  ///< Steps are called <idStem>_<n>.
  std::vector<Requirement> requirements = {};
  std::vector<Variant> variants = {};
  /// Opens when all of these lines have ended; once begun, it stays open. Chapter 1 resets the trackers.
  std::vector<std::string_view> follows = {"prim_0001_brunch"};
  std::string_view excludes = {};          ///< Another form of the same story: closed once that is begun.
  std::string_view partner = {};           ///< The type reference name of a friend line's partner.
  std::vector<Property> storesAtEnd = {};  ///< What the host, not a scene, stores when the line ends.
  std::vector<TimeBonus> timeBonuses = {};
  std::vector<SlotKind> slotKinds = {};
  std::string_view setting = {};  ///< Where the quest log says the line is set, if not at the university.

  /// Step `number`, in the variant that the stored keys select (its first when they select none).
  Step step(int number, const PropertyStore& properties) const;

  /// Every step in order, with every variant.
  std::vector<Step> allSteps() const;

  /// The label of the quest log's button for a requirement scene; empty if the step plays it unasked.
  std::string_view buttonOf(std::string_view scene) const;

  /// What the quest log calls a requirement scene.
  std::string requirementName(std::string_view scene) const;

  /// The step that plays this scene, in the variant that does; nothing if none does.
  std::optional<Step> stepOf(std::string_view scene) const;
};

/// A heading of the quest log and its lines.
struct Family {
  std::string_view name;
  std::vector<QuestLine> lines;
};

std::span<const Family> questFamilies();

/// The family of the main story's chapters, among `questFamilies`.
const Family& mainStory();

/// Null for a module that is no quest line.
const QuestLine* findQuestLine(std::string_view module);

// One for each file in quests/.
std::vector<QuestLine> onboardingQuests();
std::vector<QuestLine> mainStoryQuests();
std::vector<QuestLine> friendQuests();
std::vector<QuestLine> dateQuests();
std::vector<QuestLine> premiumQuests();
std::vector<QuestLine> sideStoryQuests();

}  // namespace host
