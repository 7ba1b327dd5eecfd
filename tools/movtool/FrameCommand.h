#pragma once
// movtool frame FILE SECONDS OUT.png: the movie's picture at a time, as the program draws it.

#include <string>

int frameCommand(const std::string& file, const std::string& seconds, const std::string& out);
