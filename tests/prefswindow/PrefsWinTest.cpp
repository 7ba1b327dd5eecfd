// The preferences window under the offscreen platform: every control shows its key's stored
// value, a change writes the key at once, the tabs size the window, RESET restores the defaults
// at once, and closing writes the file.

#include <QFile>
#include <QTest>

#include "controls/BlinkCounter.h"
#include "prefs/PrefRanges.h"
#include "prefswindow/PrefsWin.h"
#include "state/StateFixture.h"
#include "support/FileBytes.h"

namespace {

// The helpers read and write the store directly, so a test compares a control with its key and not
// with another control.
class PrefsWinTest : public StateFixture {
  protected:
    void SetUp() override {
        StateFixture::SetUp();
        openState();
        PrefsWin::InstallReopenHook();
    }
    // A test that has closed the window calls this again and uses the new reference, since closing
    // may end the old window's use.
    PrefsWin& open() {
        PrefsWin& window = fw::Instance<PrefsWin>();
        window.Show();
        return window;
    }
    static QString text(const char* key) { return KvlPrefsManager::GetPref(QString::fromLatin1(key)).toText(); }
    static bool flag(const char* key) { return KvlPrefsManager::GetPref(QString::fromLatin1(key)).toBoolean(); }
    static int32_t number(const char* key) { return KvlPrefsManager::GetPref(QString::fromLatin1(key)).toInt32(); }
    static void set(const char* key, const QString& value) { KvlPrefsManager::SetPref(QString::fromLatin1(key), value); }
    // A bool argument would also pick this overload and be stored as an integer, so a boolean key
    // has to be set through SetPref itself.
    static void set(const char* key, int32_t value) { KvlPrefsManager::SetPref(QString::fromLatin1(key), value); }
    // At the button's mark: a click beside its caption misses it.
    static void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2)); }
    // Selecting the old text first makes the typing replace it. The keys arrive one by one, so the
    // field's checks also see each partial text.
    static void type(QLineEdit* field, const QString& typed) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, typed);
    }
    // Reads the file on disk, not the store, which lets a test tell a changed key from a saved
    // one.
    QString prefsFile() const { return QString::fromUtf8(FileBytes(KvlPrefsManager::PrefsFilePath())); }
};

