#pragma once
// Every message box and message dialog the program shows passes through one seam, so that
// tests can read the texts and answer the dialogs without a display.

#include <QString>
#include <QStringList>
#include <functional>

namespace fw {

// The line end inside message texts.
inline const QString EndOfLine = QStringLiteral("\n");

struct Message {
    enum class Icon { Note, Caution, Stop, Question };
    Icon icon = Icon::Note;
    QString title;
    QString message;      // the whole text of a simple message box, or a dialog's main text
    QString explanation;  // a dialog's smaller second text
    QStringList buttons;  // up to three; empty means a single "OK"
    int defaultButton = 0;  // the button Return presses
    // The button Escape and the close box press; -1 for none, where a single button takes them.
    int cancelButton = -1;
};

// Shows the message modally and returns the index of the button pressed (0 for the first),
// or -1 when the dialog was dismissed without a button.
int ShowMessage(const Message& message);

// The simple message box with one button.
void MsgBox(const QString& text);

// Replaces what ShowMessage does; returns the previous handler. An empty handler restores
// the standard dialogs.
using MessageHandler = std::function<int(const Message&)>;
MessageHandler SetMessageHandler(MessageHandler handler);

}  // namespace fw
