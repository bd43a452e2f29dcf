// Writes a PNG contact sheet of all the game's pictures at one device pixel ratio, and prints how
// long drawing them took. Usage: artwork-sheet out.png [ratio]   (QT_QPA_PLATFORM=offscreen)

#include "game/qt/artwork.h"

#include <QElapsedTimer>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

using quintabble::ui::Graphics;

// Draws every die frame, both cups and the arrow from the Graphics store at one device pixel
// ratio, then lays them out on a single image and saves it. The arguments are the output path and
// an optional ratio from 0.5 to 8, which defaults to 1. Bad arguments exit with 2 and a failed
// save with 1. All pictures are drawn before the sheet exists, so the printed times measure
// drawing alone.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() < 2 || args.size() > 3) {
        err << "usage: artwork-sheet out.png [device-pixel-ratio]\n";
        return 2;
    }
    bool ok = true;
    const qreal ratio = args.size() == 3 ? args[2].toDouble(&ok) : 1.0;
    if (!ok || ratio < 0.5 || ratio > 8) {
        err << "artwork-sheet: the device pixel ratio must be a number from 0.5 to 8\n";
        return 2;
    }

    Graphics store;
    QElapsedTimer timer;
    timer.start();
    std::vector<QPixmap> dice;
    for (int frame = 1; frame <= Graphics::kDieFrames; ++frame) dice.push_back(store.AniDice(frame, ratio));
    // nsecsElapsed keeps counting from start, so the cups-and-arrow time printed below is allTime
    // minus diceTime.
    const qint64 diceTime = timer.nsecsElapsed();
    const QPixmap cup1 = store.Cup(1, ratio), cup2 = store.Cup(2, ratio);
    const QPixmap arrow = store.Arrow1(ratio);
    const qint64 allTime = timer.nsecsElapsed();
    QTextStream(stdout) << QString("ratio %1: 24 die frames %2 ms, cups and arrow %3 ms, all 27 pictures %4 ms\n")
                               .arg(ratio)
                               .arg(diceTime / 1e6, 0, 'f', 1)
                               .arg((allTime - diceTime) / 1e6, 0, 'f', 1)
                               .arg(allTime / 1e6, 0, 'f', 1);

    // Four frames of a group to a row, one row per resting face; the cups and the arrow beside.
    const int cellW = Graphics::kDieSize.width() + 8, cellH = Graphics::kDieSize.height() + 20;
    // Four cells plus an 8 px margin; the cups column then starts 8 px further right, at diceW +
    // 8.
    const int diceW = 4 * cellW + 8;
    const QSize logical(diceW + Graphics::kCupSize.width() * 2 + 32, 6 * cellH + 28);
    // The buffer is sized in device pixels, so at ratio 2 each side doubles. setDevicePixelRatio
    // lets the painter keep using logical coordinates.
    QImage sheet(logical * ratio, QImage::Format_RGB32);
    sheet.setDevicePixelRatio(ratio);
    sheet.fill(QColor(246, 246, 246));
    QPainter painter(&sheet);
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(QColor(40, 40, 40));
    painter.drawText(QPointF(8, 16), QString("Quintabble pictures at device pixel ratio %1").arg(ratio));
    for (int frame = 1; frame <= Graphics::kDieFrames; ++frame) {
        // Frames go four to a row: frame 6 gives row 1, column 1.
        const int row = (frame - 1) / 4, column = (frame - 1) % 4;
        // Rows start at y 28, below the title line drawn at y 16.
        const QPointF at(8 + column * cellW, 28 + row * cellH);
        painter.drawPixmap(at, dice[std::size_t(frame - 1)]);
        painter.drawText(at + QPointF(2, Graphics::kDieSize.height() + 13), QString("frame %1").arg(frame));
    }
    const double cupsX = diceW + 8;
    painter.drawPixmap(QPointF(cupsX, 28), cup1);
    painter.drawPixmap(QPointF(cupsX + Graphics::kCupSize.width() + 8, 28), cup2);
    painter.drawText(QPointF(cupsX, 28 + Graphics::kCupSize.height() + 13), "cup 1");
    painter.drawText(QPointF(cupsX + Graphics::kCupSize.width() + 8, 28 + Graphics::kCupSize.height() + 13), "cup 2");
    // The arrow on the screen's colour, on white and on black, to show its transparent ground.
    const QColor grounds[] = {Graphics::background(), Qt::white, Qt::black};
    for (int i = 0; i < 3; ++i) {
        // Boxes are 40 px wide on a 44 px step, leaving 4 px between grounds.
        const QRectF box(cupsX + i * 44, 220, 40, 26);
        painter.fillRect(box, grounds[i]);
        painter.drawPixmap(box.topLeft() + QPointF(6.5, 6), arrow);
    }
    painter.drawText(QPointF(cupsX, 262), "arrow");
    // The painter must be ended before the image is saved.
    painter.end();
    if (!sheet.save(args[1])) {
        err << "artwork-sheet: cannot write " << args[1] << "\n";
        return 1;
    }
    return 0;
}
