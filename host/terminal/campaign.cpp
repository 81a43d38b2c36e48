#include "host/terminal/campaign.h"

#include <qan/vocabularies.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "host/modules.h"

namespace host::terminal {
namespace {

namespace events = qan::TutorialTriggerTypes;
namespace types = qan::CharacterType;

constexpr std::string_view TUTORIAL_QUESTS = "quest_tutorial";

// With more open lines than this a family is folded into one entry, so that the log fits a small window.
constexpr std::size_t LONGEST_UNFOLDED = 3;

// The store sells the first classmate only as a male director, and the second as any type but the player's.
Traits firstClassmate() {
  return {std::string(qan::Gender::MALE), std::string(types::DIRECTOR)};
}

Traits secondClassmate(const Character& player) {
  const auto type = player.traits.type == types::FASHIONISTA ? types::MOVIE_STAR : types::FASHIONISTA;
  return {std::string(qan::Gender::FEMALE), std::string(type)};
}

}  // namespace

void Campaign::play() {
  if (!game_.resumePoint.empty()) {
    stage_.play(TUTORIAL_MODULE, std::string(game_.resumePoint));
    save_(game_);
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
    stage_.play(TUTORIAL_MODULE, trigger.scene);
    if (game_.unheardEvent == trigger.event) {
      game_.unheardEvent.clear();
    }
    save_(game_);
  }
}

void Campaign::doTask(std::string_view event) {
  // A step without a tip waits for a screen to close or for a moment to pass, and the stand-in has neither.
  if (!stage_.guidance.proTip.empty()) {
    screen_.blankLine();
    screen_.print(stage_.guidance.proTip, Style::HEADING, "Pro tip: ");
    screen_.print("Press Enter to do that.", Style::NOTICE, "         ");
    keyboard_.pause();
  }

  if (event == events::START_ADMISSION) {
    recruitClassmate();
  } else if (event == events::OPEN_QUEST_LOG) {
    stage_.guidance.questLogOpen = true;
  } else if (event == events::QUEST_SCRIPT_FINISHED || event == events::QUEST_COMPLETE) {
    const QuestLine& line = *findQuestLine(TUTORIAL_QUESTS);
    // Saved together with the quest's scene: a restart must fire the trigger, and not play the next quest first.
    game_.unheardEvent = event;
    if (const auto step = game_.nextStep(line); step && event == events::QUEST_COMPLETE) {
      playOutro(line, *step);
    } else if (step) {
      playIntro(line, *step);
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
    if (open.lines.size() > LONGEST_UNFOLDED) {
      entries.push_back(open);
      continue;
    }
    for (const QuestLine* line : open.lines) {
      entries.push_back({family.name, {line}});
    }
  }
  return entries;
}

/// Null when the player looked into a family and came back.
const QuestLine* Campaign::chooseFromLog(const std::vector<LogEntry>& entries) {
  screen_.blankLine();
  screen_.print("=== Quest Log ===", Style::HEADING);
  screen_.print("Cash " + std::to_string(game_.cash) + ", Diamonds " + std::to_string(game_.diamonds), Style::REWARD);
  for (std::size_t index = 0; index < entries.size(); ++index) {
    const auto& [family, lines] = entries[index];
    if (index == 0 || family != entries[index - 1].family) {
      screen_.print(family, Style::SPEAKER);
    }
    const auto begun = std::ranges::count_if(lines, [&](const QuestLine* line) { return game_.hasBegun(*line); });
    const std::string folded = std::to_string(lines.size()) + " quests, " + std::to_string(begun) + " begun...";
    screen_.print(lines.size() == 1 ? label(*lines[0]) : folded, Style::PLAIN, numberLead(index, entries.size()));
  }
  const auto& [family, lines] = entries[*keyboard_.pick(entries.size(), {})];
  if (lines.size() == 1) {
    return lines[0];
  }

  std::vector<std::string> labels;
  for (const QuestLine* line : lines) {
    labels.push_back(label(*line));
  }
  labels.emplace_back("Back to the Quest Log");
  const std::size_t chosen = *stage_.choose(family, labels);
  return chosen < lines.size() ? lines[chosen] : nullptr;
}

std::string Campaign::label(const QuestLine& line) const {
  const int steps = line.lastStep - line.firstStep + 1;
  return std::string(line.title) + " (" + std::to_string(game_.stepsDone(line)) + "/" + std::to_string(steps) + ")";
}

// ---- Quest steps

void Campaign::playLine(const QuestLine& line) {
  for (auto step = game_.nextStep(line); step;) {
    screen_.blankLine();
    screen_.print("=== " + std::string(line.title) + ", step " + std::to_string(game_.stepsDone(line) + 1) + " ===",
                  Style::HEADING);
    playIntro(line, *step);
    if (!playRequirements(line, *step)) {
      return;
    }
    playOutro(line, *step);
    step = game_.nextStep(line);
    if (step && !goesOn(label(line), "Go on")) {
      return;
    }
  }
  screen_.blankLine();
  screen_.print("You have finished ~" + std::string(line.title) + "~.", Style::REWARD);
}

void Campaign::playIntro(const QuestLine& line, const Step& step) {
  if (hasScene(line.module, step.intro) && !game_.hasFinished(step, step.intro)) {
    stage_.play(line.module, step.intro);
    game_.finish(step, step.intro);
    save_(game_);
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
      const bool met = stage_.play(line.module, scene);
      if (met) {
        game_.finish(step, scene);
      }
      // Its effects are kept either way. One that did not report is offered again, and its lines pay again, as the
      // story means them to; what must pay once, the scene guards itself.
      save_(game_);
      if (!met && button.empty() && !goesOn("This step is still open.", "Try again")) {
        return false;
      }
    }
  }
  return true;
}

void Campaign::playOutro(const QuestLine& line, const Step& step) {
  stage_.play(line.module, step.outro);
  game_.finish(line, step);
  save_(game_);
}

bool Campaign::goesOn(std::string_view question, std::string_view yes) {
  return stage_.choose(question, {std::string(yes), "Back to the Quest Log"}) == 0u;
}

}  // namespace host::terminal
