// Draws the program's pictures into a folder: the logo and the help button with their masks,
// the lock and unlock pictures, and the three faces of the step indicator.
// Usage: makepictures FOLDER

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <functional>

namespace {

using Draw = std::function<void(QPainter&, int size)>;

// Draws one picture on white and writes it as a PNG. The format has no alpha channel, which is why
// transparency goes into separate mask files. `draw` is told only the width, so the pictures are
// meant to be square. A failed write gives false.
bool Save(const QString& folder, const char* name, int width, int height, const Draw& draw) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p, width);
    // Painting has to end before the image is saved.
    p.end();
    return image.save(QDir(folder).filePath(QString::fromLatin1(name)), "PNG");
}

// A mask: black where the picture shows, white where it is transparent.
Draw Disc(int inset = 0) {
    return [inset](QPainter& p, int size) {
        // Save() switches antialiasing on. Here it would leave grey pixels at the edge, which are
        // neither of the two mask values.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(inset, inset, size - 2 * inset, size - 2 * inset);
    };
}

// The strip spans the full width and so reaches past the disc on both sides. The mask, a disc of
// the same size, marks those ends as transparent.
void Logo(QPainter& p, int size) {
    QRadialGradient glow(size * 0.4, size * 0.35, size * 0.7);
    glow.setColorAt(0, QColor(90, 150, 230));
    glow.setColorAt(1, QColor(20, 50, 120));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(0, 0, size, size);
    // A film strip crossing the disc, and the initial over it.
    p.setBrush(QColor(30, 30, 30));
    p.drawRect(QRectF(0, size * 0.62, size, size * 0.16));
    p.setBrush(Qt::white);
    // Two rows of holes, one every 14 pixels: at size 128 they start at 6, 20 and so on up to 118,
    // nine in a row. The comma keeps both drawRect calls in the loop, which has no braces.
    for (int x = 6; x < size; x += 14)
        p.drawRect(QRectF(x, size * 0.65, 6, size * 0.04)),
            p.drawRect(QRectF(x, size * 0.71, 6, size * 0.04));
    QFont font(QStringLiteral("Sans"));
    font.setBold(true);
    font.setPixelSize(size * 55 / 100);
    p.setFont(font);
    p.setPen(Qt::white);
    // The box ends at 62 percent of the height, where the strip begins, so the letter is centred
    // above it.
    p.drawText(QRect(0, 0, size, size * 62 / 100), Qt::AlignCenter, QStringLiteral("K"));
}

void Help(QPainter& p, int size) {
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(235, 240, 250));
    // The offset of half a pixel centres the one-pixel outline on the pixels, so it stays inside
    // the image.
    p.drawEllipse(QRectF(0.5, 0.5, size - 1, size - 1));
    QFont font(QStringLiteral("Sans"));
    font.setBold(true);
    font.setPixelSize(size * 70 / 100);
    p.setFont(font);
    p.setPen(QColor(30, 60, 150));
    p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QStringLiteral("?"));
}

Draw Padlock(bool open) {
    return [open](QPainter& p, int size) {
        const qreal s = size;
        p.setPen(QPen(QColor(70, 70, 70), s / 10));
        p.setBrush(Qt::NoBrush);
        // Opening the lock moves the shackle right by 0.3 of the size, 4.8 pixels at size 16.
        const qreal shift = open ? s * 0.3 : 0;
        // Qt counts arc angles in sixteenths of a degree, so this is the upper half of the
        // ellipse. Its ends lie at 0.33 of the height, where the legs start.
        p.drawArc(QRectF(s * 0.28 + shift, s * 0.08, s * 0.44, s * 0.5), 0, 180 * 16);
        p.drawLine(QPointF(s * 0.28 + shift, s * 0.33), QPointF(s * 0.28 + shift, s * 0.45));
        // The right leg is drawn only on the closed lock. The open one stands on its left leg
        // alone.
        if (!open)
            p.drawLine(QPointF(s * 0.72, s * 0.33), QPointF(s * 0.72, s * 0.45));
        p.setPen(Qt::NoPen);
        // The body is painted last, so it covers the lower ends of the legs.
        p.setBrush(QColor(200, 160, 40));
        p.drawRoundedRect(QRectF(s * 0.15, s * 0.45, s * 0.7, s * 0.5), s / 10, s / 10);
    };
}

Draw Dimple(QColor face) {
    return [face](QPainter& p, int size) {
        QRadialGradient shade(size * 0.6, size * 0.6, size * 0.6);
        shade.setColorAt(0, face);
        // A factor of 160 makes the rim 1.6 times darker than the face.
        shade.setColorAt(1, face.darker(160));
        p.setPen(QPen(QColor(90, 90, 90), 1));
        p.setBrush(shade);
        p.drawEllipse(QRectF(0.5, 0.5, size - 1, size - 1));
    };
}

}  // namespace

int main(int argc, char** argv) {
    // Must be set before the application object exists, since Qt chooses its platform there. The
    // tool then needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: makepictures FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    // The chain stops at the first picture that cannot be saved: those before it stay in the
    // folder, those after it are not drawn. A folder that could not be created shows up here too,
    // as a failed save.
    const bool ok =
        Save(folder, "korvelLogo.png", 128, 128, Logo) &&
        Save(folder, "korvelLogoMask.png", 128, 128, Disc()) && Save(folder, "helppic.png", 20, 20, Help) &&
        Save(folder, "helppicmask.png", 20, 20, Disc()) && Save(folder, "lock.png", 16, 16, Padlock(false)) &&
        Save(folder, "unlock.png", 16, 16, Padlock(true)) &&
        Save(folder, "DimpleRwWhite.png", 12, 12, Dimple(QColor(250, 250, 250))) &&
        Save(folder, "DimpleRwBlack.png", 12, 12, Dimple(QColor(50, 50, 50))) &&
        Save(folder, "DimpleRwMask.png", 12, 12, Disc());
    return ok ? 0 : 1;
}