TEST_F(PrefsWinTest, WithTheDefaultsEveryControlShowsItsDefault) {
    PrefsWin& w = open();
    EXPECT_EQ(w.size(), QSize(595, 516));
    EXPECT_EQ(w.prefpanel()->Value(), 0);
    EXPECT_TRUE(w.pref011(0)->isChecked());
    EXPECT_FALSE(w.pref012()->isChecked());
    EXPECT_TRUE(w.pref016()->isChecked());
    EXPECT_FALSE(w.pref018()->isChecked());
    const QString texts[] = {"_QT", "_Self-Contained", "_Export"};
    const PrefsWin::NameTextRow* rows[] = {&w.referenceRow(), &w.selfContainedRow(), &w.exportRow()};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(rows[i]->add->isChecked());
        EXPECT_EQ(rows[i]->text->text(), texts[i]);
        EXPECT_TRUE(rows[i]->text->isEnabled());
        EXPECT_EQ(rows[i]->place->currentText(), "suffix");
    }
    EXPECT_TRUE(w.pref017(0)->isChecked());
    EXPECT_EQ(w.pref021()->currentText(), "1 Frame");
    // Three units of four steps plus two separators make 14 rows.
    EXPECT_EQ(w.pref021()->count(), 14);
    EXPECT_TRUE(w.pref023(0)->isChecked());
    EXPECT_EQ(w.pref024sl()->value(), 5);
    EXPECT_EQ(w.pref031()->text(), "6");
    EXPECT_TRUE(w.pref032()->isChecked());
    EXPECT_EQ(w.pref033sl()->value(), 66);
    EXPECT_EQ(w.pref033val()->text(), "66%");
    EXPECT_TRUE(w.pref034()->isChecked());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PrefsWinTest, StoredValuesAreShownAsTheProgramUsesThem) {
    set("NewMovieOpensIn", QStringLiteral("fullscreen"));
    // SetPref is called directly to keep the value a boolean; the set() helper would store an
    // integer.
    KvlPrefsManager::SetPref(QStringLiteral("SavingExportMovieAddTextToFileName"), false);
    set("SavingSelfContainedMovieSuffixOrPrefix", QStringLiteral("PREFIX"));
    set("SavingDialogBehaviour", QStringLiteral("korvel"));
    set("DefaultOffsetUnit", 2);
    set("DefaultOffsetStep", 3);
    set("SetDefaultOffset", QStringLiteral("newmovie"));
    set("ShuttleSpeed", 10);
    set("FullScreenZeroKeySeconds", -3);
    set("FullScreenOffsetDurationDisplaysOpaqueness", 150);
    PrefsWin& w = open();
    EXPECT_TRUE(w.pref011(1)->isChecked());
    EXPECT_FALSE(w.exportRow().add->isChecked());
    EXPECT_FALSE(w.exportRow().text->isEnabled());
    EXPECT_FALSE(w.exportRow().place->isEnabled());
    EXPECT_EQ(w.selfContainedRow().place->currentText(), "prefix");
    EXPECT_TRUE(w.pref017(1)->isChecked());
    // Unit 2 with step 3 is row 2 * 5 + 3 = 13, the last one.
    EXPECT_EQ(w.pref021()->currentText(), "80 TimeScale Units");
    EXPECT_TRUE(w.pref023(1)->isChecked());
    // Out of range: the sliders open at 5 and 66, and opening stores nothing; the movie window
    // keeps the values within its ranges.
    EXPECT_EQ(w.pref024sl()->value(), 5);
    EXPECT_EQ(number("ShuttleSpeed"), 10);
    EXPECT_EQ(prefs::ShuttleSpeedInUse(), 9);
    // Unlike the sliders, this field shows the nearest allowed value: -3 becomes 1, the same
    // number that is in use.
    EXPECT_EQ(w.pref031()->text(), "1");
    EXPECT_EQ(prefs::ZeroKeySecondsInUse(), 1);
    EXPECT_EQ(w.pref033sl()->value(), 66);
    EXPECT_EQ(w.pref033val()->text(), "66%");
    EXPECT_EQ(number("FullScreenOffsetDurationDisplaysOpaqueness"), 150);
    EXPECT_EQ(prefs::OverlayOpaquenessInUse(), 100);
}

TEST_F(PrefsWinTest, AnUnknownOpeningModeIsReportedOnceAndSelectsNothing) {
    set("NewMovieOpensIn", QStringLiteral("Sideways"));
    PrefsWin& w = open();
    EXPECT_EQ(messages.texts(), QStringList{"Error 99 - Change Programmer."});
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(w.pref011(i)->isChecked());
    // With no button selected a click still works, and it replaces the unknown value with a valid
    // one.
    click(w.pref011(1));
    EXPECT_EQ(text("NewMovieOpensIn"), "FullScreen");
}

