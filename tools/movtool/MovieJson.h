#pragma once
// The movie model as JSON, for looking at what the engine read.

#include <string>

#include "platform/mov/Model.h"

std::string movieJson(const mov::Movie& movie);
