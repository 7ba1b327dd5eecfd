/*
 * Puts hand-made preference files on disk, loads and saves them through the store, and compares
 * the resulting bytes, values and messages. The store remembers how the last load went: after a
 * file it could not use, the defaults stand and the next save first sets that file aside under the
 * backup name. Loading alone therefore leaves the disk as it is. The last tests make the file
 * system refuse a step and check that the old content survives.
 */
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <csignal>

#include "PrefsFixture.h"
#include "prefs/AppPrefsManager.h"
#include "support/RerunTest.h"

using KvlPrefsManager::GetPref;
using KvlPrefsManager::LoadPrefs;
using KvlPrefsManager::SavePrefs;
using KvlPrefsManager::SetPref;
using prefs::Colour;
using prefs::Variant;

namespace {

// Tests whose message goes on with details from the parser or the system compare only the
// beginning.
const QString LoadError = QStringLiteral("Error while loading the Preferences File\n\n");
const QString WriteError =
    QStringLiteral("Error while writing the Preferences File.\n\nTextOutputStream Error: ");

// Builds a whole file with a bare carriage return after each tag. `root` carries its attributes
// with it, and the closing tag uses only the part before the first space, so `Korvel_Preferences
// version="1"` closes as `</Korvel_Preferences>`.
QByteArray document(const QByteArray& sets, const QByteArray& root = "Korvel_Preferences version=\"1\"") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r<" + root + ">\r" + sets + "</" +
           root.split(' ').first() + ">\r";
}

// The value goes in as it is, so callers must already have escaped characters such as & and
// quotation marks.
QByteArray set(const QByteArray& name, const QByteArray& type, const QByteArray& value) {
    return "<Set Name=\"" + name + "\" Type=\"" + type + "\" Value=\"" + value + "\"/>\r";
}

// The store holds the table's defaults, the drawn identifier aside.
void expectDefaults() {
    prefs::Dictionary types, values;
    AppPrefsManager::Defaults(types, values);
    for (qsizetype i = 0; i < types.count(); ++i) {
        const QString& key = types.key(i);
        if (key == "AppResources")
            continue;
        // Compared as text because the store holds LastUpdateCheck as a date, while the table
        // still has it as a string. AppResources is skipped above since this call of Defaults
        // draws an identifier of its own.
        EXPECT_EQ(GetPref(key).toText(), values.value(key).toText()) << key.toStdString();
    }
}

using PrefsFile = PrefsFixture;

}  // namespace

