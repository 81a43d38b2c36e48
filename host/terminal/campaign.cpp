#include "host/terminal/campaign.h"

#include <qan/vocabularies.h>

#include <algorithm>
#include <ctime>
#include <stdexcept>
#include <string>

#include "host/modules.h"

namespace host::terminal {
namespace {

namespace events = qan::TutorialTriggerTypes;
namespace types = qan::CharacterType;

constexpr std::string_view TUTORIAL_QUESTS = "quest_tutorial";

// The store sells the first classmate only as a male director, and the second as any type but the player's.
Traits firstClassmate() {
  return {std::string(qan::Gender::MALE), std::string(types::DIRECTOR)};
}

Traits secondClassmate(const Character& player) {
  const auto type = player.traits.type == types::FASHIONISTA ? types::MOVIE_STAR : types::FASHIONISTA;
  return {std::string(qan::Gender::FEMALE), std::string(type)};
}

/// Such as "time bonus 14:59 left", or "time bonus 1:59:59 left".
std::string bonusText(std::int64_t left) {
  if (left < 0) {
    return "time bonus missed";
  }
  const auto twoDigits = [](std::int64_t number) { return (number < 10 ? "0" : "") + std::to_string(number); };
  const std::int64_t hours = left / 3600;
  const std::string minutes =
      hours > 0 ? std::to_string(hours) + ":" + twoDigits(left / 60 % 60) : std::to_string(left / 60);
  return "time bonus " + minutes + ":" + twoDigits(left % 60) + " left";
}

/// The local time of day of a moment on the system clock, such as "14:32:05".
std::string timeOfDay(std::int64_t seconds) {
  const auto time = static_cast<std::time_t>(seconds);
  std::tm local{};
  localtime_r(&time, &local);
  char text[sizeof "23:59:59"];
  std::strftime(text, sizeof text, "%H:%M:%S", &local);
  return text;
}

const Family& familyOf(const QuestLine& line) {
  return *std::ranges::find_if(questFamilies(), [&](const Family& family) {
    return std::ranges::any_of(family.lines, [&](const QuestLine& member) { return &member == &line; });
  });
}

/// Such as "1 quest, 1 begun", or "15 quests, none begun".
std::string countOf(std::size_t lines, std::size_t begun) {
  return std::to_string(lines) + (lines == 1 ? " quest, " : " quests, ") +
         (begun == 0 ? "none" : std::to_string(begun)) + " begun";
}

}  // namespace

void Campaign::play() {
  if (!game_.resumePoint.empty()) {
    // The tutorial saves the step that it is in, and a scene cannot be saved halfway. A new game has nothing to start
    // again.
    if (!game_.isNew()) {
      screen_.blankLine();
      screen_.print("Starting this step again from its beginning.", Style::NOTICE);
    }
    perform(TUTORIAL_MODULE, std::string(game_.resumePoint));
    save();
    followTriggers();
  }
  for (auto entries = logEntries(); !entries.empty(); entries = logEntries()) {
    if (const QuestLine* line = chooseFromLog(entries)) {
      playLine(*line);
    }
  }
  screen_.blankLine();
  screen_.print("That's a wrap! You have finished every quest at Velmora U.", Style::HEADING);
}

void Campaign::playScene(std::string_view module, std::string_view scene) {
  game_.player.traits = stage_.randomTraits();
  game_.recruit("FIRST_CLASSMATE", firstClassmate());
  game_.recruit("SECOND_CLASSMATE", secondClassmate(game_.player));
  game_.recruit({}, stage_.randomTraits());
  screen_.print("A scratch game as " + describe(game_.player) + ". Nothing is saved.", Style::NOTICE);

  stage_.play(module, scene);
  if (scene.starts_with("tutorial_warp_")) {
    followTriggers();
  }
  screen_.blankLine();
  screen_.print("=== The end of " + literal(std::string(scene)) + " ===", Style::HEADING);
}

bool Campaign::perform(std::string_view module, std::string_view scene) {
  // A friend who joins for a scene stays, whether or not the scene is played to its end. What the scene itself changes
  // is saved once it has ended, and the campaign changes nothing of it before it begins.
  if (stage_.setUp(module, scene)) {
    save();
  }
  return stage_.play(module, scene);
}

void Campaign::save() {
  for (;;) {
    try {
      save_(game_);
      unsaved_ = false;
      return;
    } catch (const std::runtime_error& failure) {
      unsaved_ = true;
      screen_.blankLine();
      screen_.print(literal(failure.what()), Style::NOTICE);
      screen_.print(
          "What you have played is kept here, but it is not saved: the file still holds your game as it was "
          "before.",
          Style::NOTICE);
    }
    // A key pressed during the scene must not throw the scene away.
    keyboard_.dropTypedAhead();
    if (stage_.choose("Your game is not saved.", {"Try again", "Quit without saving"}) != 0u) {
      throw Quit{};
    }
  }
}

// ---- The tutorial

void Campaign::followTriggers() {
  while (!game_.resumePoint.empty()) {
    if (stage_.guidance.triggers.empty()) {
      throw std::runtime_error("The tutorial cannot go on from " + game_.resumePoint + ": it armed no trigger.");
    }
    // A step waits for one event.
    const Guidance::Trigger trigger = stage_.guidance.triggers.begin()->second;
    if (game_.unheardEvent != trigger.event) {
      doTask(trigger.event);
    }
    perform(TUTORIAL_MODULE, trigger.scene);
    if (game_.unheardEvent == trigger.event) {
      game_.unheardEvent.clear();
    }
    save();
  }
}

void Campaign::doTask(std::string_view event) {
  // A step without a tip waits for a screen to close or for a moment to pass, and the stand-in has neither.
  if (!stage_.guidance.proTip.title.empty() || !stage_.guidance.proTip.text.empty()) {
    screen_.blankLine();
    screen_.print(stage_.guidance.proTip.title, Style::HEADING, "Pro tip: ");
    screen_.print(stage_.guidance.proTip.text, Style::PLAIN, "  ");
    screen_.print("Press Enter to do that.", Style::NOTICE, "  ");
    keyboard_.pause();
  }

  if (event == events::START_ADMISSION) {
    recruitClassmate();
  } else if (event == events::OPEN_QUEST_LOG) {
    stage_.guidance.questLogOpen = true;
  } else if (event == events::QUEST_SCRIPT_FINISHED || event == events::QUEST_COMPLETE) {
    const QuestLine& line = *findQuestLine(TUTORIAL_QUESTS);
    if (const auto step = game_.nextStep(line); step && event == events::QUEST_COMPLETE) {
      showHeading(line, *step);
      playOutro(line, *step, event);
    } else if (step && introIsDue(line, *step)) {
      showHeading(line, *step);
      playIntro(line, *step, event);
    }
  }
}

void Campaign::recruitClassmate() {
  const bool first = stage_.guidance.storeMark == qan::TutorialStoreItemTypes::CHARACTER_DIRECTOR_MALE;
  const std::string_view referenceName = first ? "FIRST_CLASSMATE" : "SECOND_CLASSMATE";
  // A resume point may lie before a recruitment that has been saved.
  if (!game_.find(referenceName)) {
    stage_.recruit(referenceName, first ? firstClassmate() : secondClassmate(game_.player));
  }
}

// ---- The quest log

std::vector<Campaign::LogEntry> Campaign::logEntries() const {
  std::vector<LogEntry> entries;
  for (const Family& family : questFamilies()) {
    LogEntry open{family.name, {}};
    for (const QuestLine& line : family.lines) {
      if (game_.isOpen(line)) {
        open.lines.push_back(&line);
      }
    }
    if (!open.lines.empty()) {
      entries.push_back(open);
    }
  }
  return entries;
}

/// Null when the player looked into a family and came back. Every family is an entry that opens its list, however few
/// lines it has open, so that the same keys do the same thing from one chapter to the next, and the log fits a small
/// window.
const QuestLine* Campaign::chooseFromLog(const std::vector<LogEntry>& entries) {
  headed_.clear();  // A step taken up again from the log says again where it is.
  screen_.blankLine();
  screen_.print("=== Quest Log ===", Style::HEADING);
  screen_.print("Cash " + std::to_string(game_.cash) + ", Diamonds " + std::to_string(game_.diamonds), Style::REWARD);
  for (std::size_t index = 0; index < entries.size(); ++index) {
    const auto& [family, lines] = entries[index];
    const auto begun = std::ranges::count_if(lines, [&](const QuestLine* line) { return game_.hasBegun(*line); });
    screen_.print(std::string(family) + ": " + countOf(lines.size(), static_cast<std::size_t>(begun)), Style::PLAIN,
                  numberLead(index, entries.size()));
  }
  const auto& [family, lines] = entries[*keyboard_.pick(entries.size(), {})];

  std::vector<std::string> labels;
  for (const QuestLine* line : lines) {
    labels.push_back(label(*line));
  }
  labels.emplace_back("Back to the Quest Log");
  const std::size_t chosen = *stage_.choose(family, labels);
  return chosen < lines.size() ? lines[chosen] : nullptr;
}

std::string Campaign::label(const QuestLine& line) {
  const int steps = line.lastStep - line.firstStep + 1;
  std::string text =
      std::string(line.title) + " (" + std::to_string(game_.stepsDone(line)) + "/" + std::to_string(steps) + ")";
  if (!line.setting.empty()) {
    text += ", " + std::string(line.setting);
  }
  if (const auto step = game_.nextStep(line)) {
    text += openRequirements(line, *step);
    if (game_.hasCollected(*step)) {
      text += game_.winsTimeBonus(*step, stage_.now()) ? ", time bonus won" : ", time bonus missed";
    } else if (const auto left = game_.bonusLeft(*step, stage_.now())) {
      text += ", " + bonusText(*left);
    }
  }
  return text;
}

/// Such as ", requirement: Preview!", naming each one that is still to be met.
std::string Campaign::openRequirements(const QuestLine& line, const Step& step) const {
  std::string text;
  int open = 0;
  for (const std::string_view scene : step.requirements) {
    if (!game_.hasFinished(step, scene)) {
      text += (open++ == 0 ? "" : ", ") + line.requirementName(scene);
    }
  }
  return open == 0 ? "" : (open == 1 ? ", requirement: " : ", requirements: ") + text;
}

// ---- Quest steps

void Campaign::playLine(const QuestLine& line) {
  for (auto step = game_.nextStep(line); step;) {
    showHeading(line, *step);
    playIntro(line, *step);
    if (!playRequirements(line, *step)) {
      return;
    }
    // The bonus counts until the outro starts: the player may take it now, or go away and let it run out.
    if (!game_.hasCollected(*step) && game_.bonusLeft(*step, stage_.now()) && !collects(*step)) {
      return;
    }
    playOutro(line, *step);
    step = game_.nextStep(line);
    if (step && !goesOn(label(line), "Go on")) {
      return;
    }
  }
  // A title may end a sentence itself, as "Homecoming: Go, Wombats!" does.
  const bool ended = line.title.ends_with('!') || line.title.ends_with('?') || line.title.ends_with('.');
  screen_.blankLine();
  screen_.print("You have finished ~" + std::string(line.title) + "~" + (ended ? "" : "."), Style::REWARD);
  // Its last chapter ends by promising more, and its section would just leave the log.
  if (&familyOf(line) == &mainStory() && std::ranges::none_of(mainStory().lines, [&](const QuestLine& chapter) {
        return game_.nextStep(chapter).has_value();
      })) {
    screen_.print("That is the end of the main story so far: you have played every chapter.", Style::REWARD);
  }
}

void Campaign::showHeading(const QuestLine& line, const Step& step) {
  // A step's scenes may be far apart, with the tutorial's own in between, and a second heading would read as a restart.
  if (!headed_.insert(step.id).second) {
    return;
  }
  screen_.blankLine();
  screen_.print("=== " + std::string(line.title) + ", step " + stepOfSteps(line, step) + " ===", Style::HEADING);
  if (!line.setting.empty()) {
    screen_.print("This quest is set " + std::string(line.setting) + ".", Style::NOTICE);
  }
  // A partner who joined in an earlier run is named again, since the scenes take them as known.
  if (const Character* partner = line.partner.empty() ? nullptr : game_.find(line.partner)) {
    screen_.print("Your partner in this quest: " + describe(*partner) + ".", Style::NOTICE);
  }
}

bool Campaign::introIsDue(const QuestLine& line, const Step& step) const {
  return hasScene(line.module, step.intro) && !game_.hasFinished(step, step.intro);
}

void Campaign::playIntro(const QuestLine& line, const Step& step, std::string_view event) {
  if (introIsDue(line, step)) {
    perform(line.module, step.intro);
    game_.finish(step, step.intro);
    game_.startTimeBonus(step, stage_.now());
    hear(event);
    save();
  }
}

void Campaign::hear(std::string_view event) {
  // Saved together with the quest's scene: a restart must fire the trigger, and not play the next quest first.
  if (!event.empty()) {
    game_.unheardEvent = event;
  }
}

/// False if the player gives up for now.
bool Campaign::playRequirements(const QuestLine& line, const Step& step) {
  for (const std::string_view scene : step.requirements) {
    const std::string_view button = line.buttonOf(scene);
    while (!game_.hasFinished(step, scene)) {
      if (!button.empty() && !goesOn(line.title, button)) {
        return false;
      }
      const bool met = perform(line.module, scene);
      if (met) {
        game_.finish(step, scene);
      }
      // Its effects are kept either way. One that did not report is offered again, and its lines pay again, as the
      // story means them to; what must pay once, the scene guards itself.
      save();
      if (!met && button.empty()) {
        keyboard_.dropTypedAhead();  // The scene ended sooner than the player expected.
        if (!goesOn("This step is still open.", "Try again")) {
          return false;
        }
      }
    }
  }
  return true;
}

/// The question stays on the screen while the player thinks, so it names the time of day that the bonus runs out at,
/// and the answer is told whether it came in time.
bool Campaign::collects(const Step& step) {
  const std::int64_t asked = stage_.now();
  const std::int64_t left = *game_.bonusLeft(step, asked);
  const std::string deadline = timeOfDay(asked + left);
  if (!goesOn("Collect this step, " + bonusText(left) + (left < 0 ? "" : " (until " + deadline + ")") + ".",
              "Collect")) {
    return false;
  }
  const bool inTime = game_.collect(step, stage_.now());
  screen_.print(inTime ? "Collected in time for the time bonus."
                       : "Collected too late: the time bonus ran out at " + deadline + ".",
                Style::NOTICE);
  save();  // The outro that follows may be broken off, and must not decide again.
  return true;
}

void Campaign::playOutro(const QuestLine& line, const Step& step, std::string_view event) {
  perform(line.module, step.outro);
  game_.finish(line, step);
  hear(event);
  save();
}

bool Campaign::goesOn(std::string_view question, std::string_view yes) {
  return stage_.choose(question, {std::string(yes), "Back to the Quest Log"}) == 0u;
}

}  // namespace host::terminal
