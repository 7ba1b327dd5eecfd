#pragma once
// Turns offset and duration editing off for a scope and gives Globals::Syncready its earlier
// value back however the scope is left, an exception included.

#include "state/Globals.h"

namespace movie {

class SyncreadyPause {
  public:
    SyncreadyPause() : earlier_(Globals::Syncready) { Globals::Syncready = false; }
    ~SyncreadyPause() { Globals::Syncready = earlier_; }
    SyncreadyPause(const SyncreadyPause&) = delete;
    SyncreadyPause& operator=(const SyncreadyPause&) = delete;

  private:
    bool earlier_;
};

}  // namespace movie
