/*
 * Turns each input line, a JSON object that sets up a scene, into one output line: a JSON array of
 * the operations which that scene asked of its host. The line is parsed into a Situation, a
 * RecordingHost plays it, and the recorded calls are rendered through the `describe` overloads. An
 * exception on the way becomes a "rejected" entry in that line's place, so output stays paired
 * with input.
 */
#include "host/trace/trace.h"

#include <istream>
#include <ostream>
#include <stdexcept>

#include "host/json.h"
#include "host/trace/recording_host.h"

namespace host {

using nlohmann::json;

// A missing key keeps what `traits` already holds: {"gender": "MALE"} leaves `type` untouched.
void from_json(const json& object, Traits& traits) {
  traits.gender = object.value("gender", traits.gender);
  traits.type = object.value("type", traits.type);
}

namespace {

Situation parseSituation(const std::string& line) {
  const json object = json::parse(line);
  if (!object.is_object() || !object.contains("module")) {
    throw std::invalid_argument("a situation is an object that names a module");
  }
  Situation situation;
  // An absent key leaves the field's default, while a value of the wrong JSON type throws and so
  // rejects the whole line.
  const auto read = [&](const char* key, auto& field) {
    if (object.contains(key)) {
      object[key].get_to(field);
    }
  };
  read("module", situation.module);
  read("scene", situation.scene);
  read("args", situation.args);
  read("properties", situation.properties);
  read("characters", situation.characters);
  read("finished", situation.finished);
  read("admitted", situation.admitted);
  read("screens", situation.screens);
  read("config", situation.config);
  read("answers", situation.answers);
  return situation;
}

json describe(const qan::Line& line) {
  json object = {{"text", line.text}};
  if (line.speaker) {
    object.update({{"speaker", *line.speaker}, {"position", line.position}, {"animation", line.animation}});
  }
  // The amount is written only beside a type that pays: REWARD_COINS with 50 gives "reward":
  // [1,50].
  if (line.rewardType != qan::NO_REWARD) {
    object["reward"] = {line.rewardType, line.rewardAmount};
  }
  if (!line.url.empty()) {
    object["url"] = line.url;
  }
  return object;
}

json describe(const qan::Menu& menu) {
  json object = {{"title", menu.title}, {"choices", menu.choices}, {"randomize", menu.randomize}};
  if (menu.frames) {
    object.update({{"frames", *menu.frames}, {"showShadows", menu.showShadows}, {"femaleShadow", menu.femaleShadow}});
  }
  if (!menu.choiceName.isAbsent()) {
    object["choiceName"] = menu.choiceName;
  }
  if (menu.note) {
    object["note"] = *menu.note;
  }
  if (menu.duration) {
    object["duration"] = *menu.duration;
  }
  return object;
}

// Takes the argument types without an overload of their own; for a Line or a Menu the non-template
// functions above win.
template <class Plain>
json describe(const Plain& plain) {
  return plain;
}

json trace(const std::string& line) {
  const Situation situation = parseSituation(line);
  RecordingHost host(situation);
  if (!host.play()) {
    throw std::invalid_argument("unknown module: " + situation.module);
  }
  json calls = json::array();
  for (const Call& call : host.calls()) {
    json& entry = calls.emplace_back(json::array({call.operation}));
    for (const Call::Argument& argument : call.arguments) {
      entry.push_back(std::visit([](const auto& held) { return describe(held); }, argument));
    }
  }
  return calls;
}

}  // namespace

bool traceSituations(std::istream& in, std::ostream& out) {
  bool allPlayed = true;
  // A rejected line does not stop the loop. An empty line is rejected too, since it is not valid
  // JSON.
  for (std::string line; std::getline(in, line);) {
    json result;
    try {
      result = trace(line);
    } catch (const std::exception& why) {
      result = json::array({json::array({"rejected", why.what()})});
      allPlayed = false;
    }
    // A parse error quotes its input, which need not be UTF-8.
    out << result.dump(-1, ' ', false, json::error_handler_t::replace) << std::endl;
  }
  return allPlayed;
}

}  // namespace host
