/*
 * Gives scenes their access to stored properties, characters, configuration and telemetry by
 * forwarding to the host of the active environment. Quest properties are game properties whose
 * prefix is the QUEST_ID argument, read afresh on each call. Both add functions share one checked
 * path, and the ByProperty functions first turn an argument's name into the id it holds. With no
 * active environment, these calls throw.
 */
#include <qan/constants.h>
#include <qan/game_state.h>
#include <qan/runner.h>

#include <limits>

#include "active.h"

namespace qan {
namespace {

Value runningStep() {
  return getArgument("QUEST_ID");
}

// Tests the sum without computing it, since signed overflow is undefined. For a delta of 2 the
// largest accepted number is the maximum minus 2.
bool sumFits(std::int64_t number, std::int64_t delta) {
  using Limits = std::numeric_limits<std::int64_t>;
  // Choosing the side by delta's sign keeps the subtraction itself in range: even the lowest
  // possible delta gives min - min, which is 0.
  return delta >= 0 ? number <= Limits::max() - delta : number >= Limits::min() - delta;
}

// Reads, checks and writes back: a stored 5 with delta -2 becomes 3. A missing property is
// reported with the caller's wording and is not created; a value that is no number, or a sum out
// of range, is reported and left unchanged.
void addTo(const Value& prefix, std::string_view property, std::int64_t delta, std::string_view whenMissing) {
  if (!host().hasGameStateProperty(prefix, property)) {
    error(whenMissing);
    return;
  }
  const auto number = host().getGameStateProperty(prefix, property).asStored().number();
  if (number && sumFits(*number, delta)) {
    host().setGameStateProperty(prefix, property, *number + delta);
    return;
  }
  const char* const why = number ? "the sum is out of range" : "it is not a number";
  error("Cannot add to property " + prefix.toString() + "/" + std::string(property) + ": " + why);
}

}  // namespace

void setQuestProperty(std::string_view property, const Value& value) {
  host().setGameStateProperty(runningStep(), property, value);
}

Value getQuestProperty(std::string_view property) {
  return host().getGameStateProperty(runningStep(), property);
}

bool hasQuestProperty(std::string_view property) {
  return host().hasGameStateProperty(runningStep(), property);
}

void addToQuestProperty(std::string_view property, std::int64_t delta) {
  addTo(runningStep(), property, delta, "Do not have property");
}

void setGameProperty(std::string_view prefix, std::string_view property, const Value& value) {
  host().setGameStateProperty(prefix, property, value);
}

Value getGameProperty(std::string_view prefix, std::string_view property) {
  return host().getGameStateProperty(prefix, property);
}

bool hasGameProperty(std::string_view prefix, std::string_view property) {
  return host().hasGameStateProperty(prefix, property);
}

void addToGameProperty(std::string_view prefix, std::string_view property, std::int64_t delta) {
  addTo(prefix, property, delta, "Do not have game property");
}

Value getPlatform() {
  return getArgument("PLATFORM");
}

bool isPlatformIOS() {
  return getPlatform() == PLATFORM_IOS;
}

bool isPlatformGoogle() {
  return getPlatform() == PLATFORM_GOOGLE;
}

bool isPlatformAmazon() {
  return getPlatform() == PLATFORM_AMAZON;
}

std::string getCharacterGender(std::string_view referenceName) {
  return host().getCharacterGender(referenceName);
}

std::string getCharacterType(std::string_view referenceName) {
  return host().getCharacterType(referenceName);
}

// The parameter names the argument that holds the character's id; it is neither the id nor a
// reference name.
std::string getCharacterTypeByProperty(std::string_view property) {
  return host().getCharacterTypeById(getArgument(property));
}

std::string getCharacterReferenceNameByProperty(std::string_view property) {
  return host().getCharacterReferenceNameById(getArgument(property));
}

std::string getDatingPartnerReferenceName(std::string_view referenceName) {
  return host().getDatingPartnerReferenceName(referenceName);
}

std::string getDatingPartnerReferenceNameByProperty(std::string_view property) {
  return host().getDatingPartnerReferenceNameById(getArgument(property));
}

bool isCharacterAdmitted(std::string_view referenceName) {
  return host().isCharacterAdmitted(referenceName);
}

void changeCharacterReferenceName(std::string_view currentName, std::string_view newName) {
  host().changeCharacterReferenceName(currentName, newName);
}

bool getBoolConfigVariable(std::string_view variableName, bool defaultValue) {
  return host().getBoolConfigVariable(variableName, defaultValue);
}

std::string getStringConfigVariable(std::string_view variableName, std::string_view defaultValue) {
  return host().getStringConfigVariable(variableName, defaultValue);
}

Value grantPromoReward() {
  return host().grantPromoReward();
}

bool isQuestAvailable(std::string_view questId) {
  return host().isQuestAvailable(questId);
}

bool tutorialIsQuestFinished(std::string_view questId) {
  return host().isQuestFinished(questId);
}

// Reads the flag from the arguments and compares it with the number 1; showQuestComplete passes
// the result to the host.
bool isQuestTimeBonusPassed() {
  return getArgument("QUEST_TIME_BONUS_ACHIEVED") == 1;
}

// The requirement is identified by the quest and scene arguments current at this moment, so a
// scene must call this before either is changed.
void markQuestScriptRequirementFinished() {
  host().markQuestScriptRequirementFinished(runningStep(), getArgument("scene"));
}

void notifyTelemetryEvent(std::string_view event) {
  host().notifyTelemetryEvent(event);
}

// The event and field names are fixed here; only the checkpoint's value varies.
void emitTutorialCheckpoint(std::string_view checkpoint) {
  host().emitGenericTelemetryEvent("checkpoint_tutorial", "tutorial_checkpoint", checkpoint);
}

void emitPrimaryCheckpoint(std::string_view) {}

}  // namespace qan
