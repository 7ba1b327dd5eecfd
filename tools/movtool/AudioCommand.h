#pragma once
// movtool audio FILE FROM TO OUT.wav: the movie's mixed sound between two times (seconds) as a
// 48 kHz stereo 32-bit float WAV file. A file the engine cannot open is imported first.

#include <string>

int audioCommand(const std::string& file, const std::string& from, const std::string& to,
                 const std::string& out);