TEST_F(PrefsFile, WithoutAFileTheDefaultsStandAndASaveCreatesIt) {
    LoadPrefs(false);
    expectDefaults();
    // Loading must not create the file; only the save does.
    EXPECT_FALSE(QFileInfo::exists(path()));
    SavePrefs();
    EXPECT_TRUE(QFileInfo(path()).isFile());
    EXPECT_FALSE(QFileInfo::exists(backup()));
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(PrefsFile, IsWrittenExactlyInItsFormat) {
    // Fixes the identifier, which would otherwise be drawn at random and could not be predicted in
    // the expected file.
    write(path(), document(set("AppResources", "String", "0123ABCD")));
    LoadPrefs(false);
    SetPref("TCInserterSTText", " a > b & <c> \"d\" ");
    SetPref("TCInserterFontColorBackground", Colour{0x33, 0x66, 0xCC});
    SetPref("CropValueLeft", -4);
    SetPref("LastUpdateCheck", QDateTime(QDate(2023, 1, 2), QTime(3, 4, 5)));
    SavePrefs();

    // The values as they appear in the file, already escaped. TCInserterFontColorText was not
    // changed, but is listed because the & of its default "&hFFFFFF" has to be escaped too.
    const std::map<QString, QByteArray> changed = {
        {"AppResources", "0123ABCD"},
        {"TCInserterSTText", " a &gt; b &amp; &lt;c&gt; &quot;d&quot; "},
        {"TCInserterFontColorText", "&amp;hFFFFFF"},
        {"TCInserterFontColorBackground", "&amp;h3366CC"},
        {"CropValueLeft", "-4"},
        {"LastUpdateCheck", "2023-01-02 03:04:05"},
    };
    prefs::Dictionary types, values;
    AppPrefsManager::Defaults(types, values);
    QByteArray sets;
    // The expected entries follow the order of the table, each with its declared type name and
    // either the changed value or the default.
    for (qsizetype i = 0; i < types.count(); ++i) {
        const QString& key = types.key(i);
        const auto c = changed.find(key);
        sets += set(key.toUtf8(), types.value(key).toText().toUtf8(),
                    c != changed.end() ? c->second : values.value(key).toText().toUtf8());
    }
    const QByteArray file = read(path());
    EXPECT_EQ(file.toStdString(), document(sets).toStdString());
    // As many > as carriage returns, each > directly followed by one, and no line feed. A > left
    // unescaped inside a value would break this.
    EXPECT_EQ(file.count('>'), file.count("\r"));
    EXPECT_EQ(file.count(">\r"), file.count('>'));
    EXPECT_FALSE(file.contains('\n'));
}

TEST_F(PrefsFile, RoundTripsByteForByte) {
    LoadPrefs(false);
    // XML turns a literal tab or line feed inside an attribute into a space when it is read, so
    // both survive only if they are written as character references.
    SetPref("TCInserterSTText", QString::fromUtf8("\tTab, new\nline, é, ∞ & > <  "));
    SetPref("AppStartups", 25);
    SetPref("HighQualityPlayback", true);
    SavePrefs();
    const QByteArray first = read(path());
    // The first repeat shows that saving does not depend on earlier saves, the second that a load
    // in between changes nothing.
    SavePrefs();
    EXPECT_EQ(read(path()), first);
    LoadPrefs(false);
    SavePrefs();
    EXPECT_EQ(read(path()), first);
    EXPECT_EQ(GetPref("TCInserterSTText").toText(), QString::fromUtf8("\tTab, new\nline, é, ∞ & > <  "));
    EXPECT_EQ(GetPref("AppStartups"), Variant(25));
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(PrefsFile, ATextWithCharactersXmlCannotHoldKeepsTheRest) {
    LoadPrefs(false);
    // The literal is split because a hexadecimal escape takes in all the hex digits that follow,
    // and "b" is one: "\x01b" would be a single character. 0xD800 is half of a surrogate pair on
    // its own, which XML cannot hold, unlike the complete pair of U+1F600.
    SetPref("TCInserterSTText", QString("a\x01"
                                        "b") +
                                    QChar(0xD800) + QString::fromUtf8("c\U0001F600\x1f"));
    SetPref("ShuttleSpeed", 7);
    SavePrefs();
    LoadPrefs(false);
    EXPECT_EQ(GetPref("TCInserterSTText").toText(), QString::fromUtf8("abc\U0001F600"));
    EXPECT_EQ(GetPref("ShuttleSpeed"), Variant(7));
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(PrefsFile, DropsBadForeignUnknownAndRepeatedEntriesSilently) {
    write(path(),
          document(set("ShuttleSpeed", "Integer", "abc") +              // invalid value
                   set("FullScreenZeroKeySeconds", "String", "9") +     // not the declared type
                   set("NoSuchKey", "String", "x") +                    // not in the table
                   set("TCInserterFontSize", "Integer", "30") +         // repeated: the later counts
                   set("TCInserterFontSize", "Integer", "36") +         //
                   "<Set Name=\"CropValueTop\" Type=\"Integer\"/>\r" +  // no value
                   "<Other Name=\"CropValueLeft\" Type=\"Integer\" Value=\"5\"/>\r" +
                   "<set NAME=\" HelpLastPane \" type=\" integer \" VALUE=\"2\"/>\r" +  // loose spelling
                   set("AppResources", "String", "ABCDE012") +                          //
                   set("TCInserterTCHours", "Integer", "1.5") +                         // a fraction
                   set("AppStartups", "Integer", "4294967296") +                        // beyond 32 bits
                   set("TCInserterFNNumber", "Integer", "-2147483648") +
                   set("TCInserterSTText", "String", "  keep  ")));
    // The document itself is well formed and has the right root and version, so a bad entry costs
    // only its own value and the others still load.
    LoadPrefs(false);
    EXPECT_EQ(GetPref("ShuttleSpeed"), Variant(5));
    EXPECT_EQ(GetPref("FullScreenZeroKeySeconds"), Variant(6));
    EXPECT_EQ(GetPref("TCInserterFontSize"), Variant(36));
    EXPECT_EQ(GetPref("CropValueTop"), Variant(0));
    EXPECT_EQ(GetPref("CropValueLeft"), Variant(0));
    // Blanks around the key and the type are ignored, and so is the letter case of the element,
    // the attributes and the type.
    EXPECT_EQ(GetPref("HelpLastPane"), Variant(2));
    EXPECT_EQ(GetPref("AppResources"), Variant("ABCDE012"));
    EXPECT_EQ(GetPref("TCInserterTCHours"), Variant(10));
    EXPECT_EQ(GetPref("AppStartups"), Variant(0));
    // Written as a subtraction because 2147483648 by itself does not fit a 32-bit int.
    EXPECT_EQ(GetPref("TCInserterFNNumber"), Variant(std::int32_t(-2147483647 - 1)));
    EXPECT_EQ(GetPref("TCInserterSTText"), Variant("  keep  "));
    EXPECT_TRUE(messages.texts().isEmpty());

    SavePrefs();
    const QByteArray saved = read(path());
    EXPECT_FALSE(saved.contains("NoSuchKey"));
    // The saved entry has the declared type and the default, nothing of the rejected String "9".
    EXPECT_TRUE(saved.contains(set("FullScreenZeroKeySeconds", "Integer", "6")));
    EXPECT_FALSE(QFileInfo::exists(backup()));  // a sound file is not kept aside
}

TEST_F(PrefsFile, KeepsTheOffsetUnitAndStepWithinTheirLists) {
    // Unit 2 and step 3 are kept, while 3, 4 and -1 fall back to the defaults 0 and 1. Step 0 is
    // in its list and stays 0. The limit belongs to loading: SetPref stores any integer.
    const struct {
        const char *unit, *step;
        std::int32_t wantUnit, wantStep;
    } cases[] = {{"2", "3", 2, 3}, {"3", "4", 0, 1}, {"-1", "-1", 0, 1}, {"1", "0", 1, 0}};
    for (const auto& c : cases) {
        write(path(), document(set("DefaultOffsetUnit", "Integer", c.unit) +
                               set("DefaultOffsetStep", "Integer", c.step)));
        LoadPrefs(false);
        EXPECT_EQ(GetPref("DefaultOffsetUnit"), Variant(c.wantUnit)) << c.unit;
        EXPECT_EQ(GetPref("DefaultOffsetStep"), Variant(c.wantStep)) << c.step;
    }
}

TEST_F(PrefsFile, ADamagedOrForeignFileGivesDefaultsAndIsKeptAside) {
    // An unsupported version is the quiet case: it gives no message, yet the defaults are used and
    // the file is set aside like the others.
    const struct {
        QByteArray content;
        QString message;  // empty: none
    } cases[] = {
        {"", LoadError + "XML Exception\n"},
        {"not xml at all", LoadError + "XML Exception\n"},
        {document(set("ShuttleSpeed", "Integer", "8"), "Other_Root version=\"1\""),
         LoadError + "Not a Valid Korvel Preferences Document.\nRoot not found."},
        {document(set("ShuttleSpeed", "Integer", "8"), "Korvel_Preferences"),
         LoadError + "Not a Valid Korvel Preferences Document.\nVersion not found."},
        {document(set("ShuttleSpeed", "Integer", "8"), "Korvel_Preferences version=\"2\""), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content.toStdString());
        // Removes the copy made by the previous case, so that the one checked below can only come
        // from this case.
        QFile::remove(backup());
        write(path(), c.content);
        messages.shown.clear();
        LoadPrefs(false);
        expectDefaults();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages.texts().isEmpty());
        } else {
            ASSERT_EQ(messages.texts().size(), 1);
            EXPECT_TRUE(messages.texts().first().startsWith(c.message))
                << messages.texts().first().toStdString();
        }
        // The copy appears with this save, not with the load, and must have the original bytes.
        SavePrefs();
        EXPECT_EQ(read(backup()), c.content);
        EXPECT_TRUE(read(path()).startsWith("<?xml"));
    }
}

TEST_F(PrefsFile, ATruncatedFileLosesNothing) {
    write(dir.filePath("neighbour"), "untouched");
    LoadPrefs(false);
    SetPref("ShuttleSpeed", 9);
    SavePrefs();
    const QByteArray whole = read(path());
    // Half a document still holds complete entries, but its root is never closed, so the parser
    // fails and the whole file is rejected.
    const QByteArray truncated = whole.left(whole.size() / 2);
    write(path(), truncated);

    LoadPrefs(false);
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().first().startsWith(LoadError + "XML Exception\n"));
    EXPECT_EQ(GetPref("ShuttleSpeed"), Variant(5));  // nothing of a damaged file is used
    EXPECT_EQ(read(path()), truncated);              // and it stays as it is until a save

    SavePrefs();
    EXPECT_EQ(read(backup()), truncated);
    // A new value makes this save write different content; the backup must still be the truncated
    // file, not the good one just saved.
    SetPref("ShuttleSpeed", 3);
    SavePrefs();  // the copy is made once, before the first overwrite
    EXPECT_EQ(read(backup()), truncated);
    EXPECT_EQ(read(dir.filePath("neighbour")), "untouched");
    LoadPrefs(false);
    EXPECT_EQ(GetPref("ShuttleSpeed"), Variant(3));
    // Still the one message from the truncated file: the file saved since then loads without
    // another.
    EXPECT_EQ(messages.texts().size(), 1);
}

