/*
 * Runs a scene as a text game: what the scene asks to show becomes a queue of closures, and `play`
 * runs them in turn, each calling back into the scene, which may then queue more. The queue, error
 * text, placeholders, heading and flags belong to the scene in hand and are reset when the next
 * one starts. Money, friends, properties and finished steps are written straight to the shared
 * game, so they outlast the scene. Errors gather while the scene goes on, and `play` throws them
 * together once the queue is empty.
 */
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

// The views point to string literals, so they stay valid after the call. An animation that is not
// listed gives an empty mood, which `heading` leaves out.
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

// Only 1 takes the singular, so 0 gives "0 Diamonds".
std::string diamonds(std::int64_t amount) {
  return std::to_string(amount) + (amount == 1 ? " Diamond" : " Diamonds");
}

}  // namespace

std::string describe(const Character& character) {
  // Any gender but MALE, an empty one included, reads as "girl".
  const std::string_view gender = character.traits.gender == qan::Gender::MALE ? " (guy, " : " (girl, ";
  return literal(character.name) + std::string(gender) + std::string(wordFor(typeOf(character))) + ")";
}

std::string stepOfSteps(const QuestLine& line, const Step& step) {
  // Both numbers count from the line's first step. With steps 10 to 17, step 12 gives 12 - 10 + 1
  // = 3 and 17 - 10 + 1 = 8, so "3 of 8".
  return std::to_string(step.number - line.firstStep + 1) + " of " + std::to_string(line.lastStep - line.firstStep + 1);
}

bool Stage::setUp(std::string_view module, std::string_view scene) {
  const std::size_t friendsBefore = game_.friends.size();
  if (const QuestLine* line = findQuestLine(module)) {
    // The cast itself is not kept. What matters here is that casting may call `addFriend`, which
    // the count of friends then shows.
    casting_.cast(*line, line->stepOf(scene));
  }
  return game_.friends.size() != friendsBefore;
}

