#pragma once
// The family that stands in for each font name of text media, looked up once a name: walking
// the font database for every text sample drawn costs more than drawing the sample's text.
// Safe to use from several threads.

#include <QHash>
#include <QString>
#include <functional>
#include <mutex>

namespace av {

class FontFamilies {
  public:
    using Lookup = std::function<QString(const QString& name)>;
    explicit FontFamilies(Lookup lookup);

    QString familyFor(const QString& name);

  private:
    Lookup lookup_;
    std::mutex mutex_;
    QHash<QString, QString> families_;
};

}  // namespace av