TEST_F(PrefsFile, AResetNeitherReadsNorWritesTheFile) {
    write(path(), "damaged");
    // The same content loaded with false would be reported as damaged.
    LoadPrefs(true);
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(read(path()), "damaged");
}

TEST_F(PrefsFile, AFolderOfThatNameIsTreatedAsADamagedFile) {
    ASSERT_TRUE(QDir(dir.path()).mkpath("Korvel Preferences/inside"));
    LoadPrefs(false);
    EXPECT_EQ(messages.texts(), QStringList(LoadError + "TextInputStream Error: 5"));
    expectDefaults();
    SavePrefs();
    // The folder has moved to the backup name with its contents, leaving the name free for a
    // regular file.
    EXPECT_TRUE(QFileInfo(backup() + "/inside").isDir());
    EXPECT_TRUE(QFileInfo(path()).isFile());
    EXPECT_EQ(messages.texts().size(), 1);
}

TEST_F(PrefsFile, AnUnreadableFileIsTreatedAsADamagedFile) {
    // Permission bits do not stop a privileged user such as root from reading, so the steps below
    // need a process that is subject to them.
    if (testsupport::RanSubjectToPermissions())
        return;
    write(path(), document(set("ShuttleSpeed", "Integer", "8")));
    ASSERT_TRUE(QFile::setPermissions(path(), {}));
    LoadPrefs(false);
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().first().startsWith(LoadError + "TextInputStream Error: "));
    expectDefaults();
    SavePrefs();
    EXPECT_TRUE(QFileInfo::exists(backup()));
    // The original had no permissions at all, so the copy is made readable before its content is
    // compared.
    EXPECT_TRUE(QFile::setPermissions(backup(), QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_EQ(read(backup()), document(set("ShuttleSpeed", "Integer", "8")));
}

TEST_F(PrefsFile, AFileThatCannotBeCreatedIsReported) {
    write(dir.filePath("plain"), "a file, not a folder");
    // "plain" is a file, so no folder can be made below it. The load finds nothing there and stays
    // silent; the one message comes from the save.
    KvlPrefsManager::SetPrefsFolder(dir.filePath("plain/sub"));
    LoadPrefs(false);
    SavePrefs();
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().first().startsWith(WriteError));
}