bool Stage::play(std::string_view module, std::string_view scene, qan::Module load) {
  // A scene that was left by an exception can leave errors and interactions behind, and they must
  // not run as part of this one.
  errors_.clear();
  reported_ = false;
  pending_.clear();
  // This comes before the module is loaded, because the scene can read its arguments as soon as it
  // runs.
  bindArguments(module, scene);

  qan::Environment environment(*this);
  // The scene's seed is one draw from the stage's own generator, so equal stage seeds with equal
  // draws before this point give the scene the same seed.
  environment.seed(static_cast<std::uint32_t>(random_()));
  if (load) {
    environment.load(load);
  } else {
    scenes::load(environment, module);
  }
  while (!pending_.empty()) {
    // The interaction is taken off the queue before it runs, since it may append others while it
    // calls back into the scene. The loop picks those up too and ends when the scene asks for
    // nothing more.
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
  // The keyboard gives an index from 0, whatever number is shown beside the entry, or nothing when
  // the time has run out.
  const auto chosen = keyboard_.pick(entries.size(), seconds);
  screen_.print(chosen ? entries[*chosen] : "Time's up!", Style::PLAYER, "  -> ");
  return chosen;
}

void Stage::recruit(std::string_view referenceName, Traits traits) {
  screen_.blankLine();
  screen_.print(describe(game_.recruit(referenceName, std::move(traits))) + " joins your Entourage.", Style::REWARD);
}

Traits Stage::randomTraits() {
  // A braced list is evaluated from left to right, so the gender is drawn before the type, and a
  // given seed gives the same pair.
  return {std::string(GENDERS[random_() % std::size(GENDERS)]),
          std::string(PLAYER_TYPES[random_() % std::size(PLAYER_TYPES)])};
}

// ---- Arguments and characters. A friend's id is their index among the game's friends.

void Stage::bindArguments(std::string_view module, std::string_view scene) {
  clearArguments();
  // The defaults must be in place before the first `setArgument`, which fills only placeholders
  // that already exist.
  placeholders_ = defaultPlaceholders();
  setArgument("scene", scene);
  setArgument("PLATFORM", qan::PLATFORM_IOS);
  setArgument("YOU", game_.player.name);
  // These two hold for a scene outside any quest step. Without the reset, the bonus and heading of
  // the scene before would carry over.
  hasTimeBonus_ = false;
  completeHeading_ = "=== Quest complete! ===";
  if (const QuestLine* line = findQuestLine(module)) {
    const std::optional<Step> step = line->stepOf(scene);
    if (step) {
      // Most outros go on to the next step: the end of a step is not the end of its line.
      completeHeading_ = "=== Step " + stepOfSteps(*line, *step) + " complete! ===";
    }
    // A scene of the line that is not one of its steps gets an empty id.
    setArgument("QUEST_ID", step ? step->id : "");
    // A step without a time bonus has none to achieve.
    if (step && step->bonusWindow) {
      hasTimeBonus_ = true;
      // The clock is read before the scene starts, so the time that the player spends in the scene
      // does not count in this value.
      setArgument("QUEST_TIME_BONUS_ACHIEVED", game_.winsTimeBonus(*step, now()) ? 1 : 0);
    }
    // Casting can add friends, so it comes before the classmates' names are taken from the list
    // below.
    const Cast cast = casting_.cast(*line, step);
    if (cast.partner) {
      bind("CONNECTED_CHARACTER", *cast.partner);
    }
    for (std::size_t slot = 0; slot < QUEST_SLOTS; ++slot) {
      // Slots are numbered from 1 for the scene: slot 0 becomes QUEST_CHAR_1.
      bind("QUEST_CHAR_" + std::to_string(slot + 1), cast.slots[slot]);
    }
  }
  // With fewer than two friends the names left over are not set, and their placeholders keep the
  // defaults.
  for (std::size_t index = 0; index < std::min<std::size_t>(2, game_.friends.size()); ++index) {
    setArgument(index == 0 ? "FIRST_CLASSMATE_NAME" : "SECOND_CLASSMATE_NAME", game_.friends[index].name);
  }
}

std::size_t Stage::addFriend(const Newcomer& newcomer) {
  // Both traits are drawn even if the newcomer prescribes them, so each newcomer takes the
  // generator on in the same way.
  Traits traits = randomTraits();
  if (!newcomer.type.empty()) {
    traits.type = newcomer.type;
  }
  if (!newcomer.gender.empty()) {
    traits.gender = newcomer.gender;
  }
  if (newcomer.partner.empty()) {
    recruit({}, std::move(traits));
  } else {
    const Character& partner = game_.recruit(newcomer.partner, std::move(traits));
    screen_.blankLine();
    screen_.print(describe(partner) + " joins your Entourage as your partner in this quest.", Style::REWARD);
  }
  // A new friend stands last, so the fifth friend gets the id 4.
  return game_.friends.size() - 1;
}

// Sets a pair of arguments: with index 2, CONNECTED_CHARACTER becomes 2 and
// CONNECTED_CHARACTER_NAME the name of the third friend.
void Stage::bind(const std::string& slot, std::size_t index) {
  setArgument(slot, static_cast<std::int64_t>(index));
  setArgument(slot + "_NAME", game_.friends[index].name);
}

const Character* Stage::characterById(const Value& id) const {
  // The range is tested before the number is read. With three friends, ids 0 to 2 give a character
  // and all others null.
  return id >= 0 && id < std::ssize(game_.friends) ? &game_.friends[static_cast<std::size_t>(*id.number())] : nullptr;
}

const Character* Stage::characterNamed(std::string_view referenceName) {
  // A name in braces stands for an argument that holds a friend's id: "{QUEST_CHAR_1}" loses its
  // braces, and the value of QUEST_CHAR_1 is looked up by `characterById`. Any other name is
  // searched for in the game.
  const bool slot = referenceName.starts_with('{') && referenceName.ends_with('}');
  return slot ? characterById(getArgument(referenceName.substr(1, referenceName.size() - 2)))
              : game_.find(referenceName);
}

Traits Stage::traitsOf(std::string_view referenceName) {
  if (const Character* character = characterNamed(referenceName)) {
    return character->traits;
  }
  if (const CastMember* member = findCastMember(referenceName)) {
    // A cast member is known by gender alone, so the type stays empty.
    return {.gender = std::string(member->gender)};
  }
  // The scene goes on with empty traits, but the recorded error makes `play` throw at its end.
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
  // A name that nobody in the game has is passed over without an error.
  if (Character* character = game_.find(currentName)) {
    character->referenceName = newName;
  }
}

void Stage::setArgument(std::string_view name, const Value& value) {
  // The base class keeps the value for `getArgument`, and the placeholder below keeps a text form
  // for `format`. Both must be updated, or scene logic and shown text would disagree.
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
  // A character of the game goes before a cast member. A speaker who is neither leaves the name
  // empty, so the line is still shown and the error surfaces later.
  if (const Character* character = characterNamed(*line.speaker)) {
    name = literal(character->name);
  } else if (const CastMember* member = findCastMember(*line.speaker)) {
    name = member->name;
  } else {
    error("Unknown speaker: " + *line.speaker);
  }
  const std::string_view mood = moodOf(line.animation);
  // A happy Sam is headed "Sam (happy)".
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
  // The reward is paid before the pause and before the scene's callback, so the scene already
  // finds it in the game when it goes on.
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
  // Maps the shown position to the scene's own index. If the order is 2, 0, 1 and the player picks
  // the first entry, `chosen` is 0 and the scene gets order[0] = 2.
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

  // A choice that is too dear brings the whole menu back, with its full duration again.
  while (const auto chosen = choose(menu.title, labels, menu.duration)) {
    const int price = entries[order[*chosen]].price;
    // A price equal to the balance is accepted and leaves 0. Nothing is deducted from a player who
    // has 2 and picks an entry for 3.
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
  // The loop ends only when the time has run out, which the scene is told by -1.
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
    // An empty line passes both tests and ends the loop, which keeps the present name.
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
  // YOU was bound before the scene began, so it is set again for the lines that follow.
  setArgument("YOU", game_.player.name);
}

void Stage::showLine(qan::Line line, Callback done) {
  // The line is moved into the closure because this call returns before it is shown. `done` comes
  // last, since it resumes the scene.
  afterSuspending([this, line = std::move(line), done] {
    present(line);
    done();
  });
}

void Stage::showMenu(qan::Menu menu, Callback done) {
  afterSuspending([this, menu = std::move(menu), done] { done(present(menu)); });
}

void Stage::showQuestComplete(const Value&, Callback done, bool timeBonus) {
  // The heading and the flag are copied at the time of the request. The bonus is mentioned only
  // for a step that has a bonus window.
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
  // Going through `showLine` keeps this in turn with the other interactions and gives it the same
  // pause.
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
  // This becomes the result of `play`. Which quest and scene were named makes no difference.
  reported_ = true;
}

Value Stage::passQuest(std::string_view questId) {
  game_.finishedSteps.emplace(questId);
  // The event is noted only while some script trigger is set; otherwise it is dropped.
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
    // An empty std::function throws when called, so the callback is optional only thanks to this
    // test.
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
  // Adding an alias again replaces its trigger.
  guidance.triggers[std::string(alias)] = {std::string(sceneName), std::string(trigger)};
}

void Stage::removeScriptTrigger(std::string_view alias) {
  // The map can be searched by a view, but erasing by one needs C++23, so the key is made a
  // string.
  guidance.triggers.erase(std::string(alias));
}

void Stage::removeAllScriptTriggers() {
  guidance.triggers.clear();
}

void Stage::addProTip(std::string_view title, std::string_view text, std::string_view, std::string_view condition) {
  // The other tips speak of screens that the stand-in does not have.
  if (condition == qan::TutorialProTipConditionTypes::NONE) {
    // There is room for one tip, so a later one replaces it.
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
  // Traits take the gender first, the reverse of the parameters. Both are strings, so a swap would
  // still compile.
  game_.player.traits = {std::string(gender), std::string(type)};
  if (!name.empty()) {
    game_.player.name = name;
    // Names are settled after the new name is in place, as it may be the one that matters.
    game_.settleNames();
  }
}

void Stage::goToState(std::string_view stateName, bool, Callback left) {
  if (stateName != qan::TutorialGoToTypes::YOU_CUSTOMIZATION) {
    // Other states have no screen here, so `left` is called at once, inside the request and not
    // from the queue.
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
  // The player is described when the question is put, so a name given by an earlier interaction
  // already shows.
  afterSuspending([this, done] { done(confirm("Play as " + describe(game_.player) + "?")); });
}

bool Stage::showFacebookDialog(std::string_view text, Callback done) {
  // The text is only a view and may be gone when the interaction runs, so the closure keeps its
  // own string.
  afterSuspending([this, offer = std::string(text), done] {
    screen_.blankLine();
    screen_.print(offer, Style::NARRATION);
    done(confirm("Sign in? (Either way, nothing is contacted.)"));
  });
  return false;
}

}  // namespace host::terminal
