#pragma once
// One Qt runtime for a whole test program, made before the first test and freed after the
// last (with every window still open). Include it from any test source that needs widgets.

#include "platform/fw/Application.h"
#include "support/QtAppEnvironment.h"

inline const bool kQtEnvironmentRegistered = AddQtAppEnvironment<fw::Runtime>();
