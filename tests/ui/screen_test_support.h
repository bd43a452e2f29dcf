#pragma once
// Helpers for the widget tests of the child screens: a host that stands in for the main window's
// client area, and geometry in twips.

#include "platform/qt/child_screen.h"
#include "platform/qt/ui_units.h"

#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>

namespace quintabble::test {

// Stands in for the main window's client area: opens a screen as the main window does.
class ScreenHost : public testing::Test {
protected:
    ScreenHost() {
        host.resize(ui::px(ui::kScreenWidth), ui::px(ui::kScreenHeight));
        host.show();
    }

    template <class Screen> Screen* open(Screen* screen) {
        screen->show();
        screen->raise();
        screen->opened();
        closing = std::make_unique<QSignalSpy>(screen, &ChildScreen::closing);
        return screen;
    }

    // The screen was closed exactly once by its own button.
    static bool closedOnce(const ChildScreen* screen, const QSignalSpy& spy) {
        return spy.count() == 1 && screen->isHidden();
    }

    QWidget host;
    std::unique_ptr<QSignalSpy> closing;
};

// An element's expected place on its parent, in twips as the layout gives them.
struct Place {
    const char* name;
    int left, top, width, height;
};

inline void expectPlaces(const QWidget* root, std::initializer_list<Place> places) {
    for (const Place& place : places) {
        const auto* widget = root->findChild<QWidget*>(QString::fromLatin1(place.name));
        ASSERT_NE(widget, nullptr) << place.name;
        EXPECT_EQ(widget->geometry(), ui::rectTw(place.left, place.top, place.width, place.height)) << place.name;
    }
}

} // namespace quintabble::test