TEST_F(PrefsWinTest, EveryChangeWritesItsKeyAtOnce) {
    PrefsWin& w = open();
    click(w.pref011(2));
    EXPECT_EQ(text("NewMovieOpensIn"), "FullScreenWithoutController");
    w.pref012()->click();
    EXPECT_TRUE(flag("NewMovieAutoStart"));
    w.pref018()->click();
    EXPECT_TRUE(flag("CheckForUpdateOnStartup"));

    // The row's switch disables its controls but leaves the stored text alone, so switching it on
    // again brings the same text back.
    const PrefsWin::NameTextRow& row = w.referenceRow();
    row.add->click();
    EXPECT_FALSE(flag("SavingReferenceMovieAddTextToFileName"));
    EXPECT_FALSE(row.text->isEnabled());
    EXPECT_FALSE(row.as->isEnabled());
    EXPECT_EQ(text("SavingReferenceMovieText"), "_QT");  // kept while disabled
    // The row has to be enabled again first, as a disabled field takes no keys.
    row.add->click();
    type(row.text, QStringLiteral("_A, b"));
    EXPECT_EQ(text("SavingReferenceMovieText"), "_A, b");
    // The signal is emitted by hand because QComboBox sends activated for a user's choice and not
    // for setCurrentIndex.
    emit row.place->activated(1);
    EXPECT_EQ(text("SavingReferenceMovieSuffixOrPrefix"), "Prefix");
    click(w.pref017(1));
    EXPECT_EQ(text("SavingDialogBehaviour"), "Korvel");

    // The tab is brought forward first so that the mouse click goes to a button on the visible
    // page.
    w.prefpanel()->Tabs()->setCurrentIndex(1);
    click(w.pref023(1));
    EXPECT_EQ(text("SetDefaultOffset"), "NewMovie");
    // A slider reports a change made by setValue as well, provided the value differs from the
    // present one; here it goes from 5 to 8.
    w.pref024sl()->setValue(8);
    EXPECT_EQ(number("ShuttleSpeed"), 8);

    w.prefpanel()->Tabs()->setCurrentIndex(2);
    w.pref032()->click();
    EXPECT_FALSE(flag("FullScreenShowOffsetDurationDisplays"));
    w.pref033sl()->setValue(37);
    EXPECT_EQ(number("FullScreenOffsetDurationDisplaysOpaqueness"), 37);
    EXPECT_EQ(w.pref033val()->text(), "37%");
    w.pref034()->click();
    EXPECT_FALSE(flag("FullScreenHideControllerAutomatically"));
}

TEST_F(PrefsWinTest, ANameTextThatWouldBreakTheFileNameIsRefused) {
    PrefsWin& w = open();
    BlinkCounter blinks;
    QLineEdit* field = w.exportRow().text;
    type(field, QStringLiteral("_x"));
    // These keys are sent without selecting the text first, so the slash is added to "_x". The
    // result "_x/" is refused as a whole, and the field and the key both stay at "_x".
    QTest::keyClicks(field, QStringLiteral("/"));
    EXPECT_EQ(blinks.count, 1);
    EXPECT_EQ(field->text(), "_x");
    EXPECT_EQ(text("SavingExportMovieText"), "_x");
}

TEST_F(PrefsWinTest, TheSecondsFieldStoresWholeSecondsAndRefusesTheRest) {
    PrefsWin& w = open();
    w.prefpanel()->Tabs()->setCurrentIndex(2);
    BlinkCounter blinks;
    QLineEdit* field = w.pref031();
    type(field, QStringLiteral("12"));
    EXPECT_EQ(number("FullScreenZeroKeySeconds"), 12);
    EXPECT_EQ(blinks.count, 0);
    // setText delivers the whole text in one change, as pasting does. The fraction is cut off, and
    // the field is rewritten to show the 7 that was stored.
    field->setText(QStringLiteral("7.9"));  // pasted
    EXPECT_EQ(number("FullScreenZeroKeySeconds"), 7);
    EXPECT_EQ(field->text(), "7");
    for (const char* refused : {"0", "-3", "x", "99999999999"}) {
        field->setText(QString::fromLatin1(refused));
        EXPECT_EQ(number("FullScreenZeroKeySeconds"), 7) << refused;
        EXPECT_EQ(field->text(), "7") << refused;
        // The field is rewritten on a refusal, and the cursor must end up behind the single digit,
        // where typing can go on.
        EXPECT_EQ(field->cursorPosition(), 1);
    }
    // One blink for each of the four refused texts; the correction of 7.9 to 7 caused none.
    EXPECT_EQ(blinks.count, 4);
    // An empty field is neither stored nor refused, since it is a normal state between two
    // entries. The stored 7 comes back into the field when editing ends.
    field->clear();
    EXPECT_EQ(number("FullScreenZeroKeySeconds"), 7);
    emit field->editingFinished();
    EXPECT_EQ(field->text(), "7");
}

