#include "platform/fw/Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace fw {
namespace {

struct ForeignFont {
    const char* name;
    bool fixedPitch;
};

constexpr ForeignFont kForeignFonts[] = {{"Monaco", true}, {"Geneva", false}, {"Lucida Grande", false}};

QStringList InstalledFamilies() {
    QStringList families;
    for (const QString& family : QFontDatabase::families())
        if (!QFontDatabase::isPrivateFamily(family))
            families.append(family);
    return families;
}

bool IsInstalled(const QString& name) {
    return InstalledFamilies().contains(name, Qt::CaseInsensitive);
}

// The family the desktop picks for its generic monospace or sans-serif name, when that is of
// the right kind, else the first installed family of that kind.
QString NearestFamily(bool fixedPitch) {
    QFont probe(fixedPitch ? QStringLiteral("monospace") : QStringLiteral("sans-serif"));
    probe.setStyleHint(fixedPitch ? QFont::Monospace : QFont::SansSerif);
    // QFontInfo tells which family is really used after matching, which need not be the one
    // requested. That is why both its presence and its pitch are checked below.
    const QString chosen = QFontInfo(probe).family();
    const QStringList installed = InstalledFamilies();
    if (installed.contains(chosen) && QFontDatabase::isFixedPitch(chosen) == fixedPitch)
        return chosen;
    for (const QString& family : installed)
        if (QFontDatabase::isFixedPitch(family) == fixedPitch)
            return family;
    // Empty when no installed family has the wanted pitch; both callers then leave the name out.
    return {};
}

// Computed once, on the first call, and kept for the run. Indexes therefore stay stable, but fonts
// added later do not appear.
const QStringList& FontList() {
    static const QStringList list = [] {
        QStringList fonts = InstalledFamilies();
        for (const ForeignFont& font : kForeignFonts) {
            const QString name = QString::fromLatin1(font.name);
            if (!IsInstalled(name) && !NearestFamily(font.fixedPitch).isEmpty())
                fonts.append(name);
        }
        return fonts;
    }();
    return list;
}

}  // namespace

int FontCount() {
    return static_cast<int>(FontList().size());
}

QString Font(int index) {
    return index >= 0 && index < FontCount() ? FontList().at(index) : QString();
}

void InstallFontSubstitutes() {
    for (const ForeignFont& font : kForeignFonts) {
        const QString name = QString::fromLatin1(font.name);
        // An installed family of that name is used as it is and needs no substitute.
        if (IsInstalled(name))
            continue;
        const QString nearest = NearestFamily(font.fixedPitch);
        if (!nearest.isEmpty())
            QFont::insertSubstitution(name, nearest);
    }
}

}  // namespace fw
