#include "platform/fw/Message.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>

namespace fw {
namespace {

MessageHandler& handler() {
    static MessageHandler current;
    return current;
}

QMessageBox::Icon toQt(Message::Icon icon) {
    switch (icon) {
        case Message::Icon::Caution:
            return QMessageBox::Warning;
        case Message::Icon::Stop:
            return QMessageBox::Critical;
        case Message::Icon::Question:
            return QMessageBox::Question;
        case Message::Icon::Note:
            break;
    }
    return QMessageBox::Information;
}

int showWithQt(const Message& m) {
    // Without a widget application (command-line tools) there is nobody to ask: report on
    // the terminal and take the default button.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        std::fprintf(stderr, "%s\n", qPrintable(m.message));
        if (!m.explanation.isEmpty())
            std::fprintf(stderr, "%s\n", qPrintable(m.explanation));
        return 0;
    }
    QMessageBox box(toQt(m.icon), m.title.isEmpty() ? QStringLiteral("Korvel") : m.title, m.message);
    box.setInformativeText(m.explanation);
    // Texts are shown as written: a text from a file or a server never becomes markup or a link.
    box.setTextFormat(Qt::PlainText);
    for (QLabel* label : box.findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    const QStringList labels = m.buttons.isEmpty() ? QStringList{QStringLiteral("OK")} : m.buttons;
    QList<QPushButton*> buttons;
    for (const QString& label : labels)
        buttons.append(box.addButton(label, QMessageBox::AcceptRole));
    box.setDefaultButton(buttons.value(m.defaultButton, buttons.first()));
    // Without an escape button a box of several buttons ignores Escape and its close box.
    if (QPushButton* cancel = buttons.value(m.cancelButton))
        box.setEscapeButton(cancel);
    box.exec();
    return static_cast<int>(buttons.indexOf(box.clickedButton()));
}

}  // namespace

int ShowMessage(const Message& message) {
    if (handler())
        return handler()(message);
    return showWithQt(message);
}

void MsgBox(const QString& text) {
    Message m;
    m.message = text;
    ShowMessage(m);
}

MessageHandler SetMessageHandler(MessageHandler h) {
    MessageHandler previous = std::move(handler());
    handler() = std::move(h);
    return previous;
}

}  // namespace fw
