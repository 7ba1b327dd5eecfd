#pragma once
// movtool combine OUT SRC[@IN,OUT]... --reference|--self-contained: joins the movies as the
// combining assistant does, through its checks, its segments and the engine's saves.
// Returns 2 for arguments it cannot read.
int combineCommand(int argc, char** argv);
