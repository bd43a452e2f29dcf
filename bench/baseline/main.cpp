// The yardstick for the game's start-up: a bare Qt Widgets program of the same shape as the
// game's first screen. A main window titled "Baseline" with two menus and a 632 x 406 central
// widget holding 40 labels; nothing else. bench/startup starts it beside the game.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Baseline"));
    QMenu* first = window.menuBar()->addMenu(QStringLiteral("File"));
    first->addAction(QStringLiteral("New"));
    first->addAction(QStringLiteral("Quit"), &app, &QCoreApplication::quit);
    window.menuBar()->addMenu(QStringLiteral("Help"))->addAction(QStringLiteral("About"));
    auto* central = new QWidget;
    central->setFixedSize(632, 406);
    for (int i = 0; i < 40; ++i) {
        auto* label = new QLabel(QStringLiteral("Label %1").arg(i + 1), central);
        label->move(10 + (i % 5) * 124, 10 + (i / 5) * 48);
    }
    window.setCentralWidget(central);
    window.show();
    return app.exec();
}
