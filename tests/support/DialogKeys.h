#pragma once
// Shows the program's messages as the real dialogs and answers each one as a user would, with
// the next key of a queue: Escape, Return or the title bar's close box. A dialog that finds the
// queue empty is ended with its default button and still kept in `shown`; one that its answer
// leaves open is ended the same way and counted, so that a dialog deaf to a key never hangs a test.

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <deque>

#include "platform/fw/Message.h"

class DialogKeys {
  public:
    enum class Answer { Escape, Return, CloseBox };

    explicit DialogKeys(std::initializer_list<Answer> answers) : answers_(answers) {
        previous_ = fw::SetMessageHandler({});
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start(10);
    }
    ~DialogKeys() { fw::SetMessageHandler(std::move(previous_)); }
    DialogKeys(const DialogKeys&) = delete;
    DialogKeys& operator=(const DialogKeys&) = delete;

    QStringList shown;    // each dialog's text, answered or not
    int leftOpen = 0;     // dialogs that their answer did not end

  private:
    void poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        if (box == answered_) {
            ++leftOpen;
            endWithDefault(box);
            return;
        }
        answered_ = box;
        shown.append(box->text());
        if (answers_.empty()) {
            endWithDefault(box);
            return;
        }
        const Answer answer = answers_.front();
        answers_.pop_front();
        switch (answer) {
            case Answer::Escape:
                QTest::keyClick(box, Qt::Key_Escape);
                break;
            case Answer::Return:
                QTest::keyClick(box, Qt::Key_Return);
                break;
            case Answer::CloseBox:
                box->close();
                break;
        }
    }

    static void endWithDefault(QMessageBox* box) {
        if (QPushButton* fallback = box->defaultButton())
            fallback->click();
    }

    std::deque<Answer> answers_;
    QPointer<QMessageBox> answered_;
    QTimer timer_;
    fw::MessageHandler previous_;
};
