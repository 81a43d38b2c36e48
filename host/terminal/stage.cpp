#include "host/terminal/stage.h"

#include <qan/environment.h>
#include <qan/vocabularies.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <utility>

#include "scenes/catalogue.h"

namespace host::terminal {
namespace {

using qan::Callback;
using qan::Value;

constexpr std::string_view QUEST_LOG_SCREEN = "APP_STATE_QUESTS_QUEST_SELECTION_SCREEN";

std::string_view moodOf(qan::Animation animation) {
  static const std::map<qan::Animation, std::string_view> moods = {
      {qan::ANIMATION_HAPPY, "happy"},       {qan::ANIMATION_SAD, "sad"},
      {qan::ANIMATION_ANGRY, "angry"},       {qan::ANIMATION_SURPRISED, "surprised"},
      {qan::ANIMATION_CHEER, "cheering"},    {qan::ANIMATION_GIRLFLIRT, "flirting"},
      {qan::ANIMATION_GUYFLIRT, "flirting"}, {qan::ANIMATION_DANCE, "dancing"},
      {qan::ANIMATION_LOVE, "smitten"},      {qan::ANIMATION_YAWN, "yawning"}};
  const auto found = moods.find(animation);
  return found == moods.end() ? "" : found->second;
}

std::string diamonds(std::int64_t amount) {
  return std::to_string(amount) + (amount == 1 ? " Diamond" : " Diamonds");
}

constexpr auto NOBODY = static_cast<std::size_t>(-1);

bool fits(const Character& friendly, const Role& role) {
  return (role.type.empty() || typeOf(friendly) == role.type) &&
         (role.gender.empty() || friendly.traits.gender == role.gender) &&
         (role.notThe.empty() || friendly.referenceName != role.notThe);
}

/// The casts that the game keeps of the line's steps before `step`, in their order.
std::vector<std::vector<std::size_t>> castsBefore(const Game& game, const QuestLine& line, const Step& step) {
  std::vector<std::vector<std::size_t>> before;
  for (const Step& earlier : line.allSteps()) {
    const auto kept = game.slotHolders.find(earlier.id);
    if (earlier.number < step.number && kept != game.slotHolders.end() && kept->second.size() == QUEST_SLOTS) {
      before.push_back(kept->second);
    }
  }
  return before;
}

/// Whether the friend was in the cast of the line's step before.
bool inStepBefore(const std::vector<std::vector<std::size_t>>& before, std::size_t id) {
  return !before.empty() && std::ranges::count(before.back(), id) > 0;
}

/// The friend who held that slot of an earlier step, if the game still knows who did.
std::optional<std::size_t> earlierHolder(const Game& game, const QuestLine& line, const SlotOf& same) {
  if (same.step <= 0) {
    return {};
  }
  const auto kept = game.slotHolders.find(line.step(same.step, game.properties).id);
  const auto at = static_cast<std::size_t>(same.slot - 1);
  if (kept == game.slotHolders.end() || at >= kept->second.size() || kept->second[at] >= game.friends.size()) {
    return {};
  }
  return kept->second[at];
}

}  // namespace

std::string describe(const Character& character) {
  const std::string_view gender = character.traits.gender == qan::Gender::MALE ? " (guy, " : " (girl, ";
  return literal(character.name) + std::string(gender) + std::string(wordFor(typeOf(character))) + ")";
}

std::string stepOfSteps(const QuestLine& line, const Step& step) {
  return std::to_string(step.number - line.firstStep + 1) + " of " + std::to_string(line.lastStep - line.firstStep + 1);
}

bool Stage::setUp(std::string_view module, std::string_view scene) {
  const std::size_t friendsBefore = game_.friends.size();
  bindArguments(module, scene);
  setUp_ = std::string(module) + "/" + std::string(scene);
  return game_.friends.size() != friendsBefore;
}

bool Stage::play(std::string_view module, std::string_view scene, qan::Module load) {
  errors_.clear();
  reported_ = false;
  pending_.clear();
  if (std::exchange(setUp_, {}) != std::string(module) + "/" + std::string(scene)) {
    bindArguments(module, scene);
  }

  qan::Environment environment(*this);
  environment.seed(static_cast<std::uint32_t>(random_()));
  if (load) {
    environment.load(load);
  } else {
    scenes::load(environment, module);
  }
  while (!pending_.empty()) {
    const std::function<void()> interaction = std::move(pending_.front());
    pending_.pop_front();
    interaction();
  }
  if (!errors_.empty()) {
    throw std::runtime_error("The scene " + std::string(scene) + " went wrong:" + errors_);
  }
  return reported_;
}

std::optional<std::size_t> Stage::choose(std::string_view title, const std::vector<std::string>& entries,
                                         std::optional<int> seconds) {
  screen_.blankLine();
  if (!title.empty()) {
    screen_.print(title, Style::HEADING);
  }
  for (std::size_t index = 0; index < entries.size(); ++index) {
    screen_.print(entries[index], Style::PLAIN, numberLead(index, entries.size()));
  }
  const auto chosen = keyboard_.pick(entries.size(), seconds);
  screen_.print(chosen ? entries[*chosen] : "Time's up!", Style::PLAYER, "  -> ");
  return chosen;
}

void Stage::recruit(std::string_view referenceName, Traits traits) {
  screen_.blankLine();
  screen_.print(describe(game_.recruit(referenceName, std::move(traits))) + " joins your Entourage.", Style::REWARD);
}

Traits Stage::randomTraits() {
  return {std::string(GENDERS[random_() % std::size(GENDERS)]),
          std::string(PLAYER_TYPES[random_() % std::size(PLAYER_TYPES)])};
}

// ---- Arguments and characters. A friend's id is their index among the game's friends.

void Stage::bindArguments(std::string_view module, std::string_view scene) {
  clearArguments();
  placeholders_ = defaultPlaceholders();
  setArgument("scene", scene);
  setArgument("PLATFORM", qan::PLATFORM_IOS);
  setArgument("YOU", game_.player.name);
  hasTimeBonus_ = false;
  completeHeading_ = "=== Quest complete! ===";
  if (const QuestLine* line = findQuestLine(module)) {
    const std::optional<Step> step = line->stepOf(scene);
    if (step) {
      // Most outros go on to the next step: the end of a step is not the end of its line.
      completeHeading_ = "=== Step " + stepOfSteps(*line, *step) + " complete! ===";
    }
    setArgument("QUEST_ID", step ? step->id : "");
    // A step without a time bonus has none to achieve.
    if (step && step->bonusWindow) {
      hasTimeBonus_ = true;
      setArgument("QUEST_TIME_BONUS_ACHIEVED", game_.winsTimeBonus(*step, now()) ? 1 : 0);
    }
    bindFriends(*line, step);
  }
  for (std::size_t index = 0; index < std::min<std::size_t>(2, game_.friends.size()); ++index) {
    setArgument(index == 0 ? "FIRST_CLASSMATE_NAME" : "SECOND_CLASSMATE_NAME", game_.friends[index].name);
  }
}

void Stage::bindFriends(const QuestLine& line, const std::optional<Step>& step) {
  std::vector<std::size_t> taken;
  if (!line.partner.empty()) {
    taken.push_back(castPartner(line));
    bind("CONNECTED_CHARACTER", taken.back());
  }
  const std::vector<std::size_t> holders = castSlots(line, step, taken);
  for (std::size_t slot = 0; slot < QUEST_SLOTS; ++slot) {
    bind("QUEST_CHAR_" + std::to_string(slot + 1), holders[slot]);
  }
}

std::size_t Stage::castPartner(const QuestLine& line) {
  if (!game_.find(line.partner)) {
    Traits traits = randomTraits();
    if (const std::string_view type = typeNamedBy(line.partner); !type.empty()) {
      traits.type = type;
    }
    const Character& partner = game_.recruit(line.partner, std::move(traits));
    screen_.blankLine();
    screen_.print(describe(partner) + " joins your Entourage as your partner in this quest.", Style::REWARD);
  }
  return static_cast<std::size_t>(game_.find(line.partner) - game_.friends.data());
}

std::vector<std::size_t> Stage::castSlots(const QuestLine& line, const std::optional<Step>& step,
                                          std::vector<std::size_t> taken) {
  const auto isFree = [&](std::size_t id) { return std::ranges::count(taken, id) == 0; };
  // A step keeps its cast from its intro to its outro, whoever joins in between, as long as the cast still fits it:
  // a game saved with older quest data, or edited, may hold one that does not.
  if (const auto saved = step ? game_.slotHolders.find(step->id) : game_.slotHolders.end();
      saved != game_.slotHolders.end() && canPlay(saved->second, line, *step, taken)) {
    return saved->second;
  }
  std::vector<std::size_t> holders(QUEST_SLOTS, NOBODY);
  const std::array<Role, QUEST_SLOTS> roles = step ? step->roles : std::array<Role, QUEST_SLOTS>{};
  const std::vector<std::vector<std::size_t>> before = step ? castsBefore(game_, line, *step) : decltype(before){};
  const auto take = [&](std::size_t slot, std::size_t id) {
    holders[slot] = id;
    taken.push_back(id);
  };
  // A slot that names the friend of an earlier step's slot has them, if the game knows who that was.
  for (std::size_t slot = 0; slot < QUEST_SLOTS; ++slot) {
    if (const auto same = earlierHolder(game_, line, roles[slot].sameAs); same && isFree(*same)) {
      take(slot, *same);
    }
  }
  // A role goes on from the line's step before: the magician of one step says "My trick!" in the next.
  for (std::size_t slot = 0; slot < QUEST_SLOTS && !before.empty(); ++slot) {
    const std::size_t id = before.back()[slot];
    const Role& role = roles[slot];
    if (holders[slot] == NOBODY && !role.joins && !role.notInStepBefore && id < game_.friends.size() && isFree(id) &&
        fits(game_.friends[id], role)) {
      take(slot, id);
    }
  }
  for (std::size_t slot = 0; slot < QUEST_SLOTS; ++slot) {
    const Role& role = roles[slot];
    if (holders[slot] == NOBODY && (!role.type.empty() || !role.gender.empty() || role.joins || role.notInStepBefore)) {
      std::vector<std::size_t> unfit = taken;
      if (role.notInStepBefore && !before.empty()) {
        unfit.insert(unfit.end(), before.back().begin(), before.back().end());
      }
      // Nobody joins for a slot that a friend of the step can play: when no other friend of the kind is free, one who
      // went on in a slot that asks for nobody in particular moves over, and that slot is filled in turn.
      bool anyFree = false;
      for (std::size_t id = 0; id < game_.friends.size() && !anyFree; ++id) {
        anyFree = fits(game_.friends[id], role) && std::ranges::count(unfit, id) == 0;
      }
      for (std::size_t other = 0; other < QUEST_SLOTS && !role.joins && !anyFree; ++other) {
        const std::size_t id = holders[other];
        if (id != NOBODY && !roles[other].asksAnything() && !(role.notInStepBefore && inStepBefore(before, id)) &&
            fits(game_.friends[id], role)) {
          holders[other] = NOBODY;
          holders[slot] = id;  // Still among `taken`.
          break;
        }
      }
      if (holders[slot] == NOBODY) {
        take(slot, friendFor(role, unfit));
      }
    }
  }
  // The other slots take turns over the Entourage: each step begins where the one before left off.
  std::size_t turn = game_.finishedSteps.size() * QUEST_SLOTS;
  for (std::size_t slot = 0; slot < QUEST_SLOTS; ++slot) {
    std::size_t& holder = holders[slot];
    for (std::size_t tried = 0; holder == NOBODY && tried < game_.friends.size(); ++tried, ++turn) {
      const std::size_t id = turn % game_.friends.size();
      if (isFree(id) && fits(game_.friends[id], roles[slot])) {
        holder = id;
      }
    }
    if (holder == NOBODY) {
      holder = friendFor({.joins = true}, taken);
    }
    taken.push_back(holder);
  }
  if (step) {
    game_.slotHolders[step->id] = holders;
  }
  return holders;
}

bool Stage::canPlay(const std::vector<std::size_t>& cast, const QuestLine& line, const Step& step,
                    const std::vector<std::size_t>& taken) const {
  if (cast.size() != QUEST_SLOTS) {
    return false;
  }
  const std::vector<std::vector<std::size_t>> before = castsBefore(game_, line, step);
  for (std::size_t slot = 0; slot < QUEST_SLOTS; ++slot) {
    const std::size_t id = cast[slot];
    const Role& role = step.roles[slot];
    if (id >= game_.friends.size() || std::ranges::count(taken, id) > 0 || std::ranges::count(cast, id) > 1 ||
        !fits(game_.friends[id], role)) {
      return false;
    }
    if (role.notInStepBefore && inStepBefore(before, id)) {
      return false;
    }
    // As in casting: the earlier slot's friend is asked for only where the game still knows them and they are free.
    if (const auto same = earlierHolder(game_, line, role.sameAs);
        same && std::ranges::count(taken, *same) == 0 && *same != id) {
      return false;
    }
  }
  return true;
}

std::size_t Stage::friendFor(const Role& role, const std::vector<std::size_t>& taken) {
  for (std::size_t id = 0; !role.joins && id < game_.friends.size(); ++id) {
    if (fits(game_.friends[id], role) && std::ranges::count(taken, id) == 0) {
      return id;
    }
  }
  Traits traits = randomTraits();
  if (!role.type.empty()) {
    traits.type = role.type;
  }
  if (!role.gender.empty()) {
    traits.gender = role.gender;
  }
  recruit({}, std::move(traits));
  return game_.friends.size() - 1;
}

void Stage::bind(const std::string& slot, std::size_t index) {
  setArgument(slot, static_cast<std::int64_t>(index));
  setArgument(slot + "_NAME", game_.friends[index].name);
}

const Character* Stage::characterById(const Value& id) const {
  return id >= 0 && id < std::ssize(game_.friends) ? &game_.friends[static_cast<std::size_t>(*id.number())] : nullptr;
}

const Character* Stage::characterNamed(std::string_view referenceName) {
  const bool slot = referenceName.starts_with('{') && referenceName.ends_with('}');
  return slot ? characterById(getArgument(referenceName.substr(1, referenceName.size() - 2)))
              : game_.find(referenceName);
}

Traits Stage::traitsOf(std::string_view referenceName) {
  if (const Character* character = characterNamed(referenceName)) {
    return character->traits;
  }
  if (const CastMember* member = findCastMember(referenceName)) {
    return {.gender = std::string(member->gender)};
  }
  error("Unknown character: " + std::string(referenceName));
  return {};
}

std::string Stage::getCharacterGender(std::string_view referenceName) {
  return traitsOf(referenceName).gender;
}

std::string Stage::getCharacterType(std::string_view referenceName) {
  return traitsOf(referenceName).type;
}

std::string Stage::getCharacterReferenceNameById(const Value& id) {
  const Character* character = characterById(id);
  return character ? character->referenceName : "";
}

void Stage::changeCharacterReferenceName(std::string_view currentName, std::string_view newName) {
  if (Character* character = game_.find(currentName)) {
    character->referenceName = newName;
  }
}

void Stage::setArgument(std::string_view name, const Value& value) {
  BasicHost::setArgument(name, value);
  if (const auto placeholder = placeholders_.find(name); placeholder != placeholders_.end()) {
    placeholder->second = literal(value.toString());
  }
}

std::string Stage::format(std::string_view text) {
  return fillPlaceholders(text, placeholders_);
}

void Stage::error(std::string_view message) {
  errors_.append("\n  ").append(message);
}

// ---- Lines, menus and screens

std::string Stage::heading(const qan::Line& line) {
  std::string name;
  if (const Character* character = characterNamed(*line.speaker)) {
    name = literal(character->name);
  } else if (const CastMember* member = findCastMember(*line.speaker)) {
    name = member->name;
  } else {
    error("Unknown speaker: " + *line.speaker);
  }
  const std::string_view mood = moodOf(line.animation);
  return mood.empty() ? name : name + " (" + std::string(mood) + ")";
}

void Stage::present(const qan::Line& line) {
  screen_.blankLine();
  if (line.speaker) {
    screen_.print(heading(line), line.speaker == qan::U ? Style::PLAYER : Style::SPEAKER);
    screen_.print(line.text, Style::PLAIN, "  ");
  } else {
    screen_.print(line.text, Style::NARRATION);
  }
  if (line.rewardType == qan::REWARD_COINS) {
    game_.cash += line.rewardAmount;
    screen_.print("+" + std::to_string(line.rewardAmount) + " Cash", Style::REWARD, "  ");
  } else if (line.rewardType == qan::REWARD_RINGS) {
    game_.diamonds += line.rewardAmount;
    screen_.print("+" + diamonds(line.rewardAmount), Style::REWARD, "  ");
  }
  if (!line.url.empty()) {
    screen_.print(literal(line.url), Style::NOTICE, "  Link: ");
  }
  keyboard_.pause();
}

int Stage::present(const qan::Menu& menu) {
  const auto entries = menu.entries();
  std::vector<std::size_t> order(entries.size());
  std::iota(order.begin(), order.end(), 0);
  if (menu.randomize) {
    std::ranges::shuffle(order, random_);
  }
  std::vector<std::string> labels;
  for (const std::size_t index : order) {
    const auto& [text, price] = entries[index];
    labels.push_back(format(text) + (price > 0 ? " [" + diamonds(price) + "]" : ""));
  }

  while (const auto chosen = choose(menu.title, labels, menu.duration)) {
    const int price = entries[order[*chosen]].price;
    if (price > game_.diamonds) {
      screen_.print("You have only " + diamonds(game_.diamonds) + ". Choose something else.", Style::REWARD, "  ");
      continue;
    }
    if (price > 0) {
      game_.diamonds -= price;
      screen_.print("-" + diamonds(price) + ", " + std::to_string(game_.diamonds) + " left", Style::REWARD, "  ");
    }
    return static_cast<int>(order[*chosen]);
  }
  return -1;
}

bool Stage::confirm(std::string_view question) {
  return choose(question, {"Yes", "No"}) == 0u;
}

void Stage::askName() {
  screen_.blankLine();
  screen_.print("What's your name? (Enter keeps " + literal(game_.player.name) + ".)", Style::HEADING);
  std::string name;
  for (;;) {
    name = keyboard_.readLine();
    if (!name.empty() && !isValidName(name)) {
      screen_.print("That won't fit on a student card. Try a shorter or plainer name.", Style::NOTICE);
    } else if (!name.empty() && game_.isFriendsName(name)) {
      screen_.print("A friend of yours already goes by " + literal(name) + ". Try another name.", Style::NOTICE);
    } else {
      break;
    }
  }
  if (!name.empty()) {
    game_.player.name = name;
  }
  setArgument("YOU", game_.player.name);
}

void Stage::showLine(qan::Line line, Callback done) {
  afterSuspending([this, line = std::move(line), done] {
    present(line);
    done();
  });
}

void Stage::showMenu(qan::Menu menu, Callback done) {
  afterSuspending([this, menu = std::move(menu), done] { done(present(menu)); });
}

void Stage::showQuestComplete(const Value&, Callback done, bool timeBonus) {
  afterSuspending([this, done, timeBonus, shown = hasTimeBonus_, heading = completeHeading_] {
    screen_.blankLine();
    screen_.print(heading, Style::REWARD);
    if (shown) {
      screen_.print(timeBonus ? "Time bonus won!" : "Time bonus missed.", timeBonus ? Style::REWARD : Style::NOTICE);
    }
    keyboard_.pause();
    done();
  });
}

void Stage::showRateGame(Callback done) {
  showLine({.speaker = {}, .text = "(Here the game would ask you to rate it.)", .url = {}}, done);
}

void Stage::showFullscreenImage(std::string_view, Callback done) {
  afterSuspending([this, done] {
    // The game waits for a tap here, and nothing else on the screen says so.
    screen_.blankLine();
    screen_.print("Press Enter to go on.", Style::NOTICE);
    keyboard_.pause();
    done();
  });
}

// ---- Properties and quests

void Stage::setGameStateProperty(const Value& prefix, std::string_view name, const Value& value) {
  game_.properties.set(prefixOf(prefix), name, value);
}

Value Stage::getGameStateProperty(const Value& prefix, std::string_view name) {
  return game_.properties.get(prefixOf(prefix), name);
}

bool Stage::hasGameStateProperty(const Value& prefix, std::string_view name) {
  return game_.properties.has(prefixOf(prefix), name);
}

bool Stage::isQuestFinished(std::string_view questId) {
  return game_.finishedSteps.contains(questId);
}

void Stage::markQuestScriptRequirementFinished(const Value&, const Value&) {
  reported_ = true;
}

Value Stage::passQuest(std::string_view questId) {
  game_.finishedSteps.emplace(questId);
  if (!guidance.triggers.empty()) {
    game_.unheardEvent = qan::TutorialTriggerTypes::QUEST_COMPLETE;
  }
  return {};
}

// ---- The tutorial

void Stage::saveTutorial(std::string_view sceneToRun) {
  // A step played again after a restart records the point that it was taken up from.
  if (game_.resumePoint == sceneToRun) {
    return;
  }
  game_.resumePoint = sceneToRun;
  // Outside the scene, and before its first line.
  afterSuspending([this] {
    if (resumePointMoved) {
      resumePointMoved();
    }
  });
}

void Stage::stopTutorial() {
  game_.resumePoint.clear();
}

void Stage::addScriptTrigger(std::string_view alias, std::string_view sceneName, std::string_view trigger,
                             std::optional<bool>) {
  guidance.triggers[std::string(alias)] = {std::string(sceneName), std::string(trigger)};
}

void Stage::removeScriptTrigger(std::string_view alias) {
  guidance.triggers.erase(std::string(alias));
}

void Stage::removeAllScriptTriggers() {
  guidance.triggers.clear();
}

void Stage::addProTip(std::string_view title, std::string_view text, std::string_view, std::string_view condition) {
  // The other tips speak of screens that the stand-in does not have.
  if (condition == qan::TutorialProTipConditionTypes::NONE) {
    guidance.proTip = {std::string(title), std::string(text)};
  }
}

void Stage::clearProTips() {
  guidance.proTip = {};
}

void Stage::markStoreItem(std::string_view storeItemType) {
  guidance.storeMark = storeItemType;
}

void Stage::addYouCharacter(std::string_view type, std::string_view gender, std::string_view name) {
  game_.player.traits = {std::string(gender), std::string(type)};
  if (!name.empty()) {
    game_.player.name = name;
    game_.settleNames();
  }
}

void Stage::goToState(std::string_view stateName, bool, Callback left) {
  if (stateName != qan::TutorialGoToTypes::YOU_CUSTOMIZATION) {
    return left(false);
  }
  afterSuspending([this, left] {
    askName();
    left(false);
  });
}

bool Stage::isStateInStack(std::string_view stateName) {
  return stateName == QUEST_LOG_SCREEN && guidance.questLogOpen;
}

void Stage::showConfirmCharacterDialog(Callback done) {
  afterSuspending([this, done] { done(confirm("Play as " + describe(game_.player) + "?")); });
}

bool Stage::showFacebookDialog(std::string_view text, Callback done) {
  afterSuspending([this, offer = std::string(text), done] {
    screen_.blankLine();
    screen_.print(offer, Style::NARRATION);
    done(confirm("Sign in? (Either way, nothing is contacted.)"));
  });
  return false;
}

}  // namespace host::terminal
