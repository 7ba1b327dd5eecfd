#pragma once
// movtool's editing commands: thin over the engine's editing functions.

// movtool edit IN OUT [operations...] --reference|--self-contained
int runEdit(int argc, char** argv);
// movtool timecode FILE SECONDS
int runTimecode(int argc, char** argv);
