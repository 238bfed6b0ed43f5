/*
 * Paints the start-up picture over the whole stage and removes itself when its timer ends. The
 * screen's orientation and longer side choose the picture's name, and the screen's size then
 * chooses among the renders of that picture.
 */
#include "app/QMSplashScreen.h"

#include "platform/Layouts.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <array>

namespace {

// Exact sides are matched before the limit applies: 480 gives "Iphone" although it is below 770,
// while 800 falls through to "Default".
const char *familyFor(int resolution)
{
    switch (resolution) {
    case 1004:
    case 1024:
        return "Ipad";
    case 460:
    case 480:
    case 920:
    case 960:
        return "Iphone";
    case 1136:
        return "Iphone5";
    default:
        return resolution <= 770 ? "AndroidPortrait5_3" : "Default";
    }
}

/// The longer sides of a picture's larger renders, each named after its side.
constexpr std::array LargerSides{2560, 3840, 5120};

} // namespace

QString QMSplashScreen::pictureFor(bool landscape, int resolution)
{
    return QString("SplashImage") + familyFor(resolution) + (landscape ? "Landscape" : "Portrait");
}

QString QMSplashScreen::fileFor(const QString &picture, QSize screen)
{
    const auto covers = [screen](const QString &file) {
        // Reads only the size, without decoding the picture. A file that cannot be read has an
        // invalid size and covers nothing.
        const QSize size = QImageReader(file).size();
        return size.width() >= screen.width() && size.height() >= screen.height();
    };
    QString file = ":/splash/" + picture + ".jpg";
    // Climbs one render at a time and stops at the first that covers the screen or has no larger
    // neighbour. For a 3000 pixel wide screen _2560 is too narrow, so _3840 is taken if it exists.
    for (const int side : LargerSides) {
        const QString larger = QString(":/splash/%1_%2.jpg").arg(picture).arg(side);
        if (covers(file) || !QFile::exists(larger))
            break;
        file = larger;
    }
    return file;
}

QMSplashScreen::QMSplashScreen(QQuickItem &stage) : QQuickPaintedItem(&stage)
{
    setObjectName("splash");
    // Lifts the splash above siblings with the default z of 0, including those added later.
    setZ(1);
    setOpaquePainting(true);
    // Without accepted buttons Qt would pass presses on to the items underneath.
    setAcceptedMouseButtons(Qt::AllButtons);
    fillParent(*this);
}

void QMSplashScreen::startCountdown()
{
    _timer.startOnce(MinimumDisplayTime, [this] { discard(this); });
}

void QMSplashScreen::paint(QPainter *painter)
{
    const QSize screen = size().toSize();
    const QString name =
        pictureFor(screen.width() > screen.height(), std::max(screen.width(), screen.height()));
    const QImage picture = QImageReader(fileFor(name, screen)).read();

    // Scales until both sides are covered and lets the excess fall outside: a 1000x1000 picture on
    // a 1000x500 screen stays 1000x1000 and loses 250 pixels at top and bottom.
    QRectF area({}, picture.size().scaled(screen, Qt::KeepAspectRatioByExpanding));
    area.moveCenter(boundingRect().center());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(area, picture);
}
