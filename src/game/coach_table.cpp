#include "game/coach_table.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace quintabble {

CoachTable::CoachTable(std::filesystem::path file, QObject* parent) : QObject(parent), m_loader(std::move(file)) {
    // Told on the loader's thread; shown on this one. The loader's thread has ended before this
    // object goes (the loader is destroyed first), so the call never outlives its target.
    m_loader.onChange = [this] { QMetaObject::invokeMethod(this, &CoachTable::changed, Qt::QueuedConnection); };
}

CoachTable::~CoachTable() = default;

std::filesystem::path CoachTable::defaultFile() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return QFile::encodeName(QDir(folder + "/Quintabble").filePath(coach::kTableFileName)).toStdString();
}

void CoachTable::request() { m_loader.start(); }

} // namespace quintabble