TEST_F(PrefsWinTest, AStepwidthChosenWithNoMovieShownBecomesTheCurrentOne) {
    PrefsWin& w = open();
    // Row 12 is 2 * 5 + 2, so unit 2 and step 2.
    emit w.pref021()->activated(12);
    EXPECT_EQ(number("DefaultOffsetUnit"), 2);
    EXPECT_EQ(number("DefaultOffsetStep"), 2);
    EXPECT_EQ(Globals::offsetunit, 2);
    // The key holds the step's index, 2, while the global holds its amount, 40.
    EXPECT_EQ(Globals::offsetstep, 40.0f);
    emit w.pref021()->activated(4);  // a separator
    // A separator has no pair of its own and falls back to the first row, unit 0 and step 0.
    EXPECT_EQ(number("DefaultOffsetUnit"), 0);
    EXPECT_EQ(number("DefaultOffsetStep"), 0);
}

TEST_F(PrefsWinTest, EachTabSizesTheWindowAndIsRemembered) {
    PrefsWin& w = open();
    const QPoint topLeft = w.geometry().topLeft();
    const int heights[] = {516, 260, 288, 90, 174};
    // Pane 0 comes last because it is already open: selecting the current tab would signal no
    // change and store nothing.
    for (int pane : {1, 2, 3, 4, 0}) {
        w.prefpanel()->Tabs()->setCurrentIndex(pane);
        EXPECT_EQ(w.size(), QSize(595, heights[pane])) << pane;
        EXPECT_EQ(w.geometry().topLeft(), topLeft);
        EXPECT_EQ(number("PreferencesLastPane"), pane);
    }
    w.prefpanel()->Tabs()->setCurrentIndex(3);
    // Taken while the window is only 90 high. Reopening on the same tab must give this same place,
    // which it would not if the top were worked out from 90 instead of 516.
    const QPoint place = w.geometry().topLeft();
    w.WinClose();
    PrefsWin& again = open();
    EXPECT_EQ(again.prefpanel()->Value(), 3);
    EXPECT_EQ(again.size(), QSize(595, 90));
    EXPECT_EQ(again.geometry().topLeft(), place);  // placed for the General tab's height
}

TEST_F(PrefsWinTest, ClosingWritesTheStoreToItsFile) {
    PrefsWin& w = open();
    w.pref012()->click();
    // The key has already changed in the store here, but the file keeps its old content until the
    // window closes.
    EXPECT_FALSE(prefsFile().contains(QStringLiteral("Name=\"NewMovieAutoStart\" Type=\"Boolean\" Value=\"True\"")));
    w.close();  // the close box
    EXPECT_TRUE(w.IsClosed());
    EXPECT_TRUE(prefsFile().contains(QStringLiteral("Name=\"NewMovieAutoStart\" Type=\"Boolean\" Value=\"True\"")));
}

// RESET asks nothing (the tab's text is the warning) and draws a new installation identifier.
TEST_F(PrefsWinTest, ResetRestoresEveryDefaultAtOnceWithANewInstallation) {
    set("ShuttleSpeed", 3);
    // Kept from before the reset, because the new identifier can only be checked against it:
    // different, but of the same length.
    const QString installation = text("AppResources");
    PrefsWin& w = open();
    w.prefpanel()->Tabs()->setCurrentIndex(4);
    w.resetprefs()->click();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(number("ShuttleSpeed"), 5);
    EXPECT_NE(text("AppResources"), installation);
    EXPECT_EQ(text("AppResources").size(), installation.size());
    EXPECT_TRUE(w.IsClosed());
    // The defaults are already in the file at this point, as the reset has closed the window.
    EXPECT_TRUE(prefsFile().contains(QStringLiteral("Name=\"ShuttleSpeed\" Type=\"Integer\" Value=\"5\"")));
    // A new window shows the defaults on the General tab; the old one goes at the next turn.
    PrefsWin& fresh = fw::Instance<PrefsWin>();
    // The old window still exists here, so the two addresses cannot coincide by reuse of memory.
    EXPECT_NE(&fresh, &w);
    EXPECT_TRUE(fresh.isVisible());
    // Tab 4 was the last one selected, but the reset also clears that memory, so the new window
    // starts at 0.
    EXPECT_EQ(fresh.prefpanel()->Value(), 0);
    EXPECT_EQ(fresh.pref024sl()->value(), 5);
}

}  // namespace
