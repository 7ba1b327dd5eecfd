/*
 * Ends the preferences window by saving the preferences first and then closing it.
 */
#include "app/stubs/Windows.h"

#include "app/ChangeSnapshot.h"
#include "app/Globals.h"
#include "app/MenuBar1.h"
#include "app/WindowLookup.h"
#include "platform/fw/Message.h"
#include "prefs/KvlPrefsManager.h"

void PrefsWin::WinClose() {
    KvlPrefsManager::SavePrefs();
    Close();
}
