// What lasts beyond a run: properties, characters, configuration, quests and telemetry. None of these calls suspends.

#pragma once

#include <qan/value.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace qan {

// ---- Properties. One that was never written is absent, and digit text reads back as its number.

/// A quest property is stored under the running step's id; a later step reads it with `getGameProperty`.
void setQuestProperty(std::string_view property, const Value& value);
Value getQuestProperty(std::string_view property);
bool hasQuestProperty(std::string_view property);
/// Reports, and stores nothing, if the property is missing or no number, or if the sum is out of range.
void addToQuestProperty(std::string_view property, std::int64_t delta);

void setGameProperty(std::string_view prefix, std::string_view property, const Value& value);
Value getGameProperty(std::string_view prefix, std::string_view property);
bool hasGameProperty(std::string_view prefix, std::string_view property);
void addToGameProperty(std::string_view prefix, std::string_view property, std::int64_t delta);

// ---- The platform

Value getPlatform();
bool isPlatformIOS();
bool isPlatformGoogle();
bool isPlatformAmazon();

// ---- Characters. A call ending in ByProperty takes the name of an argument that holds an id, such as "QUEST_CHAR_1".

std::string getCharacterGender(std::string_view referenceName);
std::string getCharacterType(std::string_view referenceName);
std::string getCharacterTypeByProperty(std::string_view property);
std::string getCharacterReferenceNameByProperty(std::string_view property);
std::string getDatingPartnerReferenceName(std::string_view referenceName);
std::string getDatingPartnerReferenceNameByProperty(std::string_view property);
bool isCharacterAdmitted(std::string_view referenceName);
/// An empty new name leaves the character without one.
void changeCharacterReferenceName(std::string_view currentName, std::string_view newName);

// ---- Configuration

bool getBoolConfigVariable(std::string_view variableName, bool defaultValue);
std::string getStringConfigVariable(std::string_view variableName, std::string_view defaultValue);
Value grantPromoReward();

// ---- Quests

bool isQuestAvailable(std::string_view questId);
/// Whether the player has finished that step, of any quest line.
bool tutorialIsQuestFinished(std::string_view questId);
/// Whether the running step was done within its time bonus.
bool isQuestTimeBonusPassed();
/// Reports that the requirement which the running scene stands for is met.
void markQuestScriptRequirementFinished();

// ---- Telemetry

void notifyTelemetryEvent(std::string_view event);
void emitTutorialCheckpoint(std::string_view checkpoint);
/// Accepts a label and sends nothing.
void emitPrimaryCheckpoint(std::string_view checkpoint);

}  // namespace qan
