#include "host/quests.h"

#include <algorithm>
#include <cctype>

namespace host {
namespace {

Step makeStep(const QuestLine& line, int number, const Variant* variant) {
  const std::string suffix = "_" + (variant ? std::string(variant->word) : std::to_string(number));
  const std::string scenes = std::string(line.stem) + suffix;
  Step step{std::string(line.idStem) + suffix, number, "intro_" + scenes, {}, "outro_" + scenes};
  for (const Requirement& requirement : line.requirements) {
    if (requirement.step == number) {
      step.requirements.push_back(requirement.scene);
    }
  }
  if (variant && !variant->requirement.empty()) {
    step.requirements.push_back(variant->requirement);
  }
  if (const auto bonus = std::ranges::find(line.timeBonuses, number, &TimeBonus::step);
      bonus != line.timeBonuses.end()) {
    step.bonusWindow = bonus->window;
  }
  for (const SlotKind& kind : line.slotKinds) {
    const bool inVariant = kind.variant.empty() || (variant && kind.variant == variant->word);
    if (kind.step == number && inVariant && kind.slot >= 1 && kind.slot <= static_cast<int>(QUEST_SLOTS)) {
      step.roles[static_cast<std::size_t>(kind.slot - 1)] = {kind.type, kind.gender, kind.joins, kind.notCastBefore,
                                                             kind.sameAs};
    }
  }
  return step;
}

}  // namespace

Step QuestLine::step(int number, const PropertyStore& properties) const {
  const Variant* selected = nullptr;
  for (const Variant& variant : variants) {
    const Property& when = variant.when;
    if (variant.step == number && (!selected || properties.get(when.prefix, when.name) == when.value.asStored())) {
      selected = &variant;
    }
  }
  return makeStep(*this, number, selected);
}

std::vector<Step> QuestLine::allSteps() const {
  std::vector<Step> steps;
  for (int number = firstStep; number <= lastStep; ++number) {
    const std::size_t before = steps.size();
    for (const Variant& variant : variants) {
      if (variant.step == number) {
        steps.push_back(makeStep(*this, number, &variant));
      }
    }
    if (steps.size() == before) {
      steps.push_back(makeStep(*this, number, nullptr));
    }
  }
  return steps;
}

std::string_view QuestLine::buttonOf(std::string_view scene) const {
  const auto found = std::ranges::find(requirements, scene, &Requirement::scene);
  return found == requirements.end() ? std::string_view{} : found->button;
}

std::string QuestLine::requirementName(std::string_view scene) const {
  if (const std::string_view button = buttonOf(scene); !button.empty()) {
    return std::string(button);
  }
  const std::string_view role = scene.substr(0, scene.find('_'));
  std::string_view rest = scene.substr(std::min(scene.size(), role.size() + 1));
  for (const std::string_view own : {stem, module}) {
    if (rest.starts_with(own) && rest.substr(own.size()).starts_with('_')) {
      rest.remove_prefix(own.size() + 1);
      break;
    }
  }
  std::string name;
  while (!rest.empty()) {
    const std::string_view word = rest.substr(0, rest.find('_'));
    rest.remove_prefix(std::min(rest.size(), word.size() + 1));
    if (word.empty() || std::ranges::all_of(word, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
      continue;  // A step's number says nothing to the player.
    }
    name += name.empty() ? "" : " ";
    for (std::size_t at = 0; at < word.size(); ++at) {
      const auto letter = static_cast<unsigned char>(word[at]);
      name += static_cast<char>(at == 0 ? std::toupper(letter) : std::tolower(letter));
    }
  }
  // Some scenes are named after nothing but their line and step; a preview as its button is, where it has one.
  return !name.empty() ? name : role == "preview" ? "Preview!" : "A scene to play";
}

std::optional<Step> QuestLine::stepOf(std::string_view scene) const {
  for (const Step& step : allSteps()) {
    if (scene == step.intro || scene == step.outro || std::ranges::count(step.requirements, scene) > 0) {
      return step;
    }
  }
  return std::nullopt;
}

std::string QuestLine::stepIdOf(std::string_view scene) const {
  const std::optional<Step> step = stepOf(scene);
  return step ? step->id : "";
}

std::span<const Family> questFamilies() {
  static const Family families[] = {
      {"Getting started", onboardingQuests()},
      {"Main story", mainStoryQuests()},
      {"Friends", friendQuests()},
      {"Dates", dateQuests()},
      {"VIP quests", premiumQuests()},
      {"Side stories", sideStoryQuests()},
  };
  return families;
}

const QuestLine* findQuestLine(std::string_view module) {
  for (const Family& family : questFamilies()) {
    for (const QuestLine& line : family.lines) {
      if (line.module == module) {
        return &line;
      }
    }
  }
  return nullptr;
}

}  // namespace host
