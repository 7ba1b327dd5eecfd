// The stand-ins' meta-objects are generated with this file.
#include "shell/stubs/Windows.h"
