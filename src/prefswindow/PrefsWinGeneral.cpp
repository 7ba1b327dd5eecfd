// The General tab: how a new movie opens, the texts added to suggested file names and the save
// dialogs' folder, and the automatic update check.

#include <QButtonGroup>

#include "controls/Blink.h"
#include "platform/fw/Message.h"
#include "prefswindow/PrefsLogic.h"
#include "prefswindow/PrefsWidgets.h"
#include "prefswindow/PrefsWin.h"

using namespace prefswindow;

namespace {

// Shared by the three rows that BuildNameTextRow makes, as the check box's tooltip.
const QString kNameTextHelp = QStringLiteral(
    "In the Save Dialog the suggested file name will have this suffix or prefix. You can always decide to not "
    "use this suggestion.");

}  // namespace

void PrefsWin::BuildGeneral(QWidget* page) {
    MakeGroup(page, {22, 50, 555, 144});
    MakeLabel(page, {38, 62, 182, 18}, QStringLiteral("New Movie opens in:"), {12, Qt::AlignRight});
    const char* captions[] = {"Normal Mode", "Full Screen Mode", "Full Screen Mode with hidden Controller Window"};
    // Qt makes radio buttons with the same parent exclude one another. The page is the parent of
    // these three and of the two folder buttons in BuildSaving, so without a button group for each
    // set, choosing a folder would clear the choice made here. The group boxes do not help, being
    // frames only.
    auto* opensIn = new QButtonGroup(page);
    for (int i = 0; i < 3; ++i) {
        opensIn_[size_t(i)] = MakeRadio(page, {236, 62 + 24 * i, 325, 18}, QString::fromLatin1(captions[i]));
        // The id equals the index in opensIn_, and OpensInButton and OpensInValue use the same
        // numbers to turn the stored text into a button and back.
        opensIn->addButton(opensIn_[size_t(i)], i);
    }
    // A stored text that matches no button leaves all three unchecked and the key as it is until
    // the user clicks one. The message comes up while the window is still being built, and
    // building goes on after it.
    if (const std::optional<int> button = OpensInButton(TextPref("NewMovieOpensIn")))
        opensIn_[size_t(*button)]->setChecked(true);
    else
        fw::MsgBox(QStringLiteral("Error 99 - Change Programmer."));  // once, not once per button
    connect(opensIn, &QButtonGroup::idClicked, this,
            [](int id) { KvlPrefsManager::SetPref(QStringLiteral("NewMovieOpensIn"), OpensInValue(id)); });

    autoStart_ = BindCheckBox(
        MakeCheckBox(page, {236, 140, 306, 18}, QStringLiteral("Auto-Start"),
                     QStringLiteral("When checked, the movie will start playing immediately.")),
        "NewMovieAutoStart");
    autoArm_ = BindCheckBox(MakeCheckBox(page, {236, 164, 325, 18}, QStringLiteral("Auto-Arm the first Track"),
                                         QStringLiteral("When checked, the first track of the movie will be armed "
                                                        "automatically. (Movies with two or more tracks only.)")),
                            "NewMovieAutoArming");

    // Shares this page: its box ends at 438, and the next one starts at 450, keeping the 12 pixels
    // that separate the boxes. A taller section there means moving the update box below.
    BuildSaving(page);

    MakeGroup(page, {22, 450, 555, 44});
    updateCheck_ = BindCheckBox(
        MakeCheckBox(page, {236, 462, 325, 20}, QStringLiteral("Check for Updates automatically"),
                     QStringLiteral("Checking for Updates requires an internet connection.")),
        "CheckForUpdateOnStartup");
}

