/*
 * Plays a situation's scene with no player: requests are recorded, and their callbacks wait in a
 * queue that `settle` works through after the module is loaded. A callback that carries a value
 * uses up the situation's next answer, and play stops where none is left. Queries are answered
 * from the situation and from a property store that the scene's own writes change.
 */
#include "host/trace/recording_host.h"

#include <qan/environment.h>

#include <algorithm>

#include "scenes/catalogue.h"

namespace host {
namespace {

bool contains(const std::vector<std::string>& names, std::string_view name) {
  return std::ranges::find(names, name) != names.end();
}

}  // namespace

RecordingHost::RecordingHost(Situation situation) : situation_(std::move(situation)) {
  for (const auto& [name, value] : situation_.args) {
    // The base class is called by name so that the set-up does not appear among the recorded
    // calls.
    BasicHost::setArgument(name, value);
  }
  // Set after the arguments, so a given scene overrides an argument called "scene", while an
  // absent one leaves it alone.
  if (!situation_.scene.isAbsent()) {
    BasicHost::setArgument("scene", situation_.scene);
  }
  for (const Property& property : situation_.properties) {
    properties_.set(property.prefix, property.name, property.value);
  }
}

bool RecordingHost::play(std::uint32_t seed) {
  qan::Environment environment(*this);
  environment.seed(seed);
  const bool known = scenes::load(environment, situation_.module);
  settle();
  return known;
}

void RecordingHost::settle() {
  while (!waiting_.empty()) {
    const auto question = waiting_.front().question;
    // A callback without a question carries an empty value and uses up no answer.
    const auto carried = question ? answer(calls_[*question]) : qan::Value{};
    if (!carried) {
      // The callback stays at the front, so a later `settle` can take it up if an answer has come.
      return;
    }
    // It leaves the queue before it runs, as it may add others.
    const qan::Callback done = std::move(waiting_.front().done);
    waiting_.pop_front();
    done(*carried);
  }
}

std::optional<qan::Value> RecordingHost::answer(const Call&) {
  // With two answers, the third question gets nothing, which differs from an answer that is an
  // empty value.
  if (answered_ == situation_.answers.size()) {
    return std::nullopt;
  }
  return situation_.answers[answered_++];
}

Traits RecordingHost::traits(std::string_view referenceName) const {
  const auto found = situation_.characters.find(referenceName);
  // An unlisted character has empty traits and raises no error.
  return found == situation_.characters.end() ? Traits{} : found->second;
}

qan::Value RecordingHost::configured(std::string_view name) const {
  const auto found = situation_.config.find(name);
  return found == situation_.config.end() ? qan::Value{} : found->second;
}

std::string RecordingHost::getCharacterGender(std::string_view referenceName) {
  return traits(referenceName).gender;
}

std::string RecordingHost::getCharacterType(std::string_view referenceName) {
  return traits(referenceName).type;
}

std::string RecordingHost::getCharacterTypeById(const qan::Value& id) {
  return getCharacterType(getCharacterReferenceNameById(id));
}

std::string RecordingHost::getCharacterReferenceNameById(const qan::Value& id) {
  // An id here is the reference name itself; one that is not text gives an empty name.
  return std::string(id.text().value_or(""));
}

bool RecordingHost::isCharacterAdmitted(std::string_view referenceName) {
  return contains(situation_.admitted, referenceName);
}

bool RecordingHost::isQuestFinished(std::string_view questId) {
  return contains(situation_.finished, questId);
}

bool RecordingHost::isStateInStack(std::string_view stateName) {
  return contains(situation_.screens, stateName);
}

bool RecordingHost::getBoolConfigVariable(std::string_view name, bool defaultValue) {
  // A value without a truth falls back on the default, as a missing one does.
  return configured(name).truth().value_or(defaultValue);
}

std::string RecordingHost::getStringConfigVariable(std::string_view name, std::string_view defaultValue) {
  const qan::Value value = configured(name);
  return std::string(value.text().value_or(defaultValue));
}

qan::Value RecordingHost::getGameStateProperty(const qan::Value& prefix, std::string_view name) {
  return properties_.get(prefixOf(prefix), name);
}

bool RecordingHost::hasGameStateProperty(const qan::Value& prefix, std::string_view name) {
  return properties_.has(prefixOf(prefix), name);
}

void RecordingHost::setArgument(std::string_view name, const qan::Value& value) {
  record("setArgument", name, value);
  BasicHost::setArgument(name, value);
}

void RecordingHost::setGameStateProperty(const qan::Value& prefix, std::string_view name, const qan::Value& value) {
  // The record keeps the prefix as the scene gave it, while the store uses what `prefixOf` makes
  // of it.
  record("setGameStateProperty", prefix, name, value);
  properties_.set(prefixOf(prefix), name, value);
}

void RecordingHost::showLine(qan::Line line, qan::Callback done) {
  // Recorded under this name and not the method's, so a search of the calls must use it.
  record("showDialogState", std::move(line));
  wait(std::move(done));
}

void RecordingHost::showMenu(qan::Menu menu, qan::Callback done) {
  record("showMenuState", std::move(menu));
  ask(std::move(done));
}

bool RecordingHost::showFacebookDialog(std::string_view text, qan::Callback done) {
  record("showFacebookDialog", text);
  ask(std::move(done));
  return false;
}

void RecordingHost::goToState(std::string_view stateName, bool showLink, qan::Callback left) {
  record("goToState", stateName, showLink);
  // Without a callback there is nothing to resume, and no answer is used up.
  if (left) {
    ask(std::move(left));
  }
}

}  // namespace host