TEST_F(PrefsFile, AWriteThatFailsHalfwayLeavesTheOldFileWhole) {
    LoadPrefs(false);
    SavePrefs();
    const QByteArray good = read(path());
    SetPref("ShuttleSpeed", 9);

    // Let the file system refuse every byte past the first hundred.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write fails with an error that the save can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays, so the old value can be restored
    // without privileges.
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    SavePrefs();
    // The limit goes back before the signal handler, and both before the checks, so that a failed
    // assertion cannot leave later tests with a 100-byte limit.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().first().startsWith(WriteError));
    // Writing directly over the old file would have left at most 100 bytes of it.
    EXPECT_EQ(read(path()), good);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList("Korvel Preferences"));  // no leftovers
}

TEST_F(PrefsFile, ADamagedFileThatCannotBeKeptAsideIsNotOverwritten) {
    write(path(), "damaged");
    // A folder that is not empty occupies the backup name, so the damaged file cannot be moved
    // there.
    ASSERT_TRUE(QDir(dir.path()).mkpath("Korvel Preferences.bak/older"));
    LoadPrefs(false);
    SavePrefs();
    // One message from the load and one from the save, which has to give up before touching the
    // damaged file.
    ASSERT_EQ(messages.texts().size(), 2);
    EXPECT_TRUE(messages.texts().last().startsWith(WriteError));
    EXPECT_EQ(read(path()), "damaged");
}