void PrefsWin::BuildSaving(QWidget* page) {
    MakeGroup(page, {22, 206, 555, 232});
    MakeLabel(page, {38, 218, 182, 18}, QStringLiteral("When saving a Movie:"), {12, Qt::AlignRight});
    nameRows_[0] = BuildNameTextRow(page, 218, QStringLiteral("Add to the Reference Movie's Name:"),
                                    "SavingReferenceMovieAddTextToFileName", "SavingReferenceMovieText",
                                    "SavingReferenceMovieSuffixOrPrefix");
    nameRows_[1] = BuildNameTextRow(page, 272, QStringLiteral("Add to the Self-Contained Movie's Name:"),
                                    "SavingSelfContainedMovieAddTextToFileName", "SavingSelfContainedMovieText",
                                    "SavingSelfContainedMovieSuffixOrPrefix");
    nameRows_[2] = BuildNameTextRow(page, 327, QStringLiteral("Add to the Export Movie's Name:"),
                                    "SavingExportMovieAddTextToFileName", "SavingExportMovieText",
                                    "SavingExportMovieSuffixOrPrefix");

    MakeLabel(page, {38, 384, 182, 18}, QStringLiteral("Save Dialogs show:"), {12, Qt::AlignRight});
    dialogFolder_[0] = MakeRadio(
        page, {236, 384, 325, 18}, QStringLiteral("Last Directory"),
        QStringLiteral("The Save Dialogs will show the directory you last saved to. (Default Apple Behaviour.)"));
    dialogFolder_[1] = MakeRadio(page, {236, 408, 325, 18}, QStringLiteral("Directory of the opened Movie"),
                                 QStringLiteral("Save Dialogs will show the directory of the currently opened "
                                                "movie. If this directory is read-only, then the last directory "
                                                "you saved to will be shown."));
    auto* folder = new QButtonGroup(page);
    folder->addButton(dialogFolder_[0], 0);
    folder->addButton(dialogFolder_[1], 1);
    // Any text other than the movie folder's own value, in either case of letters, selects "Last
    // Directory".
    const bool movieFolder = TextPref("SavingDialogBehaviour").compare(u"Korvel", Qt::CaseInsensitive) == 0;
    dialogFolder_[movieFolder ? 1 : 0]->setChecked(true);
    connect(folder, &QButtonGroup::idClicked, this, [](int id) {
        KvlPrefsManager::SetPref(QStringLiteral("SavingDialogBehaviour"),
                                 id == 1 ? QStringLiteral("Korvel") : QStringLiteral("Apple"));
    });
}

// Makes one row, fills it from its three keys and connects it to them, then returns the pointers
// for nameRows_. The page owns the widgets. The keys are kept as bare pointers by the connections,
// so they must be string literals or live as long.
PrefsWin::NameTextRow PrefsWin::BuildNameTextRow(QWidget* page, int top, const QString& caption, const char* addKey,
                                                 const char* textKey, const char* placeKey) {
    NameTextRow row;
    row.add = MakeCheckBox(page, {236, top, 306, 18}, caption, kNameTextHelp);
    row.text = new QLineEdit(page);
    row.text->setGeometry(257, top + 20, 110, 22);
    // A longer stored text is shown cut to 32 characters, but the store keeps it whole until the
    // user edits the field.
    row.text->setMaxLength(32);
    SetLook(row.text, 12);
    row.as = MakeLabel(page, {372, top + 21, 20, 18}, QStringLiteral("as"), {12, Qt::AlignHCenter});
    row.place = new QComboBox(page);
    row.place->setGeometry(397, top + 21, 80, 20);
    row.place->addItems({QStringLiteral("suffix"), QStringLiteral("prefix")});
    SetLook(row.place, 12);

    const bool add = BoolPref(addKey);
    row.add->setChecked(add);
    // The check box was set before its toggled signal is connected, so the controls that depend on
    // it get their first state here.
    for (QWidget* control : {static_cast<QWidget*>(row.text), static_cast<QWidget*>(row.as),
                             static_cast<QWidget*>(row.place)})
        control->setEnabled(add);
    row.text->setText(TextPref(textKey));
    // Index 0 is the suffix, which also stands for any stored text other than Prefix.
    row.place->setCurrentIndex(TextPref(placeKey).compare(u"Prefix", Qt::CaseInsensitive) == 0 ? 1 : 0);

    // Copies the row's pointers, so this must come after all four are set. Unchecking greys the
    // text and its place but leaves their keys stored, so checking the box again brings back the
    // same choice.
    connect(row.add, &QCheckBox::toggled, this, [row, addKey](bool checked) {
        KvlPrefsManager::SetPref(QString::fromLatin1(addKey), checked);
        row.text->setEnabled(checked);
        row.as->setEnabled(checked);
        row.place->setEnabled(checked);
    });
    // Every keystroke is stored; a character that would break the file name is refused.
    connect(row.text, &QLineEdit::textEdited, this, [text = row.text, textKey](const QString& typed) {
        if (!UsableNameText(typed)) {
            KvlGlobals::Blink();
            text->setText(TextPref(textKey));
            return;
        }
        KvlPrefsManager::SetPref(QString::fromLatin1(textKey), typed);
    });
    connect(row.place, &QComboBox::activated, this, [placeKey](int index) {
        KvlPrefsManager::SetPref(QString::fromLatin1(placeKey),
                                 index == 1 ? QStringLiteral("Prefix") : QStringLiteral("Suffix"));
    });
    return row;
}
