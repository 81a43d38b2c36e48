#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <qan/environment.h>
#include <qan/qan.h>

#include <sstream>
#include <string>
#include <vector>

#include "host/trace/recording_host.h"

namespace library {

using Log = std::vector<std::string>;

/// The recording host, with callbacks of lines left to the test and a formatter that shows where it was used.
class Host : public host::RecordingHost {
 public:
  using RecordingHost::RecordingHost;

  std::string format(std::string_view text) override { return text == "{YOU}" ? "Sam" : std::string(text); }
  void showLine(qan::Line line, qan::Callback done) override {
    lines.push_back(done);
    RecordingHost::showLine(std::move(line), std::move(done));
  }

  /// The calls so far as "operation argument ...", with a line as its text and a menu as its title.
  Log log() const {
    Log entries;
    for (const host::Call& call : calls()) {
      std::string entry(call.operation);
      if (call.line() || call.menu()) {
        entry = call.line() ? call.line()->text : call.menu()->title;
      }
      for (const auto& argument : call.arguments) {
        if (const auto* value = std::get_if<qan::Value>(&argument)) {
          entry += " " + value->toString();
        }
      }
      entries.push_back(entry);
    }
    return entries;
  }

  std::vector<qan::Callback> lines;
};

inline const std::string STARTED = "setRunningScript true";
inline const std::string STOPPED = "setRunningScript false";

/// Starts a scene under the name "scene_under_test".
inline void start(qan::Environment& environment, qan::Scene scene) {
  environment.start({"scene_under_test", scene});
}

/// Plays a scene to its end, and gives what the host heard between its start and its stop.
inline Log play(Host& host, qan::Scene scene) {
  std::ostringstream console;
  qan::Environment environment(host, console);
  start(environment, scene);
  host.settle();
  const Log log = host.log();
  EXPECT_EQ(log.front(), STARTED);
  EXPECT_EQ(log.back(), STOPPED);
  return log.size() < 2 ? log : Log(log.begin() + 1, log.end() - 1);
}

inline Log play(const host::Situation& situation, qan::Scene scene) {
  Host host(situation);
  return play(host, scene);
}

}  // namespace library
