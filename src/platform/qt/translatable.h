#pragma once
// A text named where it is written and translated where it is shown: its English, which is its
// translation's source, and its entry in the message catalogue. Written with
// QT_TRANSLATE_NOOP3(context, English, id), which gives the pair and lets lupdate find the text.

#include <QCoreApplication>
#include <QString>

namespace quintabble {

struct Translatable {
    const char* source;  // the English
    const char* comment; // the catalogue's id; none for a text that has none
    // The text in the player's language, in `context`.
    QString in(const char* context) const { return QCoreApplication::translate(context, source, comment); }
};

} // namespace quintabble
