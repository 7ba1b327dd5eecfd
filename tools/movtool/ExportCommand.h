#pragma once
// movtool export IN OUT --format F [--size half|WxH] [--quality low|medium|high|best]: the movie
// encoded as the exporter of the program encodes it (F: mov-h264, mp4-h264, mov-prores, wav).

int exportCommand(int argc, char** argv);
