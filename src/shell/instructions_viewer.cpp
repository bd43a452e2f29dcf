/*
 * Gives the instructions viewer an accessibility interface whose text shows each die picture as
 * its face digit, while every offset, selection and caret position stays the document's own. The
 * factory is installed on the first construction of a viewer. When the accessibility system asks
 * for an interface for an object, the factory answers only for an InstructionsViewer. Every text
 * query works through spokenText or the viewer's own cursor.
 */
#include "shell/instructions_viewer.h"

#include "shell/instructions_document.h"

#include <QAccessibleWidget>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace quintabble {

// toPlainText writes one placeholder character for each image and one character for each paragraph
// break, so a fragment's document position is also its index in this string. Writing the digit
// over the placeholder keeps the length unchanged. For example, the roll 3 3 3 4 6 reads
// "3\t3\t3\t4\t6".
QString spokenText(const QTextDocument& document) {
    QString text = document.toPlainText();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat()) continue;
            const QString name = fragment.charFormat().toImageFormat().name();
            // An image whose name is not a die face keeps its placeholder character.
            for (int face = 1; face <= 6; ++face)
                if (name == dieFaceResource(face).toString())
                    for (int i = 0; i < fragment.length(); ++i) text[fragment.position() + i] = QChar(u'0' + face);
        }
    return text;
}

namespace {

class ViewerAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    // The EditableText role, combined with the readOnly state below, lets a screen reader treat
    // the viewer as text with a caret.
    explicit ViewerAccessible(InstructionsViewer* viewer) : QAccessibleWidget(viewer, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // This cast is what sends text queries to the overrides below.
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }
    QString text(QAccessible::Text t) const override {
        // The Value is the whole spoken text; other kinds of text come from the widget.
        if (t == QAccessible::Value) return spokenText(*viewer()->document());
        return QAccessibleWidget::text(t);
    }

    // --- the text, position for position the document's ------------------------------------
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        // Only index 0 can exist, because the viewer holds one selection at most.
        const QTextCursor c = viewer()->textCursor();
        if (index == 0 && c.hasSelection()) {
            *start = c.selectionStart();
            *end = c.selectionEnd();
        }
    }
    int selectionCount() const override { return viewer()->textCursor().hasSelection() ? 1 : 0; }
    // Adding a selection replaces any existing one, since the viewer holds only one.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override {
        QTextCursor c = viewer()->textCursor();
        c.clearSelection();
        viewer()->setTextCursor(c);
    }
    // The anchor goes at start and the position at end, each clamped into the document, so an end
    // before start selects backwards.
    void setSelection(int, int start, int end) override {
        QTextCursor c(viewer()->document());
        c.setPosition(clamped(start));
        c.setPosition(clamped(end), QTextCursor::KeepAnchor);
        viewer()->setTextCursor(c);
    }
    int cursorPosition() const override { return viewer()->textCursor().position(); }
    void setCursorPosition(int position) override {
        QTextCursor c = viewer()->textCursor();
        c.setPosition(clamped(position));
        viewer()->setTextCursor(c);
    }
    QString text(int start, int end) const override {
        const QString all = spokenText(*viewer()->document());
        // A negative end means the end of the text; otherwise end is clamped to no less than
        // start, so text(5, 2) returns an empty string.
        start = std::clamp(start, 0, static_cast<int>(all.size()));
        end = end < 0 ? static_cast<int>(all.size()) : std::clamp(end, start, static_cast<int>(all.size()));
        return all.mid(start, end - start);
    }
    // The count equals the spoken text's length, because spokenText only replaces characters.
    int characterCount() const override { return static_cast<int>(viewer()->document()->toPlainText().size()); }
    QRect characterRect(int offset) const override {
        QTextCursor c(viewer()->document());
        c.setPosition(clamped(offset));
        QRect r = viewer()->cursorRect(c);
        // cursorRect is as narrow as a caret; it is widened to an average character, and to at
        // least one pixel.
        r.setWidth(std::max(1, viewer()->fontMetrics().averageCharWidth()));
        return QRect(viewer()->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return viewer()->cursorForPosition(viewer()->viewport()->mapFromGlobal(point)).position();
    }
    void scrollToSubstring(int start, int) override {
        setCursorPosition(start);
        viewer()->ensureCursorVisible();
    }
    QString attributes(int offset, int* start, int* end) const override {
        *start = offset;
        *end = offset + 1;
        // No attributes are reported, each over a range of one character.
        return {};
    }
    // A line is a line as the viewer lays it out; words and the rest as any text has them.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        // Other boundaries use the default implementation, which splits this interface's text(),
        // so words and sentences use face digits too.
        if (type != QAccessible::LineBoundary) return QAccessibleTextInterface::textAtOffset(offset, type, start, end);
        QTextCursor c(viewer()->document());
        c.setPosition(clamped(offset));
        // StartOfLine and EndOfLine follow the laid-out lines, so a wrapped paragraph yields
        // several lines.
        c.movePosition(QTextCursor::StartOfLine);
        *start = c.position();
        c.movePosition(QTextCursor::EndOfLine);
        *end = c.position();
        // The line's end of paragraph belongs to it.
        if (*end < characterCount()) ++*end;
        return text(*start, *end);
    }

private:
    InstructionsViewer* viewer() const { return static_cast<InstructionsViewer*>(widget()); }
    // Keeps positions from the screen reader between 0 and the character count.
    int clamped(int position) const { return std::clamp(position, 0, characterCount()); }
};

// Returning nullptr for any other object leaves it to the other factories and to Qt's defaults.
QAccessibleInterface* viewerAccessible(const QString&, QObject* object) {
    if (auto* viewer = qobject_cast<InstructionsViewer*>(object)) return new ViewerAccessible(viewer);
    return nullptr;
}

} // namespace

InstructionsViewer::InstructionsViewer(QWidget* parent) : QTextBrowser(parent) {
    // A function-local static, so the factory is installed once per process, by the first viewer
    // constructed.
    static const bool installed = [] {
        QAccessible::installFactory(viewerAccessible);
        return true;
    }();
    (void)installed;
    // A caret the arrow keys move, line by line, as a screen reader reads along.
    setTextInteractionFlags(textInteractionFlags() | Qt::TextSelectableByKeyboard);
}

} // namespace quintabble
