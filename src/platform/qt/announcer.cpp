/*
 * Speaks sentences through a screen reader. say() gathers simplified parts and restarts a
 * single-shot timer; flush() joins them with joinedParts() and shows a fresh zero-size
 * Notification child named by the sentence. One factory, installed when the first Announcer is
 * made, gives notifications the Notification role and announcers the StatusBar role. of() finds or
 * makes the one announcer of each window.
 */
#include "platform/qt/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>

namespace quintabble {

namespace {

// An unseen notification: its name is the sentence to say.
class Notification final : public QWidget {
public:
    Notification(QWidget* parent, QString sentence) : QWidget(parent), sentence(std::move(sentence)) {
        setGeometry(0, 0, 0, 0);
        setFocusPolicy(Qt::NoFocus);
    }
    const QString sentence;
};

class NotificationAccessible final : public QAccessibleWidget {
public:
    explicit NotificationAccessible(Notification* note) : QAccessibleWidget(note, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        // Only the Name text is the sentence; every other text comes from the widget as usual.
        if (t == QAccessible::Name) return static_cast<Notification*>(widget())->sentence;
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* announcerRoles(const QString&, QObject* object) {
    if (auto* note = dynamic_cast<Notification*>(object)) return new NotificationAccessible(note);
    if (auto* bar = qobject_cast<Announcer*>(object)) return new QAccessibleWidget(bar, QAccessible::StatusBar);
    return nullptr;
}

// A part ending in a dash or a comma is joined to the next by a space alone.
bool runsOn(const QString& part) { return part.endsWith(QLatin1Char('-')) || part.endsWith(QLatin1Char(',')); }

bool endsSentence(const QString& part) {
    return part.endsWith(QLatin1Char('.')) || part.endsWith(QLatin1Char('!')) || part.endsWith(QLatin1Char('?')) ||
           part.endsWith(QLatin1Char(':'));
}

} // namespace

QString joinedParts(const QStringList& parts) {
    QString text;
    for (const QString& part : parts) {
        // Example: "Roll", "WHEN FINISHED -", "Done" give "Roll. WHEN FINISHED - Done", and the
        // check below adds the final full stop.
        if (!text.isEmpty()) text += (runsOn(text) || endsSentence(text)) ? QStringLiteral(" ") : QStringLiteral(". ");
        text += part;
    }
    if (!text.isEmpty() && !endsSentence(text) && !runsOn(text)) text += QLatin1Char('.');
    return text;
}

Announcer& Announcer::of(QWidget* widget) {
    QWidget* window = widget->window();
    // Searches direct children only, so of() makes at most one announcer per window.
    if (auto* found = window->findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly)) return *found;
    return *new Announcer(window);
}

Announcer::Announcer(QWidget* window) : QWidget(window) {
    static const bool rolesKnown = [] {
        QAccessible::installFactory(announcerRoles);
        return true;
    }();
    (void)rolesKnown;
    setObjectName(QStringLiteral("announcer"));
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    // Shown though zero-sized and mouse-transparent, so the status bar exists for assistive tools
    // without taking space, clicks or focus.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    show();

    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &Announcer::flush);
    connect(qApp, &QApplication::focusChanged, this, [this] { m_sinceFocus.restart(); });
}

void Announcer::say(const QString& part) {
    const QString text = part.simplified();
    // Only a repeat of the last waiting part is dropped; an earlier duplicate is kept.
    if (text.isEmpty() || (!m_parts.isEmpty() && m_parts.back() == text)) return;
    m_parts.append(text);
    int wait = kGatherMs;
    // Within 700 ms of a focus change the timer waits out the rest: 200 ms after it, the wait is
    // 500 ms, not 120.
    if (m_sinceFocus.isValid() && m_sinceFocus.elapsed() < kAfterFocusMs)
        wait = std::max<int>(wait, kAfterFocusMs - static_cast<int>(m_sinceFocus.elapsed()));
    m_timer.start(wait);
}

QString Announcer::pending() const { return joinedParts(m_parts); }

void Announcer::flush() {
    m_timer.stop();
    if (m_parts.isEmpty()) return;
    const QString text = joinedParts(m_parts);
    m_parts.clear();
    // A notification of its own for every utterance: a screen reader that is behind asks for the
    // name when it comes to the event, and finds the sentence of that event, not a later one's.
    // The last few stay for it to ask.
    auto* note = new Notification(this, text);
    note->show();
    m_notes.append(note);
    while (m_notes.size() > kNotesKept) delete m_notes.takeFirst();
    emit said(text);
}

} // namespace quintabble
