#pragma once
// Records every message the code under test shows and answers dialogs from a queue
// (the first button when the queue is empty).

#include <deque>
#include <vector>

#include "platform/fw/Message.h"

class MessageCapture {
  public:
    MessageCapture() {
        previous_ = fw::SetMessageHandler([this](const fw::Message& m) {
            shown.push_back(m);
            if (answers.empty())
                return 0;
            int a = answers.front();
            answers.pop_front();
            return a;
        });
    }
    ~MessageCapture() { fw::SetMessageHandler(std::move(previous_)); }
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    QStringList texts() const {
        QStringList t;
        for (const auto& m : shown)
            t << m.message;
        return t;
    }

    std::vector<fw::Message> shown;
    std::deque<int> answers;

  private:
    fw::MessageHandler previous_;
};
