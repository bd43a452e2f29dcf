#pragma once
// What a screen reader says without the focus moving: the dice of a roll, a changed message line,
// the computer's moves, a hint. Orca speaks an object of the role "notification" when it is shown
// (and, inside a status bar, without naming the role); a changed name or description it speaks
// only for the object with the focus, and Qt 6.4 sends those two events in a form Orca cannot
// speak at all. So a sentence is spoken by showing an unseen notification, inside an unseen status
// bar of the window, with that sentence as its name.
//
// Each utterance cuts the one before it short, so the parts said within a moment of each other
// are joined into one. Right after the focus has moved, the utterance waits a little longer: what
// the focus landed on is heard first.

#include <QElapsedTimer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace quintabble {

class Announcer final : public QWidget {
    Q_OBJECT
public:
    // The announcer of `widget`'s window, made on first use.
    static Announcer& of(QWidget* widget);

    // Adds a part to what is said next; the same part twice in a row is said once.
    void say(const QString& part);
    // Says what waits now, as one utterance.
    void flush();

    // What waits to be said, for tests.
    QString pending() const;

signals:
    // An utterance has been handed to the screen reader.
    void said(const QString& text);

public:
    // How long parts are gathered, and how long an utterance waits after the focus moved (ms).
    static constexpr int kGatherMs = 120;
    static constexpr int kAfterFocusMs = 700;

private:
    explicit Announcer(QWidget* window);

    // The notifications of the last utterances, the newest last.
    static constexpr int kNotesKept = 16;
    QList<QWidget*> m_notes;
    QStringList m_parts;
    QTimer m_timer;
    QElapsedTimer m_sinceFocus;
};

// The parts joined as one utterance: each part a sentence of its own, unless it ends with a dash
// ("WHEN FINISHED -") and so runs on into the next.
QString joinedParts(const QStringList& parts);

} // namespace quintabble
