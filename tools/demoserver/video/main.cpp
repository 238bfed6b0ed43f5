// Draws the demo park's lakeside film, Bram the Beaver paddling across the lake at sunset, and writes its
// frames to standard output as raw RGB for an encoder.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

constexpr int Width = 480;
constexpr int Height = 270;
constexpr int Frames = 72;
// The sky ends and the lake begins here, and the hills and trees stand on it.
constexpr double HorizonY = 150;

// Leaves the painter without a pen, which drawHills relies on for shapes with no outline.
void drawSky(QPainter &painter, double progress)
{
    QLinearGradient sky(0, 0, 0, HorizonY);
    sky.setColorAt(0, QColor("#9FC9D9"));
    sky.setColorAt(1, QColor("#F2D9A6"));
    painter.fillRect(QRectF(0, 0, Width, HorizonY), sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor("#F6B94A"));
    // The sun's centre sinks from y 70 to 110. The hills are painted later, so by the end they
    // hide its lower part.
    painter.drawEllipse(QPointF(340, 70 + 40 * progress), 26, 26);
}

void drawHills(QPainter &painter)
{
    QPainterPath hills(QPointF(0, HorizonY));
    hills.cubicTo(90, 95, 170, 110, 250, 128);
    hills.cubicTo(320, 100, 400, 96, Width, 120);
    hills.lineTo(Width, HorizonY);
    hills.closeSubpath();
    painter.setBrush(QColor("#457943"));
    painter.drawPath(hills);

    painter.setBrush(QColor("#005D2F"));
    for (int tree = 0; tree < 14; ++tree) {
        // Uneven offsets and heights keep the row from looking regular: tree 2 stands at 12 + 72 +
        // 10 = 94 and is 30 + 14 = 44 high.
        const double x = 12 + tree * 36 + (tree % 3) * 5;
        const double height = 30 + (tree * 7) % 16;
        // The trunks reach 2 pixels below the horizon; the lake, painted next, covers that strip.
        painter.drawPolygon(QPolygonF{QPointF(x, HorizonY - height), QPointF(x - 11, HorizonY + 2),
                                      QPointF(x + 11, HorizonY + 2)});
    }
}

void drawLake(QPainter &painter, double progress)
{
    QLinearGradient water(0, HorizonY, 0, Height);
    water.setColorAt(0, QColor("#5E9FB5"));
    water.setColorAt(1, QColor("#2F6E86"));
    painter.fillRect(QRectF(0, HorizonY, Width, Height - HorizonY), water);

    painter.setPen(QPen(QColor(255, 255, 255, 110), 2, Qt::SolidLine, Qt::RoundCap));
    for (int row = 0; row < 6; ++row) {
        const double y = HorizonY + 14 + row * 19;
        // The shift stays below 80, the distance between waves, so when it wraps to 0 the pattern
        // continues without a jump. Row 5 at progress 1 gives 120 + 185 = 305, which wraps to 65.
        const double shift = std::fmod(progress * 120 + row * 37, 80.0);
        // Starting one wave left of the picture fills the gap that the shift opens at the left
        // edge.
        for (int wave = -1; wave * 80 < Width; ++wave) {
            const double x = wave * 80 + shift;
            painter.drawLine(QPointF(x, y), QPointF(x + 22 + row * 3, y));
        }
    }
}

void drawCanoe(QPainter &painter, double progress)
{
    // Runs from -60 to 540. The hull reaches 42 to either side, so the canoe is out of view in the
    // first and last frames.
    const double x = -60 + progress * (Width + 120);
    // Bobs 3 pixels up and down, three full times over the film.
    const double y = 205 + 3 * std::sin(progress * 6 * std::numbers::pi);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor("#8A4B2A"));
    QPainterPath hull(QPointF(x - 42, y));
    hull.quadTo(x, y + 18, x + 42, y);
    hull.closeSubpath();
    painter.drawPath(hull);

    // Bram: a brown body in the club's green shirt, round ears and a pale snout.
    const QColor fur("#8C5A32");
    painter.setBrush(fur);
    painter.drawEllipse(QPointF(x - 26, y - 2), 12, 5);
    painter.setBrush(QColor("#7AB51D"));
    painter.drawRoundedRect(QRectF(x - 8, y - 26, 16, 24), 7, 7);
    painter.setBrush(fur);
    painter.drawEllipse(QPointF(x - 6, y - 41), 4, 4);
    painter.drawEllipse(QPointF(x + 6, y - 41), 4, 4);
    painter.drawEllipse(QPointF(x, y - 33), 9, 9);
    painter.setBrush(QColor("#E8C9A0"));
    painter.drawEllipse(QPointF(x + 4, y - 30), 4.5, 3.5);
    painter.setBrush(QColor("#2B2B2B"));
    painter.drawEllipse(QPointF(x + 3, y - 36), 1.5, 1.5);

    // Swings between -1 and 1 five times; its sign decides to which side the paddle leans.
    const double stroke = std::sin(progress * 10 * std::numbers::pi);
    painter.setPen(QPen(QColor("#454545"), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(x - 14 * stroke, y - 26), QPointF(x + 16 * stroke, y + 10));
}

} // namespace

// The stream has no header, so the encoder must be told the size, frame rate and pixel format;
// each frame is 480 * 270 * 3 = 388800 bytes.
int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    QImage frame(Width, Height, QImage::Format_RGB888);
    for (int index = 0; index < Frames; ++index) {
        // Dividing by Frames - 1 makes the last frame reach exactly 1.
        const double progress = double(index) / (Frames - 1);
        frame.fill(Qt::white);
        QPainter painter(&frame);
        painter.setRenderHint(QPainter::Antialiasing);
        // Painted from back to front, each layer over the one before.
        drawSky(painter, progress);
        drawHills(painter);
        drawLake(painter, progress);
        drawCanoe(painter, progress);
        painter.end();
        // QImage may pad its rows to four bytes. Writing row by row keeps such padding out of the
        // stream if Width changes.
        for (int line = 0; line < Height; ++line)
            std::fwrite(frame.constScanLine(line), 3, Width, stdout);
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
