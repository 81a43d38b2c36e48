/*
 * Turns the quest tables into playable steps and looks up lines, steps and scenes in them. `step`
 * picks one variant from the stored properties, while `allSteps` expands them all; both build
 * through `makeStep`, so names and requirements agree. `stepOf` searches that full expansion,
 * whatever is stored.
 */
#include "host/quests.h"

#include <algorithm>

namespace host {
namespace {

// The suffix is the variant's word or else the number: stem "prim_0001_brunch" and step 3 give
// "intro_prim_0001_brunch_3". A variant changes the id and scene names, but `number` stays the
// same.
Step makeStep(const QuestLine& line, int number, const Variant* variant) {
  const std::string suffix = "_" + (variant ? std::string(variant->word) : std::to_string(number));
  const std::string scenes = std::string(line.stem) + suffix;
  Step step{std::string(line.idStem) + suffix, number, "intro_" + scenes, {}, "outro_" + scenes};
  for (const Requirement& requirement : line.requirements) {
    const bool inVariant = requirement.variant.empty() || (variant && requirement.variant == variant->word);
    if (requirement.step == number && inVariant) {
      step.requirements.push_back(requirement.scene);
    }
  }
  if (const auto bonus = std::ranges::find(line.timeBonuses, number, &TimeBonus::step);
      bonus != line.timeBonuses.end()) {
    step.bonusWindow = bonus->window;
  }
  for (const SlotKind& kind : line.slotKinds) {
    const bool inVariant = kind.variant.empty() || (variant && kind.variant == variant->word);
    if (kind.step == number && inVariant && kind.slot >= 1 && kind.slot <= static_cast<int>(QUEST_SLOTS)) {
      // Slots 1 to 3 become indexes 0 to 2. A later matching row replaces the whole role, so a
      // variant's own row must follow a general one for the same slot.
      step.roles[static_cast<std::size_t>(kind.slot - 1)] = kind.role;
    }
  }
  return step;
}

}  // namespace

Step QuestLine::step(int number, const PropertyStore& properties) const {
  const Variant* selected = nullptr;
  for (const Variant& variant : variants) {
    const Property& when = variant.when;
    // The step's first variant is taken unconditionally as the fallback; a later one replaces it
    // if its property matches, so the last match wins. Both sides go through `asStored`, since
    // `get` has already converted the stored value.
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
    // Nothing was added for this number, so it has no variants and gets one plain step.
    if (steps.size() == before) {
      steps.push_back(makeStep(*this, number, nullptr));
    }
  }
  return steps;
}

std::string_view QuestLine::buttonOf(std::string_view scene) const {
  // Takes the first row for the scene, whatever its step or variant, so rows that repeat a scene
  // should agree on words and button.
  const auto found = std::ranges::find(requirements, scene, &Requirement::scene);
  return found == requirements.end() || !found->button ? std::string_view{} : found->words;
}

std::string QuestLine::requirementName(std::string_view scene) const {
  const auto found = std::ranges::find(requirements, scene, &Requirement::scene);
  return found == requirements.end() || found->words.empty() ? "A scene to play" : std::string(found->words);
}

std::optional<Step> QuestLine::stepOf(std::string_view scene) const {
  for (const Step& step : allSteps()) {
    // Intro and outro names are composed, so a match does not prove that the module has such a
    // scene.
    if (scene == step.intro || scene == step.outro || std::ranges::count(step.requirements, scene) > 0) {
      return step;
    }
  }
  return std::nullopt;
}

std::span<const Family> questFamilies() {
  // Built on the first call and kept for the whole run, which keeps the pointers from
  // `findQuestLine` valid.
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

const Family& mainStory() {
  // Relies on the main story being the second entry of the table above; reordering the families
  // means changing this index.
  return questFamilies()[1];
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
