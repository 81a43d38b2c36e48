// Loading a module: registering its scenes, checking its arguments and running the scene that the host asked for.

#pragma once

#include <qan/constants.h>
#include <qan/context.h>
#include <qan/value.h>

#include <initializer_list>
#include <string_view>

/// A scene function under its own name.
#define QAN_SCENE(scene) (::qan::NamedScene{#scene, scene})

namespace qan {

using SceneTable = std::initializer_list<NamedScene>;

/// All modules share one namespace of scenes, and a later registration replaces an earlier one of the same name.
void registerScenes(SceneTable scenes);

/// Reports `scene` and each of these arguments if it is not set, except in test mode. Never stops the caller.
void checkEnvironment(std::initializer_list<std::string_view> names);

/// Runs the scene that the argument `scene` names, and tells whether there is one.
bool runOpt();

/// The same as `runOpt`: the scene is looked up among the registered ones, not in the table.
void runScene(SceneTable sceneTable);

/// `runOpt`, and a telemetry notice once the scene has first suspended or ended.
void runSceneWithTelemetryEvent();

/// Starts a scene in a context of its own. If it throws, that is reported through `error` and the run ends as usual.
void runSequence(NamedScene sequence);

/// Deals with a scene name that is not registered. With the argument `test` set (test mode), sets `test_result` to 1
/// if `test` names a scene and `test` to 0 if not; otherwise reports "Unknown scene".
void testTestSceneParam(const Value& scene);

/// An invocation argument of this run; absent when it is not set.
Value getArgument(std::string_view varName);
void setArgument(std::string_view key, const Value& value);

/// Asks the host to show this speaker's lines at a DIALOG_ position for the rest of the run.
void setCharacterDialogPos(std::string_view characterName, Position position);

/// Hands a report to the host and returns; the caller goes on.
void error(std::string_view msg);

/// Reports `msg` when the condition *holds*.
void check(const Value& condition, std::string_view msg);

/// A uniform draw from the environment's random source, both bounds included.
int randomInt(int lowest, int highest);

}  // namespace qan
