#pragma once
// The windows the shell opens, each reached through its implicit instance (fw::Instance<W>()).

#include "combine/CombineMovies.h"
#include "geometry/Crop.h"
#include "geometry/Ratio.h"
#include "inserter/TCgen.h"
#include "movie/Info.h"
#include "movie/Mov.h"
#include "movie/TextInsert.h"
#include "movie/TimeInsert.h"
#include "prefswindow/PrefsWin.h"
#include "support/About.h"
#include "support/HelpWin.h"
#include "support/Splash.h"
#include "support/UpdateCheck.h"
#include "sync/console/Con.h"
