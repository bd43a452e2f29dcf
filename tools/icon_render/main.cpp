// icon_render: writes the program icon as PNG files in the layout of the desktop's icon themes,
// OUTDIR/<size>x<size>/apps/NAME.png for every size asked for. It draws with the program's own
// logo code and needs no display.
//
//   icon_render OUTDIR NAME SIZE...

#include "shell/logo.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: icon_render OUTDIR NAME SIZE...\n");
        return 2;
    }
    const QString name = args[2];
    for (const QString& text : args.mid(3)) {
        bool ok = false;
        const int size = text.toInt(&ok);
        if (!ok || size < 1) {
            std::fprintf(stderr, "icon_render: not a size: %s\n", qPrintable(text));
            return 2;
        }
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(args[1]).arg(size);
        const QString file = dir + "/" + name + ".png";
        if (!QDir().mkpath(dir) || !quintabble::programIconImage(size).save(file, "PNG")) {
            std::fprintf(stderr, "icon_render: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
