// The scene library: all that a scene needs.

#pragma once

#include <qan/constants.h>
#include <qan/game_state.h>
#include <qan/presentation.h>
#include <qan/runner.h>
#include <qan/tutorial.h>
#include <qan/vocabularies.h>
