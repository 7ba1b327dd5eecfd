#include "shell/stubs/Windows.h"

#include "state/ChangeSnapshot.h"
#include "state/Globals.h"
#include "state/MenuBar1.h"
#include "state/WindowLookup.h"
#include "platform/fw/Message.h"
#include "prefs/KvlPrefsManager.h"

void PrefsWin::WinClose() {
    KvlPrefsManager::SavePrefs();
    Close();
}
