#pragma once
// The support screen: how to reach the maker, with two links — the support e-mail address, which
// asks the desktop for a new mail message to it, and the web site, which the desktop opens in the
// browser. Neither waits for the program that opens it; the screen stays open. "Return" (also
// Enter and Escape) closes it. "Return" has the focus when the screen opens; Tab reaches the two
// links, so that the keyboard can follow them too.

#include "platform/qt/child_screen.h"

#include <QLabel>

class QPushButton;

namespace quintabble {

class DesktopLauncher;

// A text that acts on a click of the left mouse button, or, once Tab has brought the focus to it,
// on Space or Enter. A screen reader meets it as a link.
class LinkLabel final : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(const QString& text, QWidget* parent);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_pressed = false;
};

class frmSupport final : public ChildScreen {
    Q_OBJECT
public:
    // The addresses are the build's configured support e-mail address and web site.
    frmSupport(QWidget* parent, DesktopLauncher& launcher);

    // Puts the focus on "Return".
    void opened() override;
    QWidget* focusTarget() const override;

    static QString supportEmail();
    static QString webSite();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Hands the address to the desktop; if nothing takes it, says so and shows the address.
    void launch(const QString& url, const QString& failure, const QString& address);

    DesktopLauncher& m_launcher;
    LinkLabel* lblEmail;
    LinkLabel* lblWebSite;
    QPushButton* cmdOK;
};

} // namespace quintabble
